#!/usr/bin/env bash
# The folders of src include one way, lowest first:
#   common <- common/ui <- shell <- validators <- the modules <- app
# inside the core (common), room by room:
#   text <- platform <- files <- records <- search <- reports
# and inside common/ui, room by room:
#   input <- window <- print <- lists, media <- card
# A unit reads files of its own folder (subfolders included) and of folders
# below it, never of one above it nor of one beside it: no room of the core
# reads common/ui, lists and media stand side by side, and a module never
# reads another module (hand-backs go through the registries in
# common/ui/card/Picks.h). Every unit of common and of common/ui lives in one
# of their rooms, every other file in a folder of the layers.
#
# What a unit reads is what the compiler reads: every .cpp and .h of src (not
# through links) is run through the compiler's dependency output (-M) with
# the build's own command for it from compile_commands.json; a header with
# the command of a .cpp beside it (else of the nearest folder above), so that
# its own includes are judged wherever it is included. Each file read is
# taken to its real place (realpath), so "..", <../src/...> and linked
# folders count where they land; files outside src (Qt, the build's own) do
# not count. -M rather than -MM: a header marked as a system one would hide
# what it includes. A unit that does not preprocess fails the rule.
#
# Usage: DependencyRule.sh BUILD_DIR SRC_DIR [UNIT...]
# UNITs (paths under SRC_DIR) limit the preprocessing to them; the placement
# check always covers the whole tree. SRC_DIR may be a copy of the src the
# build was configured with: the commands are pointed at it.
# Prints every file read that breaks the rule and fails when there is one.
set -u
usage='usage: DependencyRule.sh BUILD_DIR SRC_DIR [UNIT...]'
build="${1:?$usage}"
src="${2:?$usage}"
shift 2
db="$build/compile_commands.json"
if [ ! -f "$db" ] || [ ! -f "$build/CMakeCache.txt" ]; then
  echo "$build: no configured build with compile_commands.json" >&2
  exit 1
fi
# The src the database names, to be rewritten to the one judged.
compiled="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")"
if [ -z "$compiled" ]; then
  echo "$build/CMakeCache.txt: no CMAKE_HOME_DIRECTORY" >&2
  exit 1
fi
compiled="$compiled/src"
src="$(cd "$src" && pwd -P)" || exit 1
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/out"

# folder rank: the deepest folder that holds a file is its layer.
layers='
common/text 0
common/platform 1
common/files 2
common/records 3
common/search 4
common/reports 5
common/ui/input 6
common/ui/window 7
common/ui/print 8
common/ui/lists 9
common/ui/media 9
common/ui/card 10
shell 11
validators 12
customers 13
staff 13
products 13
calls 13
sales 13
schedule 13
customer_actions 13
app 14
'
ranking='
  BEGIN {
    nl = split(ENVIRON["QV_LAYERS"], lines, "\n")
    for (l = 1; l <= nl; l++) if (split(lines[l], f, " ") == 2) rank[f[1]] = f[2]
  }
  # The deepest layer folder holding path, or "" for a path outside every layer.
  function layer(path,   d, best) {
    best = ""
    for (d in rank) if (index(path, d "/") == 1 && length(d) > length(best)) best = d
    return best
  }
'
export QV_LAYERS="$layers" QV_COMPILED="$compiled" QV_SRC="$src" QV_WORK="$work"

