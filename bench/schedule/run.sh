#!/bin/sh
# Runs the schedule benchmarks over a generated year (made once, 1.4 GB; delete
# the work folder afterwards).
#   bench/schedule/run.sh <folder with bench_schedule> [work folder] [records]
set -eu
bin=${1:?usage: run.sh <bin folder> [work folder] [records]}
work=${2:-${TMPDIR:-/tmp}/quorvane-schedule-bench}
mkdir -p "$work"
"$bin/bench_schedule" "$work" "${3:-1000000}"
