#!/bin/sh
# Plays the monkey over the whole window: random user events, each one
# checked. Needs a build (scripts/build.sh).
#   sh scripts/monkey.sh [events] [seed] [off|on|both]
# default 20000 events, seed 1, a run with the casino flow off and one with
# it on. A failure prints the seed and the event number that replay it; add
# ORVALLE_MONKEY_LOG=1 to see every event.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$root/build/tests/xdg-runtime"
export ORVALLE_MONKEY_EVENTS="${1:-20000}"
export ORVALLE_MONKEY_SEED="${2:-1}"
case "${3:-both}" in
    off) runs='Monkey.Run' ;;
    on) runs='Monkey.RunCasinoFlow' ;;
    both) runs='Monkey.Run:Monkey.RunCasinoFlow' ;;
    *) echo "monkey.sh: the third argument is off, on or both" >&2; exit 2 ;;
esac
exec "$root/build/tests/orvalle_monkey" --gtest_filter="$runs"
