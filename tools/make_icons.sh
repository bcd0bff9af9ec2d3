#!/usr/bin/env bash
# Makes the desktop and page icons data/icons/SIZE.png, and from the 48-pixel one the window's icon
# sdl/program_icon.cpp (tools/icon_to_cpp.py), from the program's own picture: the
# unit-scale twine waves on the left of the headless 1920 x 1080 frame after one crank
# turn with Dist1 = 100 (frame 24 as held), a 200 x 130 crop centred on a black square
# and scaled down with a box filter.
# Needs ImageMagick. Run after a change to the picture and commit the result.
# Usage: tools/make_icons.sh PROGRAM
set -euo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: $0 PROGRAM" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" --headless --dist1 100 --size 1920x1080 --frames 24 --record "$work" >/dev/null
for size in 48 64 128 192 256 512; do
  convert "$work/frame-0024.png" -crop 200x130+202+400 +repage -background black \
    -gravity center -extent 200x200 -filter Box \
    -resize "${size}x${size}" -strip -define png:exclude-chunks=date,time \
    "PNG24:$root/data/icons/$size.png"
done
"$root/tools/icon_to_cpp.py" "$root/data/icons/48.png" "$root/sdl/program_icon.cpp"
