#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the test preset (warnings as errors, the address, leak and
# undefined-behaviour sanitizers) and runs every test with CTest: unit and widget tests, the
# fuzzers for a bounded time (built by the fuzz preset), the end-to-end suite and the Debian
# package, built from a copy of the tree and checked as Debian checks it; and all of it again in a
# fresh Debian 13 root, as a user with sudo. Arguments go to ctest (./test.sh -L unit).
set -uo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev libgtest-dev libgmock-dev \
  libbenchmark-dev locales xvfb xauth dbus at-spi2-core python3-pyatspi python3-xlib xclip orca \
  x11-utils x11-xkb-utils desktop-file-utils appstream clang-format man-db weston wl-clipboard git \
  debhelper dpkg-dev lintian devscripts || exit 1
# The fresh-root test makes a Debian root of its own with mmdebstrap.
ensure_packages mmdebstrap || exit 1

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
ctest --preset test -j"$jobs" "$@"
status=$?

# The end-to-end suite's own count, which CTest shows only when the suite fails.
grep -E '^[0-9]+ passed, [0-9]+ failed$' build/test/Testing/Temporary/LastTest.log | tail -1
exit $status
