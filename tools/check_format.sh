#!/usr/bin/env bash
# Checks that every C++ file of the project follows .clang-format (clang-format 19,
# offered by Debian 12 and 13 alike: another version may lay out the same code differently).
#   check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
format=$(command -v clang-format-19 || true)
if [ -z "$format" ]; then
    echo "clang-format-19 is missing: bash setup.sh test installs it" >&2
    exit 1
fi
mapfile -t files < <(find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | sort)
if ! "$format" --style=file --dry-run --Werror "${files[@]}"; then
    echo "Not formatted as .clang-format says: run clang-format-19 -i on the files above." >&2
    exit 1
fi
echo "format: ${#files[@]} files as .clang-format says"
