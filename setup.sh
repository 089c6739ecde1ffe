#!/usr/bin/env bash
# Sets Sinuet up on a Debian 12 or Debian 13 machine: installs the Debian packages
# that are missing, configures and builds, then either starts the program (run) or
# runs the whole test suite headless (test).
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
case "$mode" in
run | test) ;;
*)
    echo "usage: bash setup.sh run|test" >&2
    exit 2
    ;;
esac

# What both commands build with. The tests' libraries are there for `run` too: both
# configure the one build folder the same way, so that either after the other
# rebuilds nothing.
packages=(cmake ninja-build g++ ccache qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev
    libgtest-dev libbenchmark-dev fonts-dejavu-core)
# The tests also build the sanitizer build (which holds the fuzz targets) and check
# the package. Its compiler and sanitizer runtime are the version its preset names.
clang_version=$(sed -n 's/.*"CMAKE_CXX_COMPILER": "clang++-\([0-9]*\)".*/\1/p' CMakePresets.json)
if [ "$mode" = test ]; then
    packages+=("clang-$clang_version" "libclang-rt-$clang_version-dev" "clang-format-$clang_version"
        dpkg-dev file appstream lintian desktop-file-utils shared-mime-info libglib2.0-bin)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Every warning is an error: the code builds warning-free with the compilers of
# Debian 12 and Debian 13.
cmake --preset default -DSINUET_BUILD_TESTS=ON -DSINUET_BUILD_BENCH=ON -DSINUET_WERROR=ON >/dev/null

if [ "$mode" = run ]; then
    # The program alone: the tests and benchmarks wait for `test`.
    cmake --build --preset default --target sinuet
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "Sinuet is built (build/default/sinuet) but cannot start: this machine has no graphical display (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
        exit 1
    fi
    exec ./build/default/sinuet
fi

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
started=$SECONDS
phase() { printf '== %s (%d:%02d)\n' "$1" $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60)); }

# The long memory run holds one core for several minutes: it starts as soon as its
# program is built and runs beside everything else until the package checks.
phase "Build"
long_log=build/default/random_driver_long.log
cmake --build --preset default --target sinuet_random_driver
ctest --preset default -R '^random_driver_long$' --output-on-failure >"$long_log" 2>&1 &
long_run=$!
trap 'pkill -P "$long_run" 2>/dev/null; kill "$long_run" 2>/dev/null || true' EXIT
cmake --build --preset default

phase "Tests"
ctest --preset default --output-on-failure -j "$jobs" -E '^random_driver_long$'

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, the
# random-input driver with a larger budget; the same build holds the fuzz targets.
phase "Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan -DSINUET_BUILD_TESTS=ON -DSINUET_DRIVER_EVENTS=20000 -DSINUET_WERROR=ON >/dev/null
cmake --build --preset asan
ctest --preset asan --output-on-failure -j "$jobs"

# Each fuzz target for a bounded time from its seed corpus, two at a time while a
# core is free (one at a time while the long run still holds one).
phase "Fuzzing"
fuzz_seconds=${SINUET_FUZZ_SECONDS:-30}
fuzz_one() {
    local target=$1 work
    work=$(mktemp -d)
    cp fuzz/corpus/"$target"/* "$work"/
    # The lesson reader starts from the lessons shipped too.
    [ "$target" != lesson ] || cp data/lessons/*.sinuet "$work"/
    # The script target runs the windows: the system libraries they load keep
    # memory of their own until the end, which is no leak of ours. Clang 15 on
    # looks for uses of the stack after return by default, which costs the number
    # targets three quarters of their inputs a second: the tests keep that check,
    # the fuzzers spend their 30 s on inputs, as before.
    if ! ASAN_OPTIONS=detect_stack_use_after_return=0 \
        LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0" \
        ./build/asan/fuzz/fuzz_"$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 \
        -artifact_prefix="$work/" "$work" >"$work/log" 2>&1; then
        tail -n 40 "$work/log" >&2
        echo "fuzz_$target failed: its input is in $work" >&2
        return 1
    fi
    local runs
    runs=$(grep -o 'number_of_executed_units: [0-9]*' "$work/log" | tail -n 1 | grep -o '[0-9]*$')
    echo "fuzz_$target: $runs executions in ${fuzz_seconds} s ($((runs / fuzz_seconds)) a second), no fault"
    rm -rf "$work"
}
# In a subshell of their own, so that waiting for the next fuzzer never meets the
# long run.
fuzz_all() (
    failed=0
    running=0
    for source in fuzz/fuzz_*.cpp; do
        name=$(basename "$source" .cpp)
        limit=2
        { kill -0 "$long_run" 2>/dev/null || [ "$jobs" -lt 2 ]; } && limit=1
        while [ "$running" -ge "$limit" ]; do
            wait -n || failed=1
            running=$((running - 1))
        done
        fuzz_one "${name#fuzz_}" &
        running=$((running + 1))
    done
    while [ "$running" -gt 0 ]; do
        wait -n || failed=1
        running=$((running - 1))
    done
    exit "$failed"
)
fuzz_all

phase "Long memory run"
if ! wait "$long_run"; then
    cat "$long_log" >&2
    echo "the long memory run failed" >&2
    exit 1
fi
trap - EXIT
grep -E 'actions|trend|resident|Passed|Test time' "$long_log" || true

# The installable package: desktop entry, icons, AppStream data, a .deb, each as
# its checker wants it. Lintian may name the maintainer's placeholder address
# (in the control file and the changelog) and nothing else.
phase "Package"
# The project has no web page yet: AppStream 1.0 (Debian 13) warns that the data
# names none, as lintian would name the placeholder address; 0.16 (Debian 12)
# neither checks it nor knows the tag.
appstream=(--no-net)
lintian_suppressed=bogus-mail-host,bogus-mail-host-in-debian-changelog
if [[ "$(appstreamcli --version)" != *"version: 0."* ]]; then
    appstream+=(--override=url-homepage-missing=info)
fi
appstreamcli validate "${appstream[@]}" data/cat.sinuet.Sinuet.metainfo.xml
desktop_report=$(desktop-file-validate data/sinuet.desktop 2>&1)
if [ -n "$desktop_report" ]; then
    echo "$desktop_report" >&2
    exit 1
fi
(cd build/default && cpack -G DEB >/dev/null)
package=$(ls build/default/sinuet_*.deb)
echo "Package: $package"
# Lintian checks the installed tree's AppStream data as validate-tree does, with
# no way to pass it the override: the same check is made here, with it, and
# lintian's own is left out where the override is needed.
tree=$(mktemp -d)
dpkg-deb -x "$package" "$tree"
appstreamcli validate-tree "${appstream[@]}" "$tree" >/dev/null || appstreamcli validate-tree "${appstream[@]}" "$tree"
rm -rf "$tree"
if [ ${#appstream[@]} -gt 1 ]; then
    lintian_suppressed+=,appstream-metadata-validation-failed
fi
lintian --fail-on error,warning --suppress-tags "$lintian_suppressed" "$package" 2> >(grep -v 'root privileges' >&2)

# On CI (or when asked), install the package and start the installed program.
if [ "${CI:-}" = true ] || [ "${SINUET_INSTALL_TEST:-}" = 1 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$(ls build/default/sinuet_*.deb)" >/dev/null
    answer=$(printf 'active\nget cmd(1)\n' | /usr/bin/sinuet --script -)
    echo "$answer"
    grep -q '"active":"frmOnesPrincipal"' <<<"$answer" || { echo "the installed program did not show its main menu" >&2; exit 1; }
fi
phase "Done"
