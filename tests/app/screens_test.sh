#!/usr/bin/env bash
# Every window at the scale of its design (1024 × 768 pixels) on screens of other
# sizes: the extents a maximised window reads, and the size a fixed window is
# shown at, through the script mode on a screen of each size.
#   screens_test.sh PROGRAM DIR_OF_SCREENS
set -u
program=$1
screens=$2
fail() { echo "FAILED: $*" >&2; exit 1; }

run() { # screen file, script
    printf '%s\n' "$2" | timeout 30 "$program" -platform "offscreen:configfile=$screens/$1" --script - 2>/dev/null
}
number() { # json line, key
    sed -n "s/.*\"$2\":\\([-0-9.]*\\).*/\\1/p" <<<"$1"
}

script='get frmOnesPrincipal
show frmOnes3
value frmOnes3 Amplada
show frmOnes1
get frmOnes1
value frmOnes1 Amplada
show frmOnes2
value frmOnes2 Amplada
show frmOnes4
value frmOnes4 Amplada'

# screen, lowest and highest Amplada of the maximised windows, Module 1's least
# and most width in pixels, the main menu's (a window of fixed size: 488 × 361 at
# the design's scale)
while read -r screen low high least most menuLeast menuMost; do
    out=$(run "$screen" "$script") || fail "$screen: the script failed: $out"
    for m in 2 3 4; do
        a=$(number "$(grep "\"window\":\"frmOnes$m\"" <<<"$out" | grep Amplada)" value)
        [ -n "$a" ] || fail "$screen: no Amplada of frmOnes$m in $out"
        awk -v a="$a" -v l="$low" -v h="$high" 'BEGIN { exit !(a >= l && a <= h) }' ||
            fail "$screen: frmOnes$m reads Amplada $a, not within $low to $high"
    done
    a1=$(number "$(grep '"window":"frmOnes1"' <<<"$out")" value)
    [ "$a1" = 15795 ] || fail "$screen: Module 1 reads Amplada $a1, not 15795"
    w1=$(number "$(grep '"name":"frmOnes1"' <<<"$out")" width)
    [ -n "$w1" ] && [ "$w1" -ge "$least" ] && [ "$w1" -le "$most" ] ||
        fail "$screen: Module 1 is $w1 pixels wide, not $least to $most"
    wm=$(number "$(grep '"name":"frmOnesPrincipal"' <<<"$out")" width)
    [ -n "$wm" ] && [ "$wm" -ge "$menuLeast" ] && [ "$wm" -le "$menuMost" ] ||
        fail "$screen: the main menu is $wm pixels wide, not $menuLeast to $menuMost"
    echo "$screen: Amplada of Modules 2 to 4 within $low to $high, Module 1 $w1 pixels wide, the main menu $wm"
done <<'TABLE'
screen-800x600.json 15000 15500 600 800 360 400
screen-1920x1080.json 15360 21500 1300 1920 640 720
screen-3840x2160-dpr2.json 15360 21500 1300 1920 640 720
TABLE
