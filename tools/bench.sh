#!/usr/bin/env bash
# Builds and runs the benchmarks, then measures start-up and peak memory of the
# whole program. Figures go to standard output; docs/performance.md reports one run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default -DSINUET_BUILD_BENCH=ON >/dev/null
cmake --build --preset default >/dev/null
export QT_QPA_PLATFORM=offscreen

# Ticks and their baselines interleaved, so load falls on all alike; the table of
# ratios comes last.
./build/default/bench/sinuet_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true --benchmark_min_time=0.3 "$@" 2>/dev/null |
    grep -E '_median|Benchmark|^-|^\|'

script=$(mktemp)
# The pictures are made whole, PNG included, and written where nothing else is.
shots=$(mktemp -d)
trap 'rm -f "$script"; rm -rf "$shots"' EXIT
echo "Start-up to the main menu shown and ended (whole process, offscreen), 10 runs:"
printf 'active\n' >"$script"
for _ in 1 2 3 4 5 6 7 8 9 10; do
    /usr/bin/time -f "%e" ./build/default/sinuet --script "$script" 2>&1 >/dev/null
done | sort -n | awk '{a[NR]=$1} END {print "  median " a[int((NR+1)/2)] " s"}'

echo "Peak memory: Module 1, 100 default ticks, then 20 ticks at the most points, mechanical and electromagnetic:"
cat >"$script" <<SCRIPT
click cmd(1)
click cmdComença
tick 100
save $shots/shot.png
click mnuNPunts
set txtRespostes 31589
tick 20
save $shots/shot.png
click optem
click cmdComença
tick 20
save $shots/shot.png
SCRIPT
# On a screen of the design's size, a full-HD one, and a 4K one (1920 × 1080 DIPs
# at a pixel ratio of 2): the window shown at the scale of its design there.
for screen in 1024x768 1920x1080 3840x2160-dpr2; do
    echo "  on a $screen screen:"
    /usr/bin/time -f "    %M KB maximum resident" ./build/default/sinuet \
        -platform "offscreen:configfile=tests/app/screen-$screen.json" --script "$script" 2>&1 >/dev/null | grep -v '^{'
done
