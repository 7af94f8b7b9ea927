# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages of each purpose, in one home, and the installing of those that are missing.
# Every name is one that Debian 12 and Debian 13 both have: a name with a version in it (the
# clang runtime's libclang-rt-14-dev) exists on one release only, so the lists use the names
# that follow each release's default version.
# Usage: . scripts/packages.sh; ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# Installs the packages that are missing, through sudo when not root.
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

# The packages that a field of debian/control (or of another control file of debian/) names,
# in every stanza, without versions, alternatives, build profiles, substitutions or the
# autopkgtests' "@": debian_control_field Build-Depends [tests/control]
debian_control_field() {
  awk -v field="$1:" '
    $1 == field { named = 1; sub(/^[^:]*:/, ""); print; next }
    /^[^ \t]/ { named = 0 }
    named { print }' "$(dirname "${BASH_SOURCE[0]}")/../debian/${2:-control}" |
    tr ',' '\n' | sed 's/[(<[|].*//; s/\${[^}]*}//g; s/@//g' | awk 'NF { print $1 }'
}

# Building and running the program (./run.sh), as debian/control names them; a build without
# debhelper needs the compiler and make of its own.
mapfile -t BUILD_PACKAGES < <(debian_control_field Build-Depends | grep -v '^debhelper-compat$'
                              debian_control_field Depends
                              debian_control_field Recommends)
BUILD_PACKAGES+=(g++ make)

# The unit, widget and fuzz tests and the benchmarks: the test libraries, clang with its
# sanitizer and fuzzer runtime, the Russian locale, the checks of the tree (python3, git,
# clang-format) and the desktop's validators and man.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev locales python3
               git clang-format desktop-file-utils appstream man-db)

# The end-to-end suite: a private X server and Wayland compositor, the accessibility bus, the
# screen reader, the keyboard layouts and the clipboards, as the autopkgtests that run it on the
# installed package name them.
mapfile -t E2E_PACKAGES < <(debian_control_field Depends tests/control | sort -u)

# The Debian package, built and checked as Debian does (dpkg-checkbuilddeps wants
# build-essential, whatever the build itself uses), and its autopkgtests run.
PACKAGE_PACKAGES=(build-essential debhelper dpkg-dev lintian devscripts autopkgtest)
