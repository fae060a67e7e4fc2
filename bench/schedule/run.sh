#!/bin/sh
# Runs the schedule benchmarks over generated years of 100 000 and 1 000 000
# deadlines (137 MB and 1.4 GB), each deleted after its run unless KEEP=1.
# Under an X server of its own (xvfb-run, 1920 x 1080) where there is one, so
# that the count is timed to the screen; on the offscreen platform otherwise,
# or with OFFSCREEN=1.
#   bench/schedule/run.sh <folder with bench_schedule> [work folder] [counts...]
set -eu
bin=${1:?usage: run.sh <bin folder> [work folder] [counts...]}
work=${2:-${TMPDIR:-/tmp}/quorvane-schedule-bench}
shift $(( $# < 2 ? $# : 2 ))
. "$(dirname "$0")/../yearly.sh"
program="$bin/bench_schedule"
if [ "${OFFSCREEN:-0}" != 1 ] && command -v xvfb-run >/dev/null 2>&1; then
  wrapper="$work/bench_schedule.x11"
  mkdir -p "$work"
  printf '#!/bin/sh\nQT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1920x1080x24" "%s" "$@"\n' "$program" > "$wrapper"
  chmod +x "$wrapper"
  program=$wrapper
fi
status=0
run_years "$program" 2024.sca 1368 "$work" "$@" || status=$?
rm -f "$work/bench_schedule.x11"
exit $status
