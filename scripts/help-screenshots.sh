#!/bin/sh
# Takes the guide's pictures again from the running table and writes them
# into help/images; look at them and commit what changed. Needs Xvfb and
# ImageMagick (scripts/setup.sh installs both).
# Usage: help-screenshots.sh            (a free display through xvfb-run)
#        ORVALLE_XVFB_DISPLAY=:N help-screenshots.sh   (Xvfb on display :N)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
sh "$root/scripts/build.sh" --target orvalle-help-shots
shots="$root/build/help/orvalle-help-shots"
out="$root/help/images"
runtime="$root/build/tests/xdg-runtime"
mkdir -p "$runtime" && chmod 700 "$runtime"
# Every picture from the Japanese table; the ones with captions again from
# the English table for the English pages.
take() {
    if [ -n "${ORVALLE_XVFB_DISPLAY:-}" ]; then
        DISPLAY=$ORVALLE_XVFB_DISPLAY XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb "$shots" "$@"
    else
        XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$shots" "$@"
    fi
}
if [ -n "${ORVALLE_XVFB_DISPLAY:-}" ]; then
    Xvfb "$ORVALLE_XVFB_DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    sleep 1
fi
take "$out" ja
take "$out/en" en
# A palette of 256 colours keeps the pictures sharp at a fraction of the size.
for picture in "$out"/*.png "$out"/en/*.png; do
    convert "$picture" -colors 256 -define png:compression-level=9 -strip "$picture"
done
ls -l "$out" "$out/en"
