#!/bin/sh
# Runs the sales benchmarks over a generated year of 1 000 000 sales (1.5 GB):
# checks the free space first and deletes the year at the end unless KEEP=1.
#   bench/sales/run.sh <folder with bench_sales> [work folder] [records]
set -eu
bin=${1:?usage: run.sh <bin folder> [work folder] [records]}
work=${2:-${TMPDIR:-/tmp}/quorvane-sales-bench}
n=${3:-1000000}
mkdir -p "$work"
if [ ! -s "$work/2024.ven" ]; then
  need_kb=$(( n * 1517 / 1024 + 1048576 ))
  free_kb=$(df -Pk "$work" | awk 'NR==2 {print $4}')
  if [ "$free_kb" -lt "$need_kb" ]; then
    echo "not enough room: $((free_kb / 1024)) MB free, $((need_kb / 1024)) MB needed" >&2
    exit 1
  fi
fi
status=0
"$bin/bench_sales" "$work" "$n" || status=$?
if [ "${KEEP:-0}" != 1 ]; then
  rm -f "$work/2024.ven"
  rmdir "$work" 2>/dev/null || true
fi
exit $status
