#!/bin/sh
# Generates the 100 000-product archive (once), runs the warehouse benchmarks
# and deletes the archive again (487 MB):
#   bench/products/run.sh <folder with generate_magazzino and bench_products> [work folder]
set -eu
bin=${1:?usage: run.sh <bin folder> [work folder]}
work=${2:-${TMPDIR:-/tmp}/quorvane-bench-products}
mkdir -p "$work"
trap 'rm -f "$work/Magazzino.pro"' EXIT
"$bin/generate_magazzino" "$work/Magazzino.pro" 100000
"$bin/bench_products" "$work/Magazzino.pro"
