#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the test preset (warnings as errors, the address, leak and
# undefined-behaviour sanitizers) and runs every test with CTest: unit and widget tests, the
# fuzzers for a bounded time (built by the fuzz preset), the end-to-end suites of the program and
# of the page (built by the web preset, in headless Chromium) and the Debian package, built from a
# copy of the tree and checked as Debian checks it; and all of it again in a fresh Debian 13 root,
# as a user with sudo. Arguments go to ctest (./test.sh -L unit). It ends with what it did not
# prove: every test that did not run, and why; with CI=true a fresh-root or package test that did
# not run fails it.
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

# However this run ends, its tests end with it. As root, CTest and every test run in a PID and
# mount namespace of their own, which ends when this script ends, even by SIGKILL (setpriv), or
# when CTest ends (the namespace's first process): no process and no mount of a test outlives
# the run. Otherwise CTest runs in a process group of its own, which a signal to this script
# stops whole; it is told to stop when this script is killed.
junit=$PWD/build/test/Testing/last-run.xml
# Every temporary file of the run goes into a folder of its own (tools that leave theirs behind,
# such as lintian, and tests killed mid-way leave them there), and the fresh roots of the tests
# are removed by their runs; once this script has ended, however it ended, a process outside the
# run removes that folder and, if the namespace took the roots' runs down with it, those roots.
run_temp=$(mktemp -d "${TMPDIR:-/tmp}/radixel-test.XXXXXX") || exit 1
export TMPDIR=$run_temp
roots=()
if [ "$(id -u)" -eq 0 ] && [ "${RADIXEL_FRESH_ROOT_KEEP:-}" != 1 ]; then
  roots=("$PWD"/build/test/tests/{fresh_root,package/work.roots}/{bookworm,trixie}-{root,sudo}{,-package})
fi
setsid -f sh -c 'tail --pid="$1" -f /dev/null; shift
  for folder in "$@"; do [ -d "$folder" ] && rm -rf --one-file-system "$folder"; done' sh $$ \
  "$run_temp" "${roots[@]}" </dev/null >/dev/null 2>&1
rm -f "$junit"
if [ "$(id -u)" -eq 0 ] && unshare --pid --mount --fork --mount-proc true 2>/dev/null; then
  setpriv --pdeathsig KILL unshare --pid --mount --fork --kill-child --mount-proc -- \
    ctest --preset test -j"$jobs" --output-junit "$junit" "$@" &
  stop() { kill -KILL "$ctest_pid" 2>/dev/null; }
else
  setsid setpriv --pdeathsig TERM ctest --preset test -j"$jobs" --output-junit "$junit" "$@" &
  stop() { kill -TERM -- "-$ctest_pid" 2>/dev/null; }
fi
ctest_pid=$!
trap 'stop; exit 130' INT
trap 'stop; exit 143' TERM
trap 'stop; exit 129' HUP
wait $ctest_pid
status=$?

# The end-to-end suites' own counts (the program's, then the page's), which CTest shows only when
# a suite fails.
grep -E '^[0-9]+ passed, [0-9]+ failed$' build/test/Testing/Temporary/LastTest.log
# What the tests left in the temporary folder, which goes when this script ends.
left=$(find "$run_temp" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort)
[ -z "$left" ] || echo "Left in the temporary folder by the tests (removed now):" $left
# Then what this run did not prove, in its last lines.
if [ -f "$junit" ]; then
  scripts/what-was-proved.py "$junit" build/test || status=1
else
  echo "CTest wrote no report of its tests: what this run proved is not known"
  status=1
fi
exit $status
