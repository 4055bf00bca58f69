#!/bin/sh
# Writes a contact sheet of the 90 formula examples: each rendered by fylex-cli in its
# own palette, labelled with its code, tiled ten to a row (needs ImageMagick's montage).
#   scripts/example-sheet.sh [OUT.png] [WxH]     default: example-sheet.png, 256x192
set -e
OUT="${1:-example-sheet.png}"
SIZE="${2:-256x192}"
CLI="${FYLEX_CLI:-$(dirname "$0")/../build/release/src/cli/fylex-cli}"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
set --
for letter in p r e s t a b c d; do
  for digit in 0 1 2 3 4 5 6 7 8 9; do
    code="$letter$digit"
    "$CLI" render --example "$code" --size "$SIZE" --quiet -o "$TMP/$code.png"
    set -- "$@" -label "$code" "$TMP/$code.png"
  done
done
montage "$@" -tile 10x -geometry +3+3 -pointsize 12 "$OUT"
echo "$OUT"
