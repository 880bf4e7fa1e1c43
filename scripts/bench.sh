#!/usr/bin/env bash
# `make bench` after the build: runs every benchmark of the release build, each
# output as it comes, into BUILD/bench.log too, then prints the table of the
# performance goals from that log (scripts/bench_table.py): one row per goal with
# its spread. Runs that alternate or repeat are for the spread; the machine's
# load is printed with each, since it moves the figures more than most changes.
#
# scripts/bench.sh BUILD   (AUTOPLAY_RUNS, FRAMEBENCH_RUNS, FRAMEBENCH_ARGS as in the Makefile)
set -euo pipefail

build=${1:-build-release}
autoplay_runs=${AUTOPLAY_RUNS:-3}
framebench_runs=${FRAMEBENCH_RUNS:-3}
framebench_args=${FRAMEBENCH_ARGS:---level 10}
log="$build/bench.log"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

load() { cut -d' ' -f1-3 /proc/loadavg; }
on_display() {
    if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 720x1280x24" "$@"; fi
}

{
    echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(load)"
    for b in "$build"/bench/*; do
        [ -f "$b" ] && [ -x "$b" ] || continue
        echo "== $(basename "$b") (load $(load))"
        "$b"
    done
    for run in $(seq "$autoplay_runs"); do
        rm -f "$dir"/prefs.db*
        start=$(date +%s.%N)
        "$build/stackshot" --headless --autoplay --levels 100 --seed 1 --prefs "$dir/prefs.db" >/dev/null 2>"$dir/err.txt" \
            || { cat "$dir/err.txt" >&2; exit 1; }
        echo "autoplay 100 levels: run $run wall $(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }') s (load $(load))"
    done
    for run in $(seq "$framebench_runs"); do
        for scale in 1 0.5; do
            # The full scale each run, the half scale once: it only shows what the option buys.
            [ "$scale" = 1 ] || [ "$run" = 1 ] || continue
            echo "== stackshot_framebench $framebench_args --render-scale $scale: run $run (load $(load))"
            # shellcheck disable=SC2086
            on_display "$build/stackshot_framebench" $framebench_args --render-scale "$scale" 2>&1 | grep -v '^\[info\]'
        done
    done
} 2>&1 | tee "$log"

echo
python3 "$(dirname "$0")/bench_table.py" "$log"
