#!/bin/sh
# Runs the sales benchmarks over generated years of 100 000 and 1 000 000
# sales (152 MB and 1.5 GB), each deleted after its run unless KEEP=1.
#   bench/sales/run.sh <folder with bench_sales> [work folder] [counts...]
set -eu
bin=${1:?usage: run.sh <bin folder> [work folder] [counts...]}
work=${2:-${TMPDIR:-/tmp}/quorvane-sales-bench}
shift $(( $# < 2 ? $# : 2 ))
. "$(dirname "$0")/../yearly.sh"
run_years "$bin/bench_sales" 2024.ven 1517 "$work" "$@"
