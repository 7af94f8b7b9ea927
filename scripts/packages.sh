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

# The packages that a field of debian/control names, without versions, alternatives, build
# profiles or substitutions: debian_control_field Build-Depends
debian_control_field() {
  awk -v field="$1:" '
    $1 == field { named = 1; sub(/^[^:]*:/, ""); print; next }
    /^[^ \t]/ { named = 0 }
    named { print }' "$(dirname "${BASH_SOURCE[0]}")/../debian/control" |
    tr ',' '\n' | sed 's/[(<[|].*//; s/\${[^}]*}//g' | awk 'NF { print $1 }'
}

# The packages that building and running the program need, as debian/control names them; a
# build without debhelper needs the compiler and make of its own.
mapfile -t BUILD_PACKAGES < <(debian_control_field Build-Depends | grep -v '^debhelper-compat$'
                              debian_control_field Depends
                              debian_control_field Recommends)
BUILD_PACKAGES+=(g++ make)
