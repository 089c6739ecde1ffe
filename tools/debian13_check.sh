#!/usr/bin/env bash
# Runs the README's test command on a fresh Debian 13 (trixie), as a newcomer there
# would: builds a root filesystem with debootstrap from the Debian package registry,
# copies a clean checkout of HEAD into it and runs `bash setup.sh test` inside, the
# package installed and started at the end as on CI.
#   tools/debian13_check.sh [ROOT]        (ROOT: /var/tmp/sinuet-debian13 by default)
# Needs root (debootstrap, chroot, mounts in a private namespace) and debootstrap.
# SINUET_DEBIAN_MIRROR chooses another mirror; the root is made afresh each time.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
root=${1:-/var/tmp/sinuet-debian13}
mirror=${SINUET_DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=SINUET_DEBIAN_MIRROR "$0" "$@"
fi
command -v debootstrap >/dev/null || {
    echo "debootstrap is missing: apt-get install debootstrap" >&2
    exit 1
}
case "$root" in
/ | "") echo "refusing to use $root as the root" >&2 && exit 1 ;;
esac

started=$SECONDS
# Leftover mounts of an interrupted run go first, so that removing the old root
# never reaches into the machine's own /dev or /proc.
for m in dev/pts dev proc sys; do
    mountpoint -q "$root/$m" 2>/dev/null && umount -l "$root/$m"
done
rm -rf --one-file-system "$root"
echo "== debootstrap trixie into $root"
debootstrap --variant=minbase trixie "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
    tail -n 20 "$root.debootstrap.log" >&2
    exit 1
}
cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "== a clean checkout of $(git -C "$repo" rev-parse --short HEAD)"
mkdir -p "$root/src"
git -C "$repo" archive --format=tar --prefix=sinuet/ HEAD | tar -x -C "$root/src"

echo "== bash setup.sh test, inside"
# A private mount namespace: the mounts go away with it, whatever happens.
status=0
unshare --mount --propagation private bash -c '
    set -e
    root=$1
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 CI=true \
        bash -c "cd /src/sinuet && bash setup.sh test"
' _ "$root" || status=$?

elapsed=$((SECONDS - started))
grep -h '^VERSION=' "$root/etc/os-release" || true
printf 'Debian 13 check: %s in %d min %02d s\n' "$([ $status -eq 0 ] && echo passed || echo FAILED)" \
    $((elapsed / 60)) $((elapsed % 60))
exit $status
