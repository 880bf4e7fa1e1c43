#!/usr/bin/env bash
# Records the golden replays of tests/replays/ anew, on purpose (make replays):
# one autoplay run of each shipped level, played in order from a fresh
# preference store so that each level starts where the one before left the
# player, and beside each the summary its replay prints. The suite plays them
# all and shows a changed summary as a diff. Usage: record-replays.sh BINARY
set -euo pipefail
bin=${1:?usage: record-replays.sh BINARY}
root=$(cd "$(dirname "$0")/.." && pwd)
content=$root/content
out=$root/tests/replays
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

levels=$(find "$content/scenes" -maxdepth 1 -name 'Level*.json' | wc -l)
mkdir -p "$out"
rm -f "$out"/Level*.replay "$out"/Level*.summary
for ((n = 1; n <= levels; n++)); do
  # The stored progress carries over from level to level; a lost run would
  # leave the player on the same level, which the check below catches.
  "$bin" --headless --autoplay --levels 1 --seed "$n" --prefs "$tmp/prefs.db" --content "$content" \
    --record "$out/Level$n.replay" >/dev/null 2>"$tmp/err" || { cat "$tmp/err" >&2; exit 1; }
  "$bin" --replay "$out/Level$n.replay" --content "$content" >"$out/Level$n.summary" 2>"$tmp/err" ||
    { cat "$tmp/err" >&2; exit 1; }
  frames=$(head -c 4096 "$out/Level$n.replay" | grep -o '"frames":[0-9]*' | cut -d: -f2)
  echo "replays: Level$n, $frames frames"
done
