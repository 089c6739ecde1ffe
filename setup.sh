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

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev fonts-dejavu-core)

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

cmake --preset default -DSINUET_BUILD_TESTS=ON >/dev/null
cmake --build --preset default

if [ "$mode" = run ]; then
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "Sinuet is built (build/default/sinuet) but cannot start: this machine has no graphical display (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
        exit 1
    fi
    exec ./build/default/sinuet
fi

export QT_QPA_PLATFORM=offscreen
ctest --preset default --output-on-failure -j "$(nproc)"
