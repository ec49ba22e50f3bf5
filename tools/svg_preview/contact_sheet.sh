#!/usr/bin/env bash
# Lays the PNGs of a folder out on one labelled sheet (ImageMagick montage), over the board
# navy so that white and translucent art stays visible. Usage: contact_sheet.sh PNG_DIR OUT.png [TILE]
set -euo pipefail
dir="$1"
out="$2"
tile="${3:-110x110}"
montage "$dir"/*.png -background '#2A2550' -fill white -pointsize 10 -label '%t' \
  -geometry "${tile}>+6+6" -tile 10x "$out"
