#!/usr/bin/env bash
# Sets Sinuet up on a Debian 12 machine: installs the Debian packages that are
# missing, configures and builds, then either starts the program (run) or runs the
# whole test suite headless (test).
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

packages=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libgtest-dev
    fonts-dejavu-core)
# The tests also build the sanitizer and fuzzing builds, and check the package. The
# fuzzing compiler and its sanitizer runtime are the version the fuzz preset names.
clang_version=$(sed -n 's/.*"CMAKE_CXX_COMPILER": "clang++-\([0-9]*\)".*/\1/p' CMakePresets.json)
if [ "$mode" = test ]; then
    packages+=(libbenchmark-dev "clang-$clang_version" "libclang-rt-$clang_version-dev" "clang-format-$clang_version"
        dpkg-dev file appstream lintian desktop-file-utils)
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

bench=OFF
werror=OFF
# The benchmarks are built (not run) with the tests, and the tests' builds treat
# every warning as an error.
[ "$mode" = test ] && bench=ON && werror=ON
cmake --preset default -DSINUET_BUILD_TESTS=ON -DSINUET_BUILD_BENCH=$bench -DSINUET_WERROR=$werror >/dev/null
cmake --build --preset default

if [ "$mode" = run ]; then
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "Sinuet is built (build/default/sinuet) but cannot start: this machine has no graphical display (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
        exit 1
    fi
    exec ./build/default/sinuet
fi

export QT_QPA_PLATFORM=offscreen
echo "== Tests"
ctest --preset default --output-on-failure -j "$(nproc)"

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, the
# random-input driver with a larger budget.
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan -DSINUET_BUILD_TESTS=ON -DSINUET_DRIVER_EVENTS=20000 -DSINUET_WERROR=ON >/dev/null
cmake --build --preset asan
ctest --preset asan --output-on-failure -j "$(nproc)"

# Each fuzz target for a bounded time, from its seed corpus.
echo "== Fuzzing"
cmake --preset fuzz -DSINUET_WERROR=ON >/dev/null
cmake --build --preset fuzz
fuzz_seconds=${SINUET_FUZZ_SECONDS:-30}
for source in fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    target=${name#fuzz_}
    work=$(mktemp -d)
    cp fuzz/corpus/$target/* "$work"/
    # The script target runs the windows: the system libraries they load keep
    # memory of their own until the end, which is no leak of ours.
    if ! LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0" QT_QPA_PLATFORM=offscreen \
        ./build/fuzz/fuzz/fuzz_$target -max_total_time="$fuzz_seconds" -print_final_stats=1 \
        -artifact_prefix="$work/" "$work" >"$work/log" 2>&1; then
        tail -n 40 "$work/log" >&2
        echo "fuzz_$target failed: its input is in $work" >&2
        exit 1
    fi
    echo "fuzz_$target: $(grep -o 'number_of_executed_units: [0-9]*' "$work/log" | tail -n 1) executions, no fault"
    rm -rf "$work"
done

# The installable package: desktop entry, icons, AppStream data, a .deb, each as
# its checker wants it. Lintian may name the maintainer's placeholder address
# (in the control file and the changelog) and nothing else.
appstreamcli validate --no-net data/cat.sinuet.Sinuet.metainfo.xml
desktop_report=$(desktop-file-validate data/sinuet.desktop 2>&1)
if [ -n "$desktop_report" ]; then
    echo "$desktop_report" >&2
    exit 1
fi
(cd build/default && cpack -G DEB >/dev/null)
package=$(ls build/default/sinuet_*.deb)
echo "Package: $package"
lintian --fail-on error,warning --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog "$package" 2> >(grep -v 'root privileges' >&2)

# On CI (or when asked), install the package and start the installed program.
if [ "${CI:-}" = true ] || [ "${SINUET_INSTALL_TEST:-}" = 1 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$(ls build/default/sinuet_*.deb)" >/dev/null
    answer=$(printf 'active\nget cmd(1)\n' | /usr/bin/sinuet --script -)
    echo "$answer"
    grep -q '"active":"frmOnesPrincipal"' <<<"$answer" || { echo "the installed program did not show its main menu" >&2; exit 1; }
fi
