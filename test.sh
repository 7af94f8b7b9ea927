#!/usr/bin/env bash
# Builds everything with warnings as errors and the address and undefined-behaviour sanitizers,
# runs every test, then the fuzzers for a bounded time and the end-to-end suite.
set -uo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev libgtest-dev libgmock-dev \
  libbenchmark-dev locales xvfb xauth dbus at-spi2-core python3-pyatspi python3-xlib xclip \
  x11-utils x11-xkb-utils desktop-file-utils appstream || exit 1

# The engine is tested under a Russian locale too, whose decimal separator is the comma.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi

jobs=$(nproc)
status=0

echo "== Unit and widget tests"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ \
  -DRADIXEL_TESTS=ON -DRADIXEL_WERROR=ON -DRADIXEL_SANITIZE=ON >/dev/null || exit 1
cmake --build build/test -j"$jobs" || exit 1
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/test -j"$jobs" --output-on-failure || status=1

echo "== Fuzzers"
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DRADIXEL_FUZZ=ON -DRADIXEL_WERROR=ON >/dev/null || exit 1
cmake --build build/fuzz -j"$jobs" || exit 1
scripts/run-fuzzers.sh build/fuzz || status=1

if [ -x tests/e2e/run.py ]; then
  echo "== End-to-end tests"
  /usr/bin/python3 tests/e2e/run.py --program build/test/app/radixel || status=1
fi

exit $status
