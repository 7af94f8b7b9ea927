#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzzer of a fuzz build on its seed corpus for a bounded time. A finding is written
# into the fuzz build's folder, as crash-*, timeout-* or leak-*.
# Usage: scripts/run-fuzzers.sh <fuzz build dir> [seconds per fuzzer, default from the fuzzer]
set -uo pipefail
build=$(realpath "$1")
cd "$(dirname "$0")/.."
status=0
for seeds in fuzz/*/seeds; do
  name=$(basename "$(dirname "$seeds")")
  binary="$build/fuzz/$name/fuzz_$name"
  [ -x "$binary" ] || { echo "missing fuzzer $binary"; status=1; continue; }
  seconds=${2:-$(cat "fuzz/$name/seconds" 2>/dev/null || echo 20)}
  work=$(mktemp -d)
  cp "$seeds"/* "$work"/ 2>/dev/null
  echo "fuzz_$name: ${seconds}s"
  # An input that takes longer than five seconds counts as a finding, as a crash does.
  if "$binary" -max_total_time="$seconds" -timeout=5 -print_final_stats=0 \
    -artifact_prefix="$build/" "$work" >"$work.log" 2>&1; then
    grep -E '^Done|#[0-9]+.*DONE' "$work.log" | tail -1
  else
    tail -40 "$work.log"
    status=1
  fi
  rm -rf "$work" "$work.log"
done
exit $status
