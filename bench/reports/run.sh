#!/bin/sh
# Generates the 100 000-customer archive (once, with the records generator)
# and runs the export benchmarks on it.
#   bench/reports/run.sh <folder with generate_clienti and bench_reports> [work folder]
set -eu
bin=${1:?usage: run.sh <bin folder> [work folder]}
work=${2:-${TMPDIR:-/tmp}/quorvane-bench}
mkdir -p "$work"
if [ ! -s "$work/Clienti.pro" ]; then
  "$bin/generate_clienti" "$work/Clienti.pro" 100000
fi
"$bin/bench_reports" "$work/Clienti.pro"
