#!/usr/bin/env bash
# Plays the game: a window where there is a display; where there is none, the
# autoplay plays the first three levels headless on a fresh progress file and
# prints a line per level.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/stackshot

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin"
fi

echo "No display: the autoplay plays the first three levels headless."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$bin" --headless --autoplay --levels 3 --seed 1 --prefs "$tmp/prefs.db"
