#!/bin/sh
# Instructions per player action, counted by callgrind: a measure that
# other work on a shared machine does not blur.
#   sh scripts/bench-instructions.sh [bench binary] [runs per action]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
bench=${1:-$root/build/bench/orvalle_actions_bench}
runs=${2:-20}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$root/build/tests/xdg-runtime"
for action in chip confirm settlement tick start member wheel newgame; do
    valgrind --tool=callgrind --callgrind-out-file="$out/$action" --collect-atstart=no \
        --toggle-collect='*measuredRuns*' "$bench" --count "$action" "$runs" >/dev/null 2>&1
    total=$(sed -n 's/^summary: //p' "$out/$action")
    printf '%-11s %12d instructions per action\n' "$action" $((total / runs))
done
