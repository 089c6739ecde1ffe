#!/usr/bin/env bash
# The script mode as a process: a closed standard input, an unwritable standard
# output, and the ordinary case, each with its exit status.
set -u
program=$1
fail() { echo "FAILED: $*" >&2; exit 1; }

status=0
err=$(timeout 20 "$program" --script - <&- 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "closed standard input: exit status $status, expected 2"
grep -q "standard input" <<<"$err" || fail "closed standard input: no clear error ($err)"

if [ -w /dev/full ]; then
    status=0
    printf 'active\nactive\n' | timeout 20 "$program" --script - >/dev/full 2>/dev/null || status=$?
    [ "$status" -eq 3 ] || fail "unwritable standard output: exit status $status, expected 3"
fi

status=0
out=$(printf 'active\n' | timeout 20 "$program" --script -) || status=$?
[ "$status" -eq 0 ] || fail "a good script: exit status $status"
grep -q '"active":"frmOnesPrincipal"' <<<"$out" || fail "a good script: $out"
echo "script mode: closed input, unwritable output and a good script as expected"
