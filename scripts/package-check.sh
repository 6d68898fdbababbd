#!/bin/sh
# Builds the Debian package, installs it with apt into a fresh Debian 12 root
# (made by mmdebstrap from this machine's own apt sources, so apt has to find
# every declared dependency by itself), starts the game there under Xvfb and
# saves a screenshot of its window.
#
# Usage: package-check.sh [--host] [out.png]
#   --host  install the package into this system instead (apt-get install
#           ./orvalle-game.deb) and start it here; for machines where a root
#           cannot be made.
# Needs root (chroot and mounts), ImageMagick's import and xdotool here;
# mmdebstrap is installed with apt when missing.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
host=no
if [ "${1:-}" = --host ]; then host=yes; shift; fi
build=${ORVALLE_PACKAGE_BUILD:-$root/build-package}
out=${1:-$build/package-screenshot.png}
work=$build/package-check
display=:91

if [ "$(id -u)" -ne 0 ]; then
    echo "package-check: needs root" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive

echo "package-check: building the package"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVALLE_BUILD_TESTS=OFF -DORVALLE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target orvalle-game -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
rm -rf "$work"
mkdir -p "$work/deb"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null
deb=$(ls "$work"/deb/orvalle-game_*.deb)
echo "package-check: $deb"
dpkg-deb --field "$deb" Package Version Depends

# Waits for the game's window on the display, checks the game is still
# running, and saves the window. $1 is the game's process id.
screenshot() {
    window=$(DISPLAY=$display timeout 20 xdotool search --sync --name '^OrvalleGame$' | head -n 1) || true
    if [ -z "$window" ] || ! kill -0 "$1" 2>/dev/null; then
        echo "package-check: the game shows no window" >&2
        return 1
    fi
    sleep 1
    DISPLAY=$display import -window "$window" "$out"
    echo "package-check: screenshot $out"
}

if [ "$host" = yes ]; then
    echo "package-check: installing into this system"
    apt-get install -y -qq "$deb" >/dev/null
    dpkg -s orvalle-game | grep -E '^(Status|Version):'
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
    (cd "$work" && DISPLAY=$display exec /usr/bin/orvalle-game) &
    game=$!
    status=0
    screenshot "$game" || status=1
    kill "$game" "$xvfb" 2>/dev/null || true
    wait "$game" "$xvfb" 2>/dev/null || true
    exit $status
fi

if ! command -v mmdebstrap >/dev/null 2>&1; then
    apt-get install -y -qq --no-install-recommends mmdebstrap >/dev/null
fi

# This machine's apt sources, whatever their format.
sources=""
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sources="$sources $f"
done

chroot_dir=$work/root
echo "package-check: making a fresh Debian 12 root in $chroot_dir"
# shellcheck disable=SC2086
mmdebstrap --quiet --variant=apt --include=xvfb,xauth bookworm "$chroot_dir" $sources
cp "$deb" "$chroot_dir/root/orvalle-game.deb"
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"

# The mounts live in a mount namespace of their own and go away with it.
export chroot_dir display out
unshare --mount --propagation private sh -eu -c '
    mount --rbind /dev "$chroot_dir/dev"
    mount -t proc proc "$chroot_dir/proc"
    mount -t sysfs sys "$chroot_dir/sys"
    mount -t tmpfs tmp "$chroot_dir/tmp"

    echo "package-check: apt-get install ./orvalle-game.deb in the root"
    chroot "$chroot_dir" apt-get update -qq
    chroot "$chroot_dir" sh -c "cd /root && apt-get install -y -qq --no-install-recommends ./orvalle-game.deb" >/dev/null
    chroot "$chroot_dir" dpkg -s orvalle-game | grep -E "^(Status|Version):"

    chroot "$chroot_dir" Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 1
    chroot "$chroot_dir" env -i HOME=/root PATH=/usr/bin:/bin DISPLAY="$display" XDG_RUNTIME_DIR=/tmp/runtime \
        LANG=C.UTF-8 sh -c "mkdir -p -m 700 /tmp/runtime && cd /root && exec orvalle-game" &
    game=$!
    status=0
    window=$(DISPLAY=$display timeout 20 xdotool search --sync --name "^OrvalleGame\$" | head -n 1) || true
    if [ -z "$window" ] || ! kill -0 "$game" 2>/dev/null; then
        echo "package-check: the game shows no window" >&2
        status=1
    else
        sleep 1
        DISPLAY=$display import -window "$window" "$out"
        echo "package-check: screenshot $out"
    fi
    kill "$game" "$xvfb" 2>/dev/null || true
    wait "$game" "$xvfb" 2>/dev/null || true
    exit $status
'
