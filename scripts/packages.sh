# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages of each purpose, in one home, and the installing of those that are missing.
# Every name is one that Debian 12 and Debian 13 both have: a name with a version in it (the
# clang runtime's libclang-rt-14-dev) exists on one release only, so the lists use the names
# that follow each release's default version.
# Usage: . scripts/packages.sh; ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# Runs a command as root: through sudo when not root already.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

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
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

# The package test builds the package as Debian does: the build dependencies that
# debian/control names, the one home of them, on this machine's architecture. The cross build for
# arm64 needs them on arm64 too, through multiarch, which adds a foreign architecture to dpkg for
# good: that is done only in a throwaway root (RADIXEL_IN_FRESH_ROOT set by
# tests/fresh_root/run.sh), never on the machine itself (the cross build leaves out the tests,
# build profile nocheck).
ensure_package_builds() {
  if [ -z "${RADIXEL_IN_FRESH_ROOT:-}" ]; then
    dpkg-checkbuilddeps 2>/dev/null && return 0
    echo "Installing the package's build dependencies"
    as_root apt-get update -qq &&
      as_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends \
        ./
    return
  fi
  ensure_packages "${CROSS_PACKAGES[@]}" || return 1
  dpkg --print-foreign-architectures | grep -qx arm64 || as_root dpkg --add-architecture arm64 ||
    return 1
  dpkg-checkbuilddeps 2>/dev/null && dpkg-checkbuilddeps -a arm64 -P nocheck 2>/dev/null &&
    return 0
  echo "Installing the package's build dependencies, for this machine and for arm64"
  as_root apt-get update -qq &&
    as_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends \
      ./ &&
    as_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends \
      -a arm64 -P nocheck ./
}

# The engine is tested under a Russian locale too, whose decimal separator is the comma.
ensure_russian_locale() {
  locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$' && return 0
  as_root sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen ||
    echo 'ru_RU.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
}

# The packages that a field of debian/control (or of another control file of debian/) names,
# in every stanza, without versions, alternatives, build profiles, substitutions or the
# autopkgtests' "@", and without those only the package's tests need (<!nocheck>):
# debian_control_field Build-Depends [tests/control]
debian_control_field() {
  awk -v field="$1:" '
    $1 == field { named = 1; sub(/^[^:]*:/, ""); print; next }
    /^[^ \t]/ { named = 0 }
    named { print }' "$(dirname "${BASH_SOURCE[0]}")/../debian/${2:-control}" |
    tr ',' '\n' | grep -v '<!nocheck>' | sed 's/[(<[|].*//; s/\${[^}]*}//g; s/@//g' |
    awk 'NF { print $1 }'
}

# Building and running the program (./run.sh), as debian/control names them; a build without
# debhelper needs the compiler and make of its own.
mapfile -t BUILD_PACKAGES < <(debian_control_field Build-Depends | grep -v '^debhelper-compat$'
                              debian_control_field Depends
                              debian_control_field Recommends)
BUILD_PACKAGES+=(g++ make)

# The unit, widget and fuzz tests and the benchmarks: the test libraries, clang with its
# sanitizer and fuzzer runtime, the Russian locale, the checks of the tree (python3, git,
# clang-format), the desktop's validators and man, and the X server's fake input and damage
# that the frame benchmark uses.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev locales python3
               git clang-format desktop-file-utils appstream man-db libxcb-xtest0-dev
               libxcb-damage0-dev)

# The end-to-end suite: a private X server and Wayland compositor, the accessibility bus, the
# screen reader, the keyboard layouts and the clipboards, as the autopkgtests that run it on the
# installed package name them.
mapfile -t E2E_PACKAGES < <(debian_control_field Depends tests/control | sort -u)

# The page's end-to-end suite: headless Chromium, its WebDriver and Selenium.
WEB_TEST_PACKAGES=(chromium chromium-driver python3-selenium)

# The Debian package, built and checked as Debian does (dpkg-checkbuilddeps wants
# build-essential, whatever the build itself uses).
PACKAGE_PACKAGES=(build-essential debhelper dpkg-dev lintian devscripts)

# What only a throwaway root holds: the cross compiler for the build for arm64, and autopkgtest,
# which installs the package and the tests' dependencies for the autopkgtests.
CROSS_PACKAGES=(crossbuild-essential-arm64 autopkgtest)

# The web page (./run.sh --web): Emscripten with the optimiser it runs (binaryen, and Debian's
# acorn for its JavaScript passes), CMake, and Python's server for the page.
WEB_PACKAGES=(emscripten binaryen node-acorn cmake make python3)

# The run of the whole suite in a fresh Debian root: the tool that makes the root.
FRESH_ROOT_PACKAGES=(mmdebstrap)
