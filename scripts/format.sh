#!/usr/bin/env bash
# Lays out the C++ sources by .clang-format, or with --check lists the files whose
# layout differs from it (exit 1 when there is one) and changes nothing.
# Formatters of other versions lay code out differently, so this runs the one
# Debian 12 ships; CLANG_FORMAT picks another binary.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
tool="${CLANG_FORMAT:-clang-format-14}"
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "format: $tool not found (scripts/setup.sh format installs it)" >&2
  exit 2
fi

mode=apply
case "${1:-}" in
  "") ;;
  --check) mode=check ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac

# Tracked sources only: build folders and unpacked dependencies are not ours.
mapfile -d '' files < <(git ls-files -z -- 'apps/*.h' 'apps/*.cpp' 'bench/*.h' 'bench/*.cpp' \
  'engine/*.h' 'engine/*.cpp' 'game/*.h' 'game/*.cpp' 'tests/*.h' 'tests/*.cpp' 'web/*.h' 'web/*.cpp')

if [ "$mode" = apply ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 "$tool" -i --style=file
  exit 0
fi

# The formatter names each place that differs; one line a file is enough here.
differ="$(printf '%s\0' "${files[@]}" | xargs -0 -n 50 "$tool" --style=file --dry-run 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)"
if [ -n "$differ" ]; then
  echo "$differ"
  echo "format: $(echo "$differ" | wc -l) file(s) differ from .clang-format (make format lays them out)" >&2
  exit 1
fi
