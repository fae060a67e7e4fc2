#!/bin/sh
# Runs the calls benchmarks over generated years of 100 000 and 1 000 000
# calls (151 MB and 1.5 GB), each deleted after its run unless KEEP=1.
#   bench/calls/run.sh <folder with bench_calls> [work folder] [counts...]
set -eu
bin=${1:?usage: run.sh <bin folder> [work folder] [counts...]}
work=${2:-${TMPDIR:-/tmp}/quorvane-calls-bench}
shift $(( $# < 2 ? $# : 2 ))
. "$(dirname "$0")/../yearly.sh"
run_years "$bin/bench_calls" 2024.tel 1512 "$work" "$@"
