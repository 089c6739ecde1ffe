#!/usr/bin/env bash
# Writes docs/screenshots/*.png with the automation mode. Needs a built program.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${SINUET:-build/default/sinuet}
[ -x "$program" ] || { echo "build the program first (bash setup.sh test)" >&2; exit 1; }
# A 1280 × 800 screen: the windows that open maximised fill it.
"$program" -platform offscreen:configfile=tools/screenshot-screen.json --script tools/screenshots.script >/dev/null
ls docs/screenshots/*.png
