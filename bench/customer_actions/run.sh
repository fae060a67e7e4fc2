#!/bin/sh
# Runs the summaries' benchmarks; each year's file is generated, measured and
# deleted before the next (about 1.5 GB free needed).
#   bench/customer_actions/run.sh <folder with bench_customer_actions> [work folder] [records]
set -eu
bin=${1:?usage: run.sh <bin folder> [work folder] [records]}
work=${2:-${TMPDIR:-/tmp}/quorvane-actions-bench}
mkdir -p "$work"
QT_QPA_PLATFORM=offscreen "$bin/bench_customer_actions" "$work" "${3:-1000000}"
rmdir "$work" 2>/dev/null || true
