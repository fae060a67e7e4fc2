#!/bin/sh
# Generates customer archives of 100 000 and 1 000 000 records and runs the
# search, list, export, list-memory and list-print benchmarks on each; every
# figure is given beside `cat FILE > /dev/null` (or dd for the export)
# measured in the same run.
#   bench/records/run.sh <bin folder> [work folder] [counts...]
# The 1 000 000-record archive takes 3.4 GB (and its export 1.5 GB more): the
# script checks the free space first and deletes what it generated at the end
# unless KEEP=1.
set -eu
bin=${1:?usage: run.sh <bin folder> [work folder] [counts...]}
work=${2:-${TMPDIR:-/tmp}/quorvane-bench}
shift $(( $# < 2 ? $# : 2 ))
counts=${*:-100000 1000000}
for n in $counts; do
  dir="$work/$n"
  mkdir -p "$dir"
  made=0
  if [ ! -s "$dir/Clienti.pro" ]; then
    need_kb=$(( n * 3372 / 1024 * 3 / 2 + 1048576 ))
    free_kb=$(df -Pk "$dir" | awk 'NR==2 {print $4}')
    if [ "$free_kb" -lt "$need_kb" ]; then
      echo "skipping $n records: $((free_kb / 1024)) MB free, $((need_kb / 1024)) MB needed" >&2
      continue
    fi
    "$bin/generate_clienti" "$dir/Clienti.pro" "$n"
    made=1
  fi
  echo "== $n records"
  "$bin/bench_records" "$dir/Clienti.pro" || true
  "$bin/bench_reports" "$dir/Clienti.pro" || true
  "$bin/bench_listmem" "$dir/Clienti.pro" || true
  "$bin/bench_listprint" "$dir/Clienti.pro" || true
  if [ "$made" = 1 ] && [ "${KEEP:-0}" != 1 ]; then
    rm -f "$dir/Clienti.pro" "$dir/Clienti.xls"
    rmdir "$dir" 2>/dev/null || true
  fi
done
