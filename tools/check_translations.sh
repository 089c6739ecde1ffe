#!/usr/bin/env bash
# Checks that the translations hold every text of the sources, each one finished,
# and none that the sources no longer have: lupdate run on copies of them must
# change nothing.
#   check_translations.sh SOURCE_DIR LUPDATE OPTIONS...
set -euo pipefail
source_dir=$1
lupdate=$2
shift 2
cd "$source_dir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mapfile -t sources < <(find src -name '*.cpp' -o -name '*.h' | sort)
failed=0
for ts in translations/sinuet_*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" "$@" "${sources[@]}" -ts "$copy" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
    if ! diff -u "$ts" "$copy" >"$work/diff"; then
        head -n 60 "$work/diff" >&2
        echo "$ts is not up to date with the sources: run cmake --build --preset default --target update_translations, then translate what it adds" >&2
        failed=1
    fi
    unfinished=$(grep -c 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts" || true)
    if [ "$unfinished" -ne 0 ]; then
        grep -B2 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts" | head -n 30 >&2
        echo "$ts: $unfinished texts unfinished or stale" >&2
        failed=1
    fi
    # Lupdate warns of texts it cannot read (a translation call with no literal).
    if grep -q -i 'warning\|error' "$work/log"; then
        cat "$work/log" >&2
        failed=1
    fi
    [ "$failed" -eq 0 ] && echo "$ts: $(grep -c '<message>' "$ts") texts, every one translated"
done
exit "$failed"
