#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the upstream tarball of the source tree: radixel_<version>.orig.tar.gz, the name that
# dpkg-source looks for, in FOLDER (by default the folder above the tree), and prints its path.
# The tarball holds the files git tracks, as they are in the tree (changes not yet committed
# included), under radixel-<version>/, except the Debian packaging: no file of debian/. The
# version and the date are the newest release of CHANGELOG.md (cmake/Version.cmake reads it).
# The same tree gives the same tarball byte for byte: names in one order, every date the newest
# release's (midnight UTC), owner root, modes from the executable bit alone, and gzip without a
# name or a time.
# Usage: scripts/make-tarball.sh [FOLDER]
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
folder=$(cd "${1:-$tree/..}" && pwd)

releases=$(cmake -P "$tree/cmake/Version.cmake")
read -r upstream date <<<"$releases"
timestamp=$(date --utc --date="$date" +%s)
tarball="$folder/radixel_$upstream.orig.tar.gz"

git -C "$tree" ls-files -z --cached --others --exclude-standard |
  (cd "$tree" && while IFS= read -r -d '' name; do
     case "$name" in debian/*) continue ;; esac
     [ -f "$name" ] && printf '%s\0' "$name"
   done) |
  LC_ALL=C sort --zero-terminated |
  LC_ALL=C tar --create --directory="$tree" --format=gnu \
    --transform="s,^,radixel-$upstream/," --mtime="@$timestamp" --owner=0 --group=0 \
    --numeric-owner --mode='u+rw,go+r,go-w,a+X' --null --files-from=- |
  gzip -9 --no-name >"$tarball.part"
mv "$tarball.part" "$tarball"
echo "$tarball"
