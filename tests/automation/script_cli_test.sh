#!/usr/bin/env bash
# The script mode as a process: a closed standard input, an unwritable standard
# output, and the ordinary case, each with its exit status.
set -u
program=$1
fail() { echo "FAILED: $*" >&2; exit 1; }

status=0
err=$(timeout 20 "$program" --script - <&- 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "closed standard input: exit status $status, expected 2"
grep -q "entrada estàndard" <<<"$err" || fail "closed standard input: no clear error ($err)"

if [ -w /dev/full ]; then
    status=0
    printf 'active\nactive\n' | timeout 20 "$program" --script - >/dev/full 2>/dev/null || status=$?
    [ "$status" -eq 3 ] || fail "unwritable standard output: exit status $status, expected 3"
fi

# A reader that goes away: a failed write (3), not a silent death by SIGPIPE (141).
status=$( (printf 'active\nactive\nactive\n'; sleep 1; printf 'active\n') | timeout 20 "$program" --script - 2>/dev/null |
    head -c 0
    echo "${PIPESTATUS[1]}")
[ "$status" -eq 3 ] || fail "output closed by its reader: exit status $status, expected 3"

# A script that cannot be read, said before anything runs (status 2), its name
# masked and cut.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for case in "$dir/none:no existeix" "$dir:és una carpeta" "/dev/zero:no és un fitxer" ":necessita el nom d'un fitxer" \
    "$(printf '%s/a\033[2Jb\nc' "$dir"):a?[2Jb?c" "$dir/$(printf 'x%.0s' {1..300}):…"; do
    status=0
    err=$(timeout 20 "$program" --script "${case%:*}" 2>&1 >/dev/null) || status=$?
    [ "$status" -eq 2 ] || fail "script '${case%:*}': exit status $status, expected 2"
    grep -qF -- "${case##*:}" <<<"$err" || fail "script '${case%:*}': $err"
    [ "${#err}" -lt 400 ] || fail "script '${case%:*}': an echo of ${#err} characters"
    grep -q $'\033' <<<"$err" && fail "script '${case%:*}': a terminal escape echoed"
done

# The same kinds refused by name and as standard input; the null device is an
# empty script.
status=0
err=$(timeout 20 "$program" --script - </dev/zero 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "standard input from /dev/zero: exit status $status, expected 2"
grep -q "no és un fitxer" <<<"$err" || fail "standard input from /dev/zero: $err"
timeout 20 "$program" --script - </dev/null >/dev/null 2>&1 || fail "an empty script from /dev/null ended with $?"

# Fifty megabytes without a line break: read in bounded memory, refused as one
# long line, and the next line runs. The peak is measured against a short script's,
# both waiting on their input when it is read (ASan's quarantine kept small).
peak() {
    local out=$dir/peak.out in=$dir/peak.in pid hwm=
    rm -f "$in"
    mkfifo "$in"
    ASAN_OPTIONS=quarantine_size_mb=8 "$program" --script - <"$in" >"$out" &
    pid=$!
    exec 3>"$in"
    "$@" >&3
    printf '\nactive\n' >&3
    for _ in $(seq 600); do
        grep -q '"active"' "$out" && break
        sleep 0.1
    done
    hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null)
    exec 3>&-
    wait "$pid"
    grep -q '"active"' "$out" || fail "the line after $*: $(head -c 300 "$out")"
    echo "${hwm:-0}"
}
short=$(peak true)
[ -n "${VERBOSE:-}" ] && echo "peak: short $short KB" >&2
long=$(peak head -c 50000000 /dev/zero)
[ -n "${VERBOSE:-}" ] && echo "peak: long $long KB" >&2
grep -q 'longer than' "$dir/peak.out" || fail "fifty megabytes on one line: $(head -c 300 "$dir/peak.out")"
[ "$short" -gt 0 ] && [ "$long" -gt 0 ] || fail "no peak measured ($short, $long)"
[ $((long - short)) -lt 65536 ] || fail "fifty megabytes on one line took $(((long - short) / 1024)) MB more than a short script"

# A full disk and a read-only one, where the system lets us make them (root, in a
# mount namespace of our own): why, in the program's words, and nothing left.
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
    mkdir -p "$dir/disk"
    out=$(unshare -m sh -c 'mount -t tmpfs -o size=12k tmpfs "$1" && printf "save %s/a.png\n" "$1" | "$2" --script -;
        mount -o remount,ro "$1" && printf "save %s/b.png\n" "$1" | "$2" --script -; ls -A "$1"' sh "$dir/disk" "$program" 2>&1)
    grep -q "a.png': no queda espai al disc" <<<"$out" || fail "a full disk: $out"
    grep -q "b.png': el disc només es pot llegir" <<<"$out" || fail "a read-only disk: $out"
    grep -q "png$" <<<"$out" && fail "a failed save left a file: $out"
fi

status=0
out=$(printf 'active\n' | timeout 20 "$program" --script -) || status=$?
[ "$status" -eq 0 ] || fail "a good script: exit status $status"
grep -q '"active":"frmOnesPrincipal"' <<<"$out" || fail "a good script: $out"
echo "script mode: closed input, unwritable output and a good script as expected"
