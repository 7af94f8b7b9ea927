#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzzer of a fuzz build on its seed corpus for a bounded time. A finding is written
# into the fuzz build's folder, as crash-*, timeout-* or leak-*.
# Usage: scripts/run-fuzzers.sh <fuzz build dir> [seconds per fuzzer, default from the fuzzer]
set -uo pipefail
build=$(realpath "$1")
cd "$(dirname "$0")/.."
status=0
# An input that takes longer than this many seconds counts as a finding, as a crash does.
slow=5

# The CPU seconds, user and system, that a command takes; its output goes.
cpu_seconds() {
  local TIMEFORMAT='%U %S' took
  took=$({ time "$@" >/dev/null 2>&1; } 2>&1) || return 1
  awk '{ printf "%d", $1 + $2 }' <<<"$took"
}

for seeds in fuzz/*/seeds; do
  name=$(basename "$(dirname "$seeds")")
  binary="$build/fuzz/$name/fuzz_$name"
  [ -x "$binary" ] || { echo "missing fuzzer $binary"; status=1; continue; }
  seconds=${2:-$(cat "fuzz/$name/seconds" 2>/dev/null || echo 20)}
  work=$(mktemp -d)
  cp "$seeds"/* "$work"/ 2>/dev/null
  echo "fuzz_$name: ${seconds}s"
  # libFuzzer's -timeout counts the clock, which a busy machine stretches: an input it stops is
  # run again alone, and is a finding only when it takes that long of its own CPU time too (or
  # fails); otherwise the fuzzer goes on for the time left, from the corpus it has grown.
  end=$((SECONDS + seconds))
  while :; do
    if "$binary" -max_total_time=$((end - SECONDS > 1 ? end - SECONDS : 1)) -timeout=$slow \
      -print_final_stats=0 -artifact_prefix="$build/" "$work" >"$work.log" 2>&1; then
      grep -E '^Done|#[0-9]+.*DONE' "$work.log" | tail -1
      break
    fi
    stopped=$(sed -n 's/.*Test unit written to \(.*\/timeout-[0-9a-f]*\)$/\1/p' "$work.log" | tail -1)
    if [ -n "$stopped" ] && took=$(cpu_seconds "$binary" -timeout=60 "$stopped") &&
        [ "$took" -lt $slow ]; then
      echo "an input stopped after ${slow}s of the clock takes ${took}s of CPU alone: the machine is busy, the input is not slow"
      rm -f "$stopped"
      [ $SECONDS -lt "$end" ] && continue
      break
    fi
    tail -40 "$work.log"
    status=1
    break
  done
  rm -rf "$work" "$work.log"
done
exit $status
