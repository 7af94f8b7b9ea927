#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the tree is not formatted as the tree's .clang-format says, and names
# the lines. In a git checkout it checks the tracked files; in a copy without git, every file
# outside the build folders.
# Usage: scripts/check-format.sh [source tree, default: the one that holds this script]
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 1
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 1; }

files=()
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
  mapfile -d '' files < <(find . \( -path './build*' -o -path './.git' -o -path './.cache' \) \
    -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found in $(pwd)"; exit 1; }
clang-format --dry-run --Werror "${files[@]}"
