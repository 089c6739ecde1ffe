#!/usr/bin/env bash
# Checks what each folder of src/ includes against the layers: core <- render <-
# kit <- shell <- modules, automation <- app. A library's calls up the layers
# already fail to link; this catches what a header alone would bring (an inline
# call, a type), and keeps core and the models on Qt Core.
#   check_layers.sh SRC_DIR QTCORE_INCLUDE_DIR
set -euo pipefail
src=$1
qtcore=$2
status=0

# The folders each folder may include from, besides its own.
declare -A allowed=(
    [core]=""
    [render]="core"
    [kit]="core render"
    [shell]="core render kit"
    [automation]="core render kit shell"
    [module1]="core render kit shell"
    [module2]="core render kit shell"
    [module3]="core render kit shell"
    [module4]="core render kit shell"
    [app]="core render kit shell automation module1 module2 module3 module4"
)

fail() {
    echo "$1" >&2
    status=1
}

# Qt headers that are not Qt Core's.
qt_beyond_core() {
    grep -ho '^#include <Q[A-Za-z]*>' "$@" | sed 's/#include <\(.*\)>/\1/' | sort -u | while read -r header; do
        [ -e "$qtcore/$header" ] || echo "$header"
    done
}

for dir in "$src"/*/; do
    folder=$(basename "$dir")
    [ -n "${allowed[$folder]+x}" ] || { fail "$folder: a folder of src/ with no place in the layers"; continue; }
    for file in "$dir"*.h "$dir"*.cpp; do
        [ -e "$file" ] || continue
        while read -r included; do
            case "$included" in
            */*) ;;
            *) continue ;; # its own folder
            esac
            target=${included%%/*}
            [ "$target" = "$folder" ] && continue
            [[ " ${allowed[$folder]} " == *" $target "* ]] ||
                fail "${file#"$src"/} includes $included: $folder may not use $target"
        done < <(sed -n 's/^#include "\(.*\)"/\1/p' "$file")
    done
done

# Core and the models: Qt Core only, and the models nothing of ours but core.
core_files=("$src"/core/*.h "$src"/core/*.cpp)
model_files=()
for m in "$src"/module*/; do
    model_files+=("$m"*Model.h "$m"*Model.cpp "$m"InfoTexts.h "$m"InfoTexts.cpp)
done
for header in $(qt_beyond_core "${core_files[@]}" "${model_files[@]}"); do
    fail "core or a model includes <$header>, which is not Qt Core"
done
for file in "${model_files[@]}"; do
    while read -r included; do
        case "$included" in
        core/* | *Model.h | InfoTexts.h) ;;
        *) fail "${file#"$src"/} includes $included: a model uses core alone" ;;
        esac
    done < <(sed -n 's/^#include "\(.*\)"/\1/p' "$file")
done

[ $status -eq 0 ] && echo "layers: every include goes down"
exit $status
