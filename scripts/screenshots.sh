#!/usr/bin/env bash
# Writes docs/screenshots/: the main menu, mid-run (a tall tower shooting at a
# gate), the finish field and the success panel, then the main menu on a tall
# phone (1080x2400) and on a tablet (768x1024), each rendered on the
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
shot() {  # name seconds prefs-to-start-from [more options]
  cp "$3" "$tmp/prefs.db" 2>/dev/null || rm -f "$tmp/prefs.db"
  "${run[@]}" --prefs "$tmp/prefs.db" --screenshot "$out/$1.png" --seconds "$2" "${@:4}"
}
# The menu waits for a tap, so it is shot without the autoplay.
menu() {  # name window-size
  shot "$1" 2 /dev/null --size "$2"
}
menu main-menu 720x1280
shot mid-run 16 "$tmp/five.db" --autoplay
shot finish 37 "$tmp/five.db" --autoplay
shot success-panel 23.5 /dev/null --autoplay
menu main-menu-1080x2400 1080x2400
menu main-menu-768x1024 768x1024

# The designers' pictures: the third level's map, and a balance report over
# 32 seeds of ten levels whose charts Debian's chromium photographs.
build/stackshot map 3 --out "$out/level3-map.svg" --content content >/dev/null
build/stackshot balance --levels 10 --seeds 1-32 --out "$tmp/balance" --content content >/dev/null
chromium --headless --no-sandbox --disable-gpu --no-first-run --hide-scrollbars --window-size=1000,1120 \
  --screenshot="$out/balance-report.png" "file://$tmp/balance/index.html" >/dev/null 2>&1
