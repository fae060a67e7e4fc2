#!/usr/bin/env bash
# Start-up time: process start to the login window shown (its first exposure
# handled, paint included), against a reference that does the same
# unavoidable work: a Qt program showing one window with one text label, which
# starts the font system as every window with text does. A bare window is
# measured too, for information. Each round runs the three programs in a
# rotating order; the figures are medians.
# Target: the login within 1.2 times the one-label window.
# Usage: bash bench/startup/startup.sh [runs]   (default 31)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${QV_BENCH_BUILD_DIR:-$here/build-bench}"
runs="${1:-31}"
limit=1.20
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_BENCH=ON -DQV_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target bench_startup_login bench_startup_minimal bench_startup_label >/dev/null
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"; fi
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

programs=(bench_startup_label bench_startup_login bench_startup_minimal)
one() { QV_BENCH_T0="$(date +%s%N)" "$build/bin/$1" 2>/dev/null; }
median() { sort -n | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else printf "%.3f\n", (a[NR/2]+a[NR/2+1])/2}'; }

for p in "${programs[@]}"; do one "$p" >/dev/null; done  # warm the caches
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
declare -A times
for ((i = 0; i < runs; i++)); do
  for ((k = 0; k < ${#programs[@]}; k++)); do
    p="${programs[$(((i + k) % ${#programs[@]}))]}"
    times[$p]+="$(one "$p") "
  done
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"
med() { printf '%s\n' ${times[$1]} | median; }
t="$(med bench_startup_label)"
l="$(med bench_startup_login)"
m="$(med bench_startup_minimal)"
echo "platform: ${QT_QPA_PLATFORM:-default}, runs: $runs"
echo "one-label window shown: median $t ms (the reference: font system start-up included)"
echo "Quorvane login shown:   median $l ms"
echo "bare Qt window shown:   median $m ms (for information)"
awk -v l="$l" -v t="$t" -v lim="$limit" 'BEGIN { r = l / t; printf "ratio login / one-label window: %.2f (limit %.2f) %s\n", r, lim, (r <= lim ? "PASS" : "OVER") }'
