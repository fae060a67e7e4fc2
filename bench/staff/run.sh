#!/bin/sh
# Generates the 100 000-card staff archive (once), runs the staff benchmarks,
# and removes the archive and what the run wrote unless asked to keep them.
#   bench/staff/run.sh <folder with generate_dipendenti and bench_staff> [work folder] [--keep]
set -eu
bin=${1:?usage: run.sh <bin folder> [work folder] [--keep]}
work=${2:-${TMPDIR:-/tmp}/quorvane-bench-staff}
mkdir -p "$work"
if [ ! -s "$work/Dipendenti.pro" ]; then
  "$bin/generate_dipendenti" "$work/Dipendenti.pro" 100000
fi
status=0
"$bin/bench_staff" "$work/Dipendenti.pro" || status=$?
if [ "${3:-}" != "--keep" ]; then
  rm -f "$work/Dipendenti.pro" "$work/Personale_Interno.xls"
  rmdir "$work" 2>/dev/null || true
fi
exit $status
