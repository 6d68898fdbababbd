#!/bin/sh
# Installs what is missing, builds, and starts the game.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
sh "$root/scripts/build.sh" --target orvalle-game
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run: there is no display to show the game on." >&2
    echo "run: start it on a virtual one with:" >&2
    echo "       xvfb-run -a -s '-screen 0 1024x768x24' $root/build/orvalle-game" >&2
    echo "     or take a screenshot with: sh $root/scripts/screenshot.sh" >&2
    exit 1
fi
exec "$root/build/orvalle-game"
