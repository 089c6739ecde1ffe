#!/usr/bin/env bash
# Writes docs/screenshots/*.png with the automation mode. Needs a built program.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${SINUET:-build/default/sinuet}
[ -x "$program" ] || { echo "build the program first (bash setup.sh test)" >&2; exit 1; }
# A 1280 × 800 screen: the windows that open maximised fill it.
"$program" -platform offscreen:configfile=tools/screenshot-screen.json --script tools/screenshots.script >/dev/null
# Every window on a projector of the design's size and on a full-HD one.
for size in 1024x768 1920x1080; do
    mkdir -p "docs/screenshots/$size"
    sed "s|@DIR@|docs/screenshots/$size|" tools/windows.script |
        "$program" -platform "offscreen:configfile=tests/app/screen-$size.json" --script - >/dev/null
done
ls docs/screenshots/*.png docs/screenshots/*/*.png
