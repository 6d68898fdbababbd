#!/bin/sh
# Records one spin as a strip of six screenshots in one PNG, left to right:
# starts the game under Xvfb, presses スタート, and grabs the window in the
# middle of each 500 ms tick, from the first tick to the result.
# Usage: record-spin.sh [out.png] [build-dir]
# Without a build directory it builds build/ as build.sh does.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/spin.png}
build=${2:-}
if [ -z "$build" ]; then
    sh "$root/scripts/build.sh" --target orvalle-game
    build=$root/build
else
    cmake --build "$build" --target orvalle-game >/dev/null
fi

tmp=$(mktemp -d)
game=
xvfb=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT INT TERM

# A free display number, chosen by Xvfb itself.
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$tmp/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
done
[ -s "$tmp/display" ] || { echo "record-spin: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(cat "$tmp/display")
export DISPLAY
mkdir -m 700 "$tmp/runtime"

XDG_RUNTIME_DIR=$tmp/runtime "$build/orvalle-game" &
game=$!
window=$(xdotool search --sync --name '^OrvalleGame$' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 1

now_ms() { echo $(($(date +%s%N) / 1000000)); }
sleep_until() {
    left=$(($1 - $(now_ms)))
    if [ "$left" -gt 0 ]; then
        sleep "$(printf '%d.%03d' $((left / 1000)) $((left % 1000)))"
    fi
}

# The wheel kind selector holds the focus at start and スタート follows it
# in tab order; the space bar presses it.
xdotool key Tab
sleep 0.3
started=$(now_ms)
xdotool key space
for k in 0 1 2 3 4 5; do
    sleep_until $((started + 500 * (k + 1) + 250))
    import -window "$window" "$tmp/tick$k.png"
done

convert "$tmp"/tick0.png "$tmp"/tick1.png "$tmp"/tick2.png "$tmp"/tick3.png \
    "$tmp"/tick4.png "$tmp"/tick5.png -bordercolor '#808080' -border 2 +append +repage "$out"
echo "spin strip: $out"
