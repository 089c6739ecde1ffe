#!/usr/bin/env bash
# Lesson files as a teacher meets them outside the program: given on the command
# line (a file manager's double-click), chosen from the main menu's samples,
# refused when they are no lesson, and known by their type to the desktop.
set -uo pipefail
program=$1
samples=$2
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
work=$(mktemp -d)
XDG_CONFIG_HOME=$work/config
export XDG_CONFIG_HOME
trap 'rm -rf "$work"' EXIT
export LANGUAGE= LC_ALL=C.UTF-8
run() { timeout 60 "$program" "$@" 2>&1; }

# Every sample opens in its module, its note shown.
count=0
for lesson in "$samples"/*.sinuet; do
    count=$((count + 1))
    module=$(sed -n 's/^ *"module": \([1-4]\),*$/\1/p' "$lesson")
    out=$(printf 'active\nget frmNotaLliçó\n' | run "$lesson" --script -) || fail "$lesson ended with $?: $out"
    grep -q "\"active\":\"frmOnes$module\"" <<<"$out" || fail "$lesson did not open module $module: $out"
    grep -q '"name":"frmNotaLliçó","visible":true' <<<"$out" || fail "$lesson shows no note: $out"
done
[ "$count" -ge 8 ] || fail "only $count sample lessons in $samples"

# The main menu lists them; the first opens from there.
out=$(printf 'click actLliçóExemple(1)\nactive\n' | run --script -)
first=$(ls "$samples"/*.sinuet | head -n 1)
module=$(sed -n 's/^ *"module": \([1-4]\),*$/\1/p' "$first")
grep -q "\"active\":\"frmOnes$module\"" <<<"$out" || fail "the main menu's first sample: $out"

# A lesson saved by a script opens again from the command line, as a file
# manager gives it: a path that looks like an option after --, or an address.
printf 'show frmOnes3\nscroll HSncomponents 5\nlesson save %s\n' "$work/-five.sinuet" | run --script - >/dev/null
out=$(printf 'get txtNComponents\n' | run --script - -- "$work/-five.sinuet")
grep -q '"text":"5"' <<<"$out" || fail "a lesson after --: $out"
out=$(printf 'get txtNComponents\n' | run "file://$work/-five.sinuet" --script -)
grep -q '"text":"5"' <<<"$out" || fail "a lesson as a file: address: $out"

# A lesson whose opening meets the module's checks: the script hears the
# message and goes on (no box waits for a user).
sed 's/"txtRefl1": "30"/"txtRefl1": "500"/' "$samples/8-tres-medis.sinuet" >"$work/refl.sinuet"
out=$(echo active | run "$work/refl.sinuet" --script -) || fail "a lesson with a message ended with $?: $out"
grep -q '"message"' <<<"$out" || fail "a lesson's message was not answered: $out"
grep -q '"active":"frmOnes4"' <<<"$out" || fail "the script did not go on after a lesson's message: $out"

# Saved, then opened by a program started afresh with the file: every value,
# control and drawing call the queries give is the same.
queries() {
    local module=$1
    printf 'value frmOnes%s Temps\nops\nprobes\n' "$module"
    for c in "${@:2}"; do printf 'get %s\n' "$c"; done
}
roundtrip() {
    local module=$1 setup=$2
    shift 2
    local file="$work/m$module.sinuet" q
    q=$(queries "$module" "$@")
    # (Module 2 takes no probes: its answer's line number differs.)
    before=$(printf 'show frmOnes%s\n%b\nlesson save %s\n%s\n' "$module" "$setup" "$file" "$q" | run --script - |
        grep -v '"ok"\|takes no probes')
    after=$(printf '%s\n' "$q" | run "$file" --script - | grep -v '"ok"\|takes no probes')
    [ -n "$after" ] && [ "$before" = "$after" ] ||
        fail "module $module's lesson did not come back whole: $(diff <(echo "$before") <(echo "$after") | head -5)"
}
roundtrip 1 'click optem\nclick mnuGraella\nprobe 3000\nclick cmdComença\ntick 23\nclick cmdPausa' \
    txtA txtF txtL optem mnuGraella txtTemps cmdComença
roundtrip 2 'select lstOpcions 4\nclick optHoritzontal(1)\nclick cmdComença\ntick 17\nclick cmdPausa' \
    lstOpcions 'optHoritzontal(1)' 'txtA(1)' txtTemps
roundtrip 3 'click mnubatements\nclick cmdMostraSuma\nprobe 900\nclick cmdComença\ntick 31' \
    HSncomponents 'txtF(1)' cmdMostraSuma txtTemps
roundtrip 4 'click mnuabsorció\nset txtAbsorció 0.7\nclick cmdComença\ntick 44\nclick cmdPausa' \
    mnuabsorció txtAbsorció 'txtLong(1)' txtTemps

# Refused: with status 2 and what is wrong, before the script runs.
printf '{"format": "sinuet-lesson", "version": "3.1", "module": 1}' >"$work/newer.sinuet"
out=$(echo active | run "$work/newer.sinuet" --script -)
[ $? -eq 2 ] || fail "a newer lesson was not refused"
grep -q "versió més nova" <<<"$out" || fail "a newer lesson's message: $out"
grep -q '"active"' <<<"$out" && fail "the script ran after a refused lesson: $out"
out=$(echo active | run /dev/zero --script -)
[ $? -eq 2 ] || fail "a device as a lesson was not refused"
out=$(run --module 2 "$first" --script - </dev/null)
[ $? -eq 2 ] || fail "a lesson with --module was not refused"
out=$(run "$first" "$first" --script - </dev/null)
[ $? -eq 2 ] || fail "two lessons were not refused"

# The desktop knows a lesson by its name and, renamed, by its contents.
if command -v update-mime-database >/dev/null && command -v gio >/dev/null; then
    mkdir -p "$work/share/mime/packages"
    cp "$(dirname "$0")/../../data/sinuet-lesson.xml" "$work/share/mime/packages/sinuet.xml"
    update-mime-database "$work/share/mime" >/dev/null 2>&1 || fail "update-mime-database refused the type"
    cp "$first" "$work/renamed"
    for f in "$first" "$work/renamed"; do
        type=$(XDG_DATA_DIRS=$work/share:/usr/share XDG_DATA_HOME=$work/none gio info -a standard::content-type "$f" |
            sed -n 's/.*standard::content-type: //p')
        [ "$type" = application/x-sinuet-lesson ] || fail "$f is of type '$type'"
    done
else
    fail "update-mime-database or gio is missing (packages shared-mime-info, libglib2.0-bin)"
fi

[ "$failures" -eq 0 ] && echo "lessons on the command line: all passed"
exit $((failures > 0))
