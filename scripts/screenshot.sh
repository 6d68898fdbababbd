#!/bin/sh
# Starts the game under Xvfb and saves a screenshot of the window.
# Usage: screenshot.sh [out.png] [european]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screenshot.png}
sh "$root/scripts/build.sh" --target orvalle-game
display=:97
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$root/build/orvalle-game" &
game=$!
sleep 2
window=$(DISPLAY=$display xdotool search --sync --name '^OrvalleGame$' | head -n 1)
if [ "${2:-}" = european ]; then
    # The wheel kind selector has the focus at start: Down picks European.
    DISPLAY=$display xdotool windowfocus --sync "$window"
    DISPLAY=$display xdotool key Down
    sleep 1
fi
DISPLAY=$display import -window "$window" "$out"
echo "screenshot: $out"
