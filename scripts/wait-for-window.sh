#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a command that opens the program's window on this display and waits until a top-level
# window of that title is mapped; then ends the command.
#
#   scripts/wait-for-window.sh TITLE SECONDS COMMAND [ARGUMENT...]
#
# Exit status 0 when the window is mapped in time, 1 when it is not or the command ends first.
set -eu
title=$1
seconds=$2
shift 2

"$@" &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT
started=$(date +%s)
while [ $(($(date +%s) - started)) -lt "$seconds" ]; do
  window=$(xwininfo -root -tree | sed -n "s/^ *\(0x[0-9a-f]*\) \"$title\": .*/\1/p")
  if [ -n "$window" ] && xwininfo -id "$window" | grep -q "Map State: IsViewable"; then
    echo "the window \"$title\" ($window) is mapped"
    exit 0
  fi
  if ! kill -0 "$program" 2>/dev/null; then
    echo "$1 ended before the window \"$title\" was mapped" >&2
    exit 1
  fi
  sleep 0.2
done
echo "no mapped window \"$title\" within $seconds s:" >&2
xwininfo -root -tree >&2
exit 1
