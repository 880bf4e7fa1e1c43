#!/usr/bin/env bash
# Runs every fuzz target for a stated time, seeded from the tree, and fails on
# the first crash: make fuzz calls it as tests/fuzz/run.sh BUILD_DIR SECONDS.
# Each target's corpus grows in BUILD_DIR/fuzz-corpus; a crashing input lands in
# BUILD_DIR/fuzz-artifacts (keep it in tests/fuzz/regressions/TARGET once fixed).
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

declare -A seeds=(
  [content]="$root/content"
  [script]="$root/scripts/demo"
  [prefs]="$here/seeds/prefs"
)
# The stated time is shared between the targets, the content loader getting half.
declare -A share=([content]=2 [script]=1 [prefs]=1)

mkdir -p "$build/fuzz-artifacts"
for target in content script prefs; do
  corpus="$build/fuzz-corpus/$target"
  regressions="$here/regressions/$target"
  mkdir -p "$corpus"
  time=$(( seconds * ${share[$target]} / 4 ))
  [ "$time" -gt 0 ] || time=1
  dirs=("$corpus" "${seeds[$target]}")
  [ -d "$regressions" ] && dirs+=("$regressions")
  echo "== fuzz_$target for ${time}s"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/fuzz_$target" -max_total_time="$time" -timeout=20 -rss_limit_mb=4096 \
      -dict="$here/dict/$target.dict" -artifact_prefix="$build/fuzz-artifacts/$target-" \
      -print_final_stats=1 "${dirs[@]}" 2>"$build/fuzz-$target.log" ||
    { tail -60 "$build/fuzz-$target.log"; echo "fuzz_$target: a crash; the input is in $build/fuzz-artifacts" >&2; exit 1; }
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$build/fuzz-$target.log" | tr '\n' ' '
  echo
done
