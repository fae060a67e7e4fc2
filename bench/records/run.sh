#!/bin/sh
# Generates the 100 000-customer archive (once) and runs the record benchmarks.
#   bench/records/run.sh <folder with generate_clienti and bench_records> [work folder]
set -eu
bin=${1:?usage: run.sh <bin folder> [work folder]}
work=${2:-${TMPDIR:-/tmp}/quorvane-bench}
mkdir -p "$work"
if [ ! -s "$work/Clienti.pro" ]; then
  "$bin/generate_clienti" "$work/Clienti.pro" 100000
fi
"$bin/bench_records" "$work/Clienti.pro"
