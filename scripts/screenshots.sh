#!/usr/bin/env bash
# Writes docs/screenshots/: the main menu, mid-run, the finish and the success panel,
# each rendered on the deterministic clock (under Xvfb where there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
run=(build/stackshot)
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a build/stackshot)
printf 'on LevelLoaded+0.5 press 360 900\non LevelLoaded+0.6 release\n' > "$tmp/run.txt"
shot() {  # name seconds [script]
  rm -f "$tmp/prefs.db"
  "${run[@]}" --prefs "$tmp/prefs.db" --screenshot "$out/$1.png" --seconds "$2" ${3:+--script "$3"}
}
shot main-menu 2
shot mid-run 6 "$tmp/run.txt"
shot finish 16 "$tmp/run.txt"
shot success-panel 20 "$tmp/run.txt"
