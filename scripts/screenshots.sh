#!/usr/bin/env bash
# Writes docs/screenshots/: the main menu, mid-run (a tall tower shooting at a
# gate), the finish field and the success panel, each rendered on the
# deterministic clock while the autoplay plays (under Xvfb where there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
run=(build/stackshot)
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a build/stackshot)

# A player five levels in: the sixth level grows a tall tower.
build/stackshot --headless --autoplay --levels 5 --prefs "$tmp/five.db" >/dev/null
shot() {  # name seconds prefs-to-start-from
  cp "$3" "$tmp/prefs.db" 2>/dev/null || rm -f "$tmp/prefs.db"
  "${run[@]}" --prefs "$tmp/prefs.db" --screenshot "$out/$1.png" --seconds "$2" --autoplay
}
shot main-menu 2 /dev/null
shot mid-run 16 "$tmp/five.db"
shot finish 37 "$tmp/five.db"
shot success-panel 23.5 /dev/null
