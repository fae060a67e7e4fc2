#!/usr/bin/env bash
# Start-up time: process start to the login window shown, against a minimal Qt
# program that shows one empty window, measured in the same run, alternating.
# Target: the login within 1.5 times the minimal program (medians).
# Usage: bash bench/startup/startup.sh [runs]   (default 30)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${QV_BENCH_BUILD_DIR:-$here/build-bench}"
runs="${1:-30}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_BENCH=ON -DQV_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target bench_startup_login bench_startup_minimal bench_startup_label >/dev/null
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"; fi
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

one() { QV_BENCH_T0="$(date +%s%N)" "$build/bin/$1" 2>/dev/null; }
median() { sort -n | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else printf "%.3f\n", (a[NR/2]+a[NR/2+1])/2}'; }

one bench_startup_minimal >/dev/null; one bench_startup_login >/dev/null  # warm the caches
login=(); minimal=(); label=()
for _ in $(seq "$runs"); do
  minimal+=("$(one bench_startup_minimal)")
  login+=("$(one bench_startup_login)")
  label+=("$(one bench_startup_label)")
done
m="$(printf '%s\n' "${minimal[@]}" | median)"
l="$(printf '%s\n' "${login[@]}" | median)"
t="$(printf '%s\n' "${label[@]}" | median)"
echo "platform: ${QT_QPA_PLATFORM:-default}, runs: $runs"
echo "minimal Qt window shown: median $m ms"
echo "Quorvane login shown:    median $l ms"
echo "one-label window shown:  median $t ms (font system start-up included)"
awk -v l="$l" -v m="$m" 'BEGIN { r = l / m; printf "ratio: %.2f (target <= 1.50) %s\n", r, (r <= 1.5 ? "OK" : "OVER") }'
