#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the calculator with the release preset and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target radixel -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "The calculator is built (build/release/app/radixel) but there is no display to show it on."
  echo "Run ./run.sh from a desktop session, or start a virtual one: xvfb-run -a ./run.sh"
  exit 1
fi
exec build/release/app/radixel
