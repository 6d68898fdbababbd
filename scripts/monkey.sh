#!/bin/sh
# Plays the monkey over the whole window: random user events, each one
# checked. Needs a build (scripts/build.sh).
#   sh scripts/monkey.sh [events] [seed]      default 20000 events, seed 1
# A failure prints the seed and the event number that replay it; add
# ORVALLE_MONKEY_LOG=1 to see every event.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$root/build/tests/xdg-runtime"
export ORVALLE_MONKEY_EVENTS="${1:-20000}"
export ORVALLE_MONKEY_SEED="${2:-1}"
exec "$root/build/tests/orvalle_monkey" --gtest_filter='Monkey.Run'
