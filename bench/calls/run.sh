#!/bin/sh
# Runs the calls benchmarks over a generated year (made once, 1.5 GB; delete
# the work folder afterwards).
#   bench/calls/run.sh <folder with bench_calls> [work folder] [records]
set -eu
bin=${1:?usage: run.sh <bin folder> [work folder] [records]}
work=${2:-${TMPDIR:-/tmp}/quorvane-calls-bench}
mkdir -p "$work"
"$bin/bench_calls" "$work" "${3:-1000000}"
