#!/bin/bash
# The program animating a module's default wave on a real X display, as a class
# sees it: the share of one core it uses, and how many times a second the picture
# changes in a recording at 60 frames a second, with smooth animation on and off,
# interleaved (on, off, on, off) so that load falls on both alike.
#
#   bash tools/smooth_check.sh [BUILD_DIR] [SECONDS] [MODULES]
#
# Uses $DISPLAY when set; otherwise starts Xvfb (1920 × 1080) with openbox. Each
# run has a settings folder of its own, so the user's choices are left alone.
# Prints one JSON line a run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
secs=${2:-10}
modules=${3:-1}
program="$PWD/$build/sinuet"
tmp=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
    export DISPLAY=:97
    Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
    openbox >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
fi
cc -O2 -o "$tmp/picture_rate" tools/picture_rate.c -lX11

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Percent of one core that process $1 used over $2 seconds.
cpu() {
    local t0 t1 n0 n1
    t0=$(ticks "$1"); n0=$(date +%s.%N)
    sleep "$2"
    t1=$(ticks "$1"); n1=$(date +%s.%N)
    echo "scale=3; ($t1 - $t0) * 100 / $(getconf CLK_TCK) / ($n1 - $n0)" | bc | awk '{printf "%.1f", $1}'
}

run() {
    local module=$1 mode=$2
    local config="$tmp/config-$module-$mode"
    mkdir -p "$config/sinuet"
    printf '[imatge]\nanimacioFluida=%s\n' "$([ "$mode" = on ] && echo true || echo false)" \
        >"$config/sinuet/sinuet.ini"
    XDG_CONFIG_HOME="$config" "$program" >/dev/null 2>&1 &
    local pid=$!
    xdotool search --sync --name "Sinuet!" >/dev/null
    sleep 1
    xdotool key alt+1
    sleep 1.5
    if [ "$module" != 1 ]; then
        xdotool key "alt+$module"
        sleep 2
    fi
    # Enter in the freshly shown window starts the wave.
    xdotool key Return
    sleep 2
    local window geometry x y w h
    window=$(xdotool getactivewindow)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    x=$((X + WIDTH / 10)); y=$((Y + HEIGHT * 35 / 100)); w=$((WIDTH * 8 / 10)); h=$((HEIGHT / 4))
    local alone recorded rate
    alone=$(cpu "$pid" "$secs")
    "$tmp/picture_rate" "$x" "$y" "$w" "$h" "$secs" >"$tmp/rate" &
    local recorder=$!
    recorded=$(cpu "$pid" "$secs")
    wait "$recorder"
    rate=$(cat "$tmp/rate")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "{\"module\":$module,\"smooth\":\"$mode\",\"cpuPercent\":$alone,\"cpuPercentWhileRecorded\":$recorded,\"recording\":$rate}"
}

for module in $modules; do
    for round in 1 2; do
        run "$module" on
        run "$module" off
    done
done
