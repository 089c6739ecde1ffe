#!/bin/bash
# The program used with a real screen reader, as a blind student would: Orca on
# the desktop's accessibility bus, on a virtual display, driven with the keyboard
# alone. Prints what Orca said (from its debug output), one line an utterance,
# the keys' names it echoes among them, and ends with status 1 when the program
# no longer answers at the end (older builds froze at a word query in a box).
#
#   bash tools/orca_check.sh [BUILD_DIR] [LANGUAGE]     # ca (default), es or en
#
# Needs: xvfb openbox xdotool orca python3-pyatspi at-spi2-core dbus-x11.
# Each run has settings folders of its own; nothing of the user's is touched.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
lang=${2:-ca}
program="$PWD/$build/sinuet"
tmp=$(mktemp -d)
export DISPLAY=:93
Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT
sleep 1
export XDG_CONFIG_HOME="$tmp/config" HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_CONFIG_HOME" "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Each step: the keys, then a pause long enough for Orca to speak.
cat >"$tmp/steps" <<'EOF'
key alt+1 3            # Module 1 from the main menu; the focus on Comença
key Return 1.5         # start
key alt+p 1.5          # pause
key Tab 1.5            # the time read-out
key shift+Tab 1
key Return 1.5         # continue
key Escape 1.5         # stop
key F1 2               # the first information text
key Return 1.5
key Tab 0.6            # Temps, Pausa, Para, then the picture
key Tab 0.6
key Tab 0.6
key Tab 1.5
key shift+F10 1.5      # the picture's menu: its first item read
key Escape 1
key Home 1             # the cursor at the picture's left edge
key shift+Right 1
key shift+Right 1
key p 1.5              # a probe there
key Return 1.5         # picked up
key Right 1
key Return 1.5         # put down
key alt+p 0.5          # paused: the probe reads the wave shown
key Return 1.5         # on the probe: picked up again
key s 2                # the probe's value, place and period
key Escape 1.5         # put back where it was
key m 1.5              # measuring
key Home 1
key Return 1.5
key shift+Right 1
key Return 2           # the distance
key m 1
key Tab 0.6            # the kind of wave, its polarisation, the amplitude box
key Tab 0.6
key Tab 1.5
key End 1              # word reading in a box: froze older builds
key ctrl+Left 1.5
key ctrl+Right 1.5
key alt+3 3            # Module 3
key alt+e 1            # its examples
key Down 1
key Return 2.5         # an example loaded and started
key alt+4 3            # Module 4
key alt+o 1.5          # its options: which is current
key Down 1
key Down 1
key Escape 1
key Escape 1
key ctrl+o 2.5         # a lesson, from the system's dialog
type LESSON 1
key Return 4           # opened: said, its note beside the picture
key F6 2               # to the note: its title
key Tab 3              # and its text
key F6 1.5             # back
EOF
sed -i "s|LESSON|$PWD/$build/lessons/7-ones-estacionaries.sinuet|" "$tmp/steps"

dbus-run-session -- bash -c '
set -u
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
openbox >/dev/null 2>&1 &
sleep 0.5
orca --replace --debug-file="'"$tmp"'/orca.out" >/dev/null 2>&1 &
sleep 4
"'"$program"'" --lang '"$lang"' >"'"$tmp"'/program.log" 2>&1 &
program=$!
sleep 4
while read -r verb keys wait rest; do
    case "$verb" in
    key) xdotool key $keys ;;
    type) xdotool type --delay 20 "$keys" ;;
    *) continue ;;
    esac
    sleep "$wait"
done <"'"$tmp"'/steps"
# Still answering: a repaint request must come back.
if ! timeout 5 xdotool search --name "Sinuet" >/dev/null; then echo "no answer" >"'"$tmp"'/hung"; fi
kill $program 2>/dev/null
kill %3 2>/dev/null
' || true
# Orca echoes each key's name: those lines show where each key was pressed.
grep -a "SPEECH OUTPUT" "$tmp/orca.out" | sed -E "s/^.*SPEECH OUTPUT: '(.*)'.*$/\1/" || true
if [ -e "$tmp/hung" ]; then
    echo "the program stopped answering" >&2
    exit 1
fi
