#!/usr/bin/env bash
# Plays the game: a window where there is a display, a headless run where there is none.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/stackshot
prefs_dir="${XDG_DATA_HOME:-$HOME/.local/share}/stackshot"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin"
fi

echo "No display: playing headless."
exec "$bin" --headless --prefs "$prefs_dir/prefs.db" --script scripts/demo/first-run.txt
