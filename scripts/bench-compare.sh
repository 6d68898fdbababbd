#!/bin/sh
# Runs two builds of one Google Benchmark program side by side: each in
# turn, `rounds` times, so that both meet the same load on the machine, and
# prints each benchmark's median CPU time in both and their ratio
# (TIME=real for the time on the wall, waits for the disk included).
#   scripts/bench-compare.sh BEFORE AFTER [rounds] [filter]
set -eu
before=$1
after=$2
rounds=${3:-7}
filter=${4:-.}
# The columns of Google Benchmark's CSV: name, iterations, real_time, cpu_time, time_unit.
col=4
[ "${TIME:-cpu}" = real ] && col=3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
i=0
while [ "$i" -lt "$rounds" ]; do
    for side in before after; do
        eval bin=\$$side
        "$bin" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null |
            awk -F, -v side="$side" -v col="$col" '$1 ~ /^"/ && $1 !~ /^"name/ { gsub(/"/, "", $1); print side, $1, $col, $5 }' >>"$out/runs"
    done
    i=$((i + 1))
done
# Median of each benchmark on each side, then the ratio after/before.
sort -k1,1 -k2,2 -k3,3g "$out/runs" | awk '
    { key = $1 " " $2; v[key, ++n[key]] = $3; unit[$2] = $4; names[$2] = 1 }
    END {
        for (name in names) {
            for (s = 0; s < 2; ++s) {
                side = s ? "after" : "before"; key = side " " name; c = n[key]
                m[side] = c % 2 ? v[key, (c + 1) / 2] : (v[key, c / 2] + v[key, c / 2 + 1]) / 2
            }
            printf "%-40s %11.3f %-2s %11.3f %-2s %8.3f\n", name, m["before"], unit[name], m["after"], unit[name], m["after"] / m["before"]
        }
    }' | sort >"$out/table"
printf "%-40s %14s %14s %8s\n" benchmark before after ratio
cat "$out/table"
