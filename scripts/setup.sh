#!/bin/sh
# Installs what building, testing and running the game need on Debian 12.
# Safe to run again: packages already present are left alone.
set -eu

PACKAGES="g++ make cmake pkgconf libgtest-dev libbenchmark-dev qt6-base-dev
qt6-base-private-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
qt6-charts-dev qt6-multimedia-dev qt6-websockets-dev libqrencode-dev libqt6opengl6-dev libqt6sql6-sqlite libjpeg62-turbo-dev libturbojpeg0-dev
libxkbcommon-dev fonts-ipafont-gothic fontconfig xvfb xauth x11-utils imagemagick xdotool
desktop-file-utils appstream clang-14 libclang-rt-14-dev chromium nodejs"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $p"
    fi
done
# npm comes with some builds of nodejs; Debian's own is a package of its own.
command -v npm >/dev/null 2>&1 || missing="$missing npm"
if [ -n "$missing" ]; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
            echo "setup: need root or sudo to install:$missing" >&2; exit 1
        fi
    fi
    echo "setup: installing$missing"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

# The browser tests' one npm package (playwright-core, which downloads no
# browser: the tests drive Debian's chromium), exactly as the lockfile says.
browser="$(cd "$(dirname "$0")/.." && pwd)/tests/browser"
if [ ! -f "$browser/node_modules/.package-lock.json" ] ||
   ! cmp -s "$browser/package-lock.json" "$browser/node_modules/.package-lock.json.installed"; then
    echo "setup: npm ci in tests/browser"
    (cd "$browser" && npm ci --no-audit --no-fund --loglevel=error >/dev/null &&
        cp package-lock.json node_modules/.package-lock.json.installed)
fi
