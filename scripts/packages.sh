# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing, through sudo when not root.
# Usage: . scripts/packages.sh; ensure_packages pkg...
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The packages that building the program needs.
BUILD_PACKAGES=(cmake g++ make qt6-base-dev qt6-translations-l10n libgl-dev libqt6svg6)
