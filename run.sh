#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the calculator with the release preset and starts it; with --web, builds the web page
# and serves it on this machine, for a browser here.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/packages.sh

if [ "${1:-}" = "--web" ]; then
  ensure_packages "${WEB_PACKAGES[@]}"
  cmake --preset web >/dev/null
  cmake --build --preset web -j"$(nproc)"
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  echo "The page is build/web/page/radixel.html: open file://$PWD/build/web/page/radixel.html"
  echo "or http://127.0.0.1:$port/radixel.html while this runs (Ctrl+C ends it)."
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/page
fi
ensure_packages "${BUILD_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target radixel -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "The calculator is built (build/release/app/radixel) but there is no display to show it on."
  echo "Run ./run.sh from a desktop session, or start a virtual one: xvfb-run -a ./run.sh"
  exit 1
fi
exec build/release/app/radixel
