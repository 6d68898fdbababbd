#!/bin/sh
# Builds everything with AddressSanitizer (LeakSanitizer included) and
# UndefinedBehaviorSanitizer into build-asan/ and runs the whole test suite
# there. Any report fails the run. CTest in that build sets the sanitizers'
# options and the suppressions (tests/lsan.supp) itself, so
#   ctest --test-dir build-asan -R <test>
# checks exactly the same way afterwards.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
sh "$root/scripts/setup.sh"
build="$root/build-asan"
launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVALLE_SANITIZE=address,undefined $launcher >/dev/null
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" -j"$jobs" "$@"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
