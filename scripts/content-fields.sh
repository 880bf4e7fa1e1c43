#!/bin/sh
# Rewrites the field lists of the designers' guide from the loaders' rule
# tables: everything between the "fields:begin" and "fields:end" lines of the
# guide becomes what `stackshot validate --fields` prints.
# usage: scripts/content-fields.sh BINARY GUIDE
set -eu
bin=$1
guide=$2
fields=$(mktemp)
out=$(mktemp)
trap 'rm -f "$fields" "$out"' EXIT
"$bin" validate --fields >"$fields"
grep -q '<!-- fields:begin' "$guide" && grep -q '<!-- fields:end' "$guide" ||
    { echo "$guide: no fields:begin / fields:end lines" >&2; exit 1; }
awk -v fields="$fields" '
    /<!-- fields:end/ { skip = 0 }
    !skip { print }
    /<!-- fields:begin/ { while ((getline line < fields) > 0) print line; skip = 1 }
' "$guide" >"$out"
cat "$out" >"$guide"
