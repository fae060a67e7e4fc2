#!/bin/sh
# Runs the schedule benchmarks over generated years of 100 000 and 1 000 000
# deadlines (137 MB and 1.4 GB), each deleted after its run unless KEEP=1.
#   bench/schedule/run.sh <folder with bench_schedule> [work folder] [counts...]
set -eu
bin=${1:?usage: run.sh <bin folder> [work folder] [counts...]}
work=${2:-${TMPDIR:-/tmp}/quorvane-schedule-bench}
shift $(( $# < 2 ? $# : 2 ))
. "$(dirname "$0")/../yearly.sh"
run_years "$bin/bench_schedule" 2024.sca 1368 "$work" "$@"
