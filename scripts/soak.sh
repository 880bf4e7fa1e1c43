#!/usr/bin/env bash
# The soak: one long headless autoplay run (500 levels on one preference file)
# that prints the wall time and the resident memory of the game after levels 50,
# 250 and 500, and fails when resident memory grows by more than 2 MB between
# the first and the last of them. Not part of `make test`: it takes minutes.
#
# scripts/soak.sh [BINARY]   (default build/stackshot; SOAK_LEVELS=N plays fewer)
set -euo pipefail

bin=${1:-build/stackshot}
levels=${SOAK_LEVELS:-500}
allowed_kb=2048
marks=()
for m in 50 250 500; do ((m <= levels)) && marks+=("$m"); done
[[ " ${marks[*]} " == *" $levels "* ]] || marks+=("$levels")

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/report"

echo "soak: $levels autoplay levels with $bin ($(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'))"
start=$(date +%s.%N)
"$bin" --headless --prefs "$dir/prefs.db" --content content --autoplay --levels "$levels" --seed 1 \
    --report "$dir/report" >"$dir/out.txt" 2>"$dir/err.txt" &
pid=$!

# Every level ends with one GameEnd: the game is sampled as its line comes in
# (the report is written line by line, so the game is never far ahead).
ended=0
while read -r _; do
    ended=$((ended + 1))
    for m in "${marks[@]}"; do
        [[ $ended == "$m" ]] || continue
        rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
        secs=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN {printf "%.1f", b - a}')
        printf 'level %4d  %7s s  resident %6d KB\n' "$m" "$secs" "$rss"
        echo "$m $rss" >>"$dir/marks.txt"
    done
done < <(grep --line-buffered '"event":"GameEnd"' <"$dir/report")

status=0
wait "$pid" || status=$?
if ((status != 0)); then
    echo "soak: the game exited with status $status" >&2
    cat "$dir/err.txt" >&2
    exit 1
fi
echo "levels won: $(awk '$1 ~ /^[0-9]+$/ && $2 == "won"' "$dir/out.txt" | wc -l) of $levels"

read -r first_level first_kb < <(head -1 "$dir/marks.txt")
read -r last_level last_kb < <(tail -1 "$dir/marks.txt")
growth=$((last_kb - first_kb))
echo "resident memory from level $first_level to level $last_level: ${growth} KB (allowed ${allowed_kb} KB)"
((growth <= allowed_kb)) || { echo "soak: resident memory grew too much" >&2; exit 1; }
