#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the test preset (warnings as errors, the address, leak and
# undefined-behaviour sanitizers) and runs every test with CTest: unit and widget tests, the
# fuzzers for a bounded time (built by the fuzz preset), the end-to-end suite and the Debian
# package, built from a copy of the tree and checked as Debian checks it.
set -uo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${E2E_PACKAGES[@]}" \
  "${PACKAGE_PACKAGES[@]}" || exit 1

# The package test builds the package as Debian does and cross-builds it for arm64: the build
# dependencies that debian/control names, on this machine's architecture and on arm64 through
# multiarch (the cross build leaves out the tests, build profile nocheck), and the cross compiler.
# A list apart from the one above, as debian/control is the one home of the build dependencies.
ensure_package_builds() {
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  ensure_packages crossbuild-essential-arm64 || return 1
  dpkg --print-foreign-architectures | grep -qx arm64 || $sudo dpkg --add-architecture arm64 ||
    return 1
  dpkg-checkbuilddeps 2>/dev/null && dpkg-checkbuilddeps -a arm64 -P nocheck 2>/dev/null &&
    return 0
  echo "Installing the package's build dependencies, for this machine and for arm64"
  $sudo apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq --no-install-recommends ./ &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq --no-install-recommends \
      -a arm64 -P nocheck ./
}
ensure_package_builds || exit 1

# The engine is tested under a Russian locale too, whose decimal separator is the comma.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi

jobs=$(nproc)
cmake --preset test >/dev/null || exit 1
cmake --build --preset test -j"$jobs" || exit 1
ctest --preset test -j"$jobs"
status=$?

# The end-to-end suite's own count, which CTest shows only when the suite fails.
grep -E '^[0-9]+ passed, [0-9]+ failed$' build/test/Testing/Temporary/LastTest.log | tail -1
exit $status