# The database as "file<TAB>directory<TAB>command", JSON escapes undone and
# the compiled src turned into the judged one. CMake writes each key of an
# entry on a line of its own.
awk '
  function unjson(s,   out, i, c) {
    out = ""
    while ((i = index(s, "\\")) > 0) {
      c = substr(s, i + 1, 1)
      if (c == "n") c = "\n"; else if (c == "t") c = "\t"
      out = out substr(s, 1, i - 1) c
      s = substr(s, i + 2)
    }
    return out s
  }
  function value(line) {
    sub(/^[^:]*:[ \t]*"/, "", line)
    sub(/"[ \t]*,?[ \t]*$/, "", line)
    return unjson(line)
  }
  # Every whole path of the compiled src (not a longer name starting alike).
  function moved(s,   from, to, out, i, c) {
    from = ENVIRON["QV_COMPILED"]; to = ENVIRON["QV_SRC"]; out = ""
    while ((i = index(s, from)) > 0) {
      c = substr(s, i + length(from), 1)
      out = out substr(s, 1, i - 1) (c == "" || c ~ /[\/ "'\'']/ ? to : from)
      s = substr(s, i + length(from))
    }
    return out s
  }
  /^[ \t]*\{/ { dir = cmd = file = "" }
  /^[ \t]*"directory"[ \t]*:/ { dir = value($0) }
  /^[ \t]*"command"[ \t]*:/ { cmd = moved(value($0)) }
  /^[ \t]*"file"[ \t]*:/ { file = moved(value($0)) }
  /^[ \t]*\}/ && file != "" && cmd != "" { print file "\t" dir "\t" cmd }
' "$db" | LC_ALL=C sort >"$work/db"
if [ ! -s "$work/db" ]; then
  echo "$db: no compile commands found" >&2
  exit 1
fi

# The units: all of them, or those asked for.
if [ "$#" -gt 0 ]; then
  printf '%s\n' "$@" >"$work/units"
else
  (cd "$src" && find . -type f \( -name '*.cpp' -o -name '*.h' \)) | sed 's#^\./##' | LC_ALL=C sort >"$work/units"
fi

# One job per unit of a layer: "n<TAB>unit<TAB>directory<TAB>command<TAB>its
# compiled file". A unit with no command of its own takes the one of its
# namesake .cpp, else of the first .cpp of its folder or the nearest above.
awk -F '\t' "$ranking"'
  function folderOf(path) { return sub(/\/[^\/]*$/, "", path) ? path : "" }
  FNR == NR {
    command[$1] = $2 "\t" $3 "\t" $1
    if ($1 ~ /\.cpp$/ && !(folderOf($1) in first)) first[folderOf($1)] = $1
    next
  }
  layer($1) == "" { next }
  {
    path = ENVIRON["QV_SRC"] "/" $1
    if (!(path in command)) {
      twin = path; sub(/\.[^.\/]*$/, ".cpp", twin)
      if (twin in command) path = twin
      else {
        for (d = folderOf(path); index(d, ENVIRON["QV_SRC"]) == 1 && !(d in first); ) d = folderOf(d)
        if (!(d in first)) { print $1 "\t!\thas no compile command near it in the build" >(ENVIRON["QV_WORK"] "/out/0"); next }
        path = first[d]
      }
    }
    print ++jobs "\t" $1 "\t" command[path]
  }
' "$work/db" "$work/units" >"$work/jobs"

# Preprocesses one job's unit with its command less -o, -c and the compiled
# file; writes "unit<TAB>file" for each file of src it reads, and
# "unit<TAB>!<TAB>line" for what the compiler says when it fails. A unit that
# fails is read again with missing headers let through (-MG), so that what it
# does read is still judged.
read_unit() {
  local n unit dir cmd file args=() kept=() a skip=0 found=0 deps out
  IFS=$'\t' read -r n unit dir cmd file <<<"$1"
  out="$QV_WORK/out/$n"
  eval "args=($cmd)"
  for a in "${args[@]}"; do
    if [ "$skip" = 1 ]; then skip=0; continue; fi
    case "$a" in
      -o) skip=1; continue ;;
      -c) continue ;;
    esac
    if [ "$a" = "$file" ]; then found=1; continue; fi
    kept+=("$a")
  done
  if [ "$found" = 0 ]; then
    printf '%s\t!\tits compile command does not name %s\n' "$unit" "$file" >"$out"
    return 0
  fi
  cd "$dir" || return 1
  set -- "${kept[@]}" -M -MT x -MF - -w -x c++ "$QV_SRC/$unit"
  if ! deps="$("$@" 2>"$out.said")"; then
    { printf '%s\t!\tdoes not preprocess:\n' "$unit"
      sed "s/^/$(printf '%s\t!\t  ' "${unit//\//\\/}")/" "$out.said"; } >"$out"
    deps="$("$@" -MG 2>/dev/null)"
  fi
  # Make's spelling: "x: a b \" lines, a space in a name as "\ ".
  printf '%s\n' "$deps" | sed -e 's/\\$//' -e '1s/^x://' -e 's/\\ /\x01/g' | tr ' ' '\n' | tr '\001' ' ' \
    | grep -v '^$' | xargs -r -d '\n' realpath -e -q -- \
    | awk -v unit="$unit" 'BEGIN { s = ENVIRON["QV_SRC"] "/" } index($0, s) == 1 { print unit "\t" substr($0, length(s) + 1) }' >>"$out"
  rm -f "$out.said"
}
export -f read_unit
if ! xargs -r -d '\n' -n 1 -P "$(nproc)" bash -c 'read_unit "$1"' _ <"$work/jobs"; then
  echo "the compiler could not be run over the units" >&2
  exit 1
fi

# Every source file once, as "file" (so that each is placed), then what the
# units read and what the compiler said, in unit order.
{
  (cd "$src" && find . -type f \( -name '*.h' -o -name '*.cpp' \)) | sed 's#^\./##' | LC_ALL=C sort
  jobs="$(wc -l <"$work/jobs")"
  for ((i = 0; i <= jobs; i++)); do
    if [ -f "$work/out/$i" ]; then cat "$work/out/$i"; fi
  done
} | awk -F '\t' "$ranking"'
  NF == 1 { place($1); next }
  $2 == "!" { print $1 ": " substr($0, length($1) + 4); bad = 1; next }
  { check($1, $2) }
  function place(file) {
    if (layer(file) != "") return
    if (index(file, "common/ui/") == 1) print file ": a unit of common/ui outside its rooms"
    else if (index(file, "common/") == 1) print file ": a unit of the core outside its rooms"
    else print file ": a folder with no place in the layers above"
    bad = 1
  }
  function check(unit, file,   from, to) {
    from = layer(unit)
    to = layer(file)
    if (from == "" || to == "" || to == from || rank[to] < rank[from]) return
    print unit ": " from " must not read " to "/ (" file ")"
    bad = 1
  }
  END { exit bad }
'
