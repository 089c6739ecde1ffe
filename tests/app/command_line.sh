#!/usr/bin/env bash
# The program's command line, as a user or a launcher gives it: help, version, a
# module opened at once, and what is refused (at once, with status 2, before a
# window or a display is needed).
set -uo pipefail
program=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# The user's choices, here none: the language comes from the command line or the
# desktop.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
# The desktop's language is Catalan's fallback, the C locale, unless a case sets it.
export LANGUAGE= LC_ALL=C
# Runs the program with no display at all; prints its output, returns its status.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" 2>&1; }

out=$(run --version) || fail "--version ended with $?"
grep -qx 'sinuet [0-9]*\.[0-9]*\.[0-9]*' <<<"$out" || fail "--version printed: $out"

out=$(run --help) || fail "--help ended with $?"
for option in --module --lang --script --visible --version --help; do
    grep -q -- "$option" <<<"$out" || fail "--help does not name $option"
done

for bad in 9 0 5 -1 x "" 1.0 "3 4"; do
    out=$(run --module "$bad")
    status=$?
    [ "$status" -eq 2 ] || fail "--module '$bad' ended with $status, not 2"
    grep -q "mòdul" <<<"$out" || fail "--module '$bad' said: $out"
done
out=$(run --module)
[ $? -eq 2 ] || fail "--module without a value was not refused"
out=$(run --no-such-option)
[ $? -eq 2 ] || fail "an unknown option was not refused"
grep -q "no-such-option" <<<"$out" || fail "an unknown option's message: $out"
# What would otherwise be silently ignored: a stray word (one word is a lesson's
# file, a second is stray), an option given twice, --visible without a script.
for words in "lesson.sinuet stray" "--module 1 --module 2" "--script - --script -" "--visible" "--lang es --lang en" "--lang fr" \
    "--lang"; do
    # shellcheck disable=SC2086
    out=$(run $words </dev/null)
    [ $? -eq 2 ] || fail "'$words' was not refused"
done
# After "--" one word is a lesson's file, whatever it looks like; any other is stray.
out=$(run -- --module 2 </dev/null)
[ $? -eq 2 ] || fail "'-- --module 2' was not refused"
grep -q "«2»" <<<"$out" || fail "'-- --module 2' said: $out"
# What is echoed is masked and cut, in the program's words.
out=$(run "--$(printf 'x%.0s' {1..5000})" "$(printf '\033[2J')")
[ $? -eq 2 ] || fail "a long unknown option was not refused"
# The program's own line: under the C locale Qt 6.8 also says it switched to UTF-8.
line=$(grep '^sinuet:' <<<"$out")
[ -n "$line" ] && [ "${#line}" -lt 400 ] || fail "a long unknown option was echoed in ${#line} characters: $out"
grep -q "…" <<<"$out" || fail "a long unknown option's echo is not cut: $out"
out=$(run --lang en --script "$XDG_CONFIG_HOME/none" </dev/null)
[ $? -eq 2 ] || fail "a missing script was not refused"
grep -q "^sinuet: cannot read the script “.*none”: it does not exist" <<<"$out" || fail "--lang en, a missing script: $out"
# What the toolkit itself repeats of its own options is masked too.
out=$(printf 'active\n' | run -style "$(printf 'x\033[31my')" --script -)
grep -q $'\033' <<<"$out" && fail "the toolkit echoed a terminal escape: $out"
out=$(run --script "" </dev/null)
[ $? -eq 2 ] || fail "--script '' was not refused"
grep -q "QFSFileEngine" <<<"$out" && fail "--script '' let the toolkit speak: $out"
grep -q "^sinuet: " <<<"$out" || fail "--script '': $out"
# No display that can be reached, or a platform that cannot be loaded: status 2
# and a word, not the toolkit's abort.
for case in "DISPLAY=:99" "DISPLAY=:99 -platform bogus" "QT_QPA_PLATFORM=bogus"; do
    setting=${case%% *}
    options=()
    [ "$setting" != "$case" ] && read -ra options <<<"${case#* }"
    out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$setting" timeout 20 "$program" "${options[@]}" 2>&1)
    status=$?
    [ "$status" -eq 2 ] || fail "$case ended with $status, not 2"
    grep -q "^sinuet: no s'ha pogut obrir la pantalla gràfica" <<<"$out" || fail "$case said: $out"
done

# What was printed and could not be written is a failure, as in the script mode.
env -u DISPLAY "$program" --version >/dev/full 2>/dev/null
[ $? -eq 3 ] || fail "--version into a full device did not end with 3"

# A module at once, with the script starting in its window; the toolkit's own
# options still reach it.
for m in 1 2 3 4; do
    out=$(printf 'active\n' | timeout 60 "$program" --module "$m" --script - 2>&1) || fail "--module $m --script - ended with $?"
    grep -q "\"active\":\"frmOnes$m\"" <<<"$out" || fail "--module $m: $out"
done
out=$(printf 'active\n' | timeout 60 "$program" -platform offscreen --script - 2>&1) || fail "-platform offscreen ended with $?"
grep -q '"active":"frmOnesPrincipal"' <<<"$out" || fail "-platform offscreen: $out"

# The language: asked for, else the desktop's (the help too); a script keeps to
# Catalan unless asked, whatever the desktop speaks.
out=$(LANGUAGE=es run --help)
grep -q "Muestra estas opciones" <<<"$out" || fail "--help on a Spanish desktop: $out"
out=$(LANGUAGE= LC_ALL=C run --lang en --help)
grep -q "Print these options" <<<"$out" || fail "--lang en --help: $out"
out=$(LANGUAGE= LC_ALL=C run --help)
grep -q "Escriu aquestes opcions" <<<"$out" || fail "--help under the C locale: $out"
for case in "es:Empezar" "en:Start" "ca:Comença"; do
    out=$(printf 'get cmdComença\n' | LANGUAGE=es timeout 60 "$program" --lang "${case%%:*}" --module 1 --script - 2>&1)
    grep -q "\"caption\":\"${case#*:}\"" <<<"$out" || fail "--lang ${case%%:*}: $out"
done
out=$(printf 'get cmdComença\n' | LANGUAGE=en timeout 60 "$program" --module 1 --script - 2>&1)
grep -q '"caption":"Comença"' <<<"$out" || fail "a script on an English desktop: $out"

[ "$failures" -eq 0 ] && echo "command line: as expected"
exit $((failures > 0))
