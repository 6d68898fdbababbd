#!/bin/sh
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each (or
# only those named) for the given seconds (default 60) from its committed
# seed corpus in tests/fuzz/corpus/<target>. Fails at the first crash, leak, undefined
# behaviour or wrong answer; the input that did it is kept in
# build-fuzz/artifacts/<target>/ and the run prints how to replay it.
#   sh scripts/fuzz.sh [seconds [target...]]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
case $seconds in
    ''|*[!0-9]*) echo "fuzz: seconds must be a whole number, not '$seconds'" >&2; exit 2 ;;
esac
sh "$root/scripts/setup.sh"

build="$root/build-fuzz"
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
# shellcheck disable=SC2086
cmake -S "$root/tests/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER=clang++-14 $launcher >/dev/null
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" -j"$jobs"

export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
targets=${*:-$(cd "$root/tests/fuzz/corpus" && ls)}
status=0
for target in $targets; do
    seeds="$root/tests/fuzz/corpus/$target"
    if [ ! -x "$build/fuzz_$target" ]; then
        echo "fuzz: no target '$target'" >&2; exit 2
    fi
    # New inputs go to a scratch corpus; the committed seeds stay as they are.
    corpus="$build/corpus/$target"
    artifacts="$build/artifacts/$target/"
    mkdir -p "$corpus" "$artifacts"
    log="$build/$target.log"
    echo "fuzz: $target for ${seconds}s"
    if "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts" \
        "$corpus" "$seeds" >"$log" 2>&1; then
        # The last status line has the figures: executions, coverage, speed.
        grep -E '^#[0-9]+' "$log" | tail -n 1
        grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log"
    else
        status=1
        tail -n 60 "$log" >&2
        echo "fuzz: $target FAILED; replay with: $build/fuzz_$target $artifacts<file>" >&2
    fi
done
exit $status
