#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the test preset (warnings as errors, the address, leak and
# undefined-behaviour sanitizers) and runs every test with CTest: unit and widget tests, the
# fuzzers for a bounded time (built by the fuzz preset), the end-to-end suites of the program and
# of the page (built by the web preset, in headless Chromium) and the Debian package, built from a
# copy of the tree and checked as Debian checks it; and all of it again in a fresh Debian 13 root,
# as a user with sudo. Arguments go to ctest (./test.sh -L unit).
set -uo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${E2E_PACKAGES[@]}" \
  "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" \
  "${FRESH_ROOT_PACKAGES[@]}" || exit 1

ensure_package_builds || exit 1
ensure_russian_locale || exit 1

jobs=$(nproc)
cmake --preset test >/dev/null || exit 1
cmake --build --preset test -j"$jobs" || exit 1
ctest --preset test -j"$jobs" "$@"
status=$?

# The end-to-end suite's own count, which CTest shows only when the suite fails.
grep -E '^[0-9]+ passed, [0-9]+ failed$' build/test/Testing/Temporary/LastTest.log | tail -1
exit $status
