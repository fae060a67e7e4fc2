# Shared by the yearly registers' run.sh (calls, sales, schedule): runs one
# benchmark program over generated years of each record count in turn (by
# default 100 000 then 1 000 000), each in a folder of its own under the work
# folder, after checking the free space; deletes each generated year after
# its run unless KEEP=1. Sourced, then:
#   run_years <program> <file name> <bytes per record> <work folder> [counts...]
run_years() {
  program=$1 file=$2 bytes=$3 work=$4
  shift 4
  counts=${*:-100000 1000000}
  status=0
  for n in $counts; do
    dir="$work/$n"
    mkdir -p "$dir"
    made=0
    if [ ! -s "$dir/$file" ]; then
      need_kb=$(( n / 1024 * bytes + 1048576 ))
      free_kb=$(df -Pk "$dir" | awk 'NR==2 {print $4}')
      if [ "$free_kb" -lt "$need_kb" ]; then
        echo "skipping $n records: $((free_kb / 1024)) MB free, $((need_kb / 1024)) MB needed" >&2
        continue
      fi
      made=1
    fi
    echo "== $n records"
    "$program" "$dir" "$n" || status=$?
    if [ "$made" = 1 ] && [ "${KEEP:-0}" != 1 ]; then
      rm -f "$dir/$file"
      rmdir "$dir" 2>/dev/null || true
    fi
  done
  return $status
}
