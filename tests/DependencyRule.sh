#!/usr/bin/env bash
# The folders of src include one way, lowest first:
#   common <- common/ui <- shell <- validators <- the modules <- app
# inside the core (common), room by room:
#   text <- platform <- files <- records <- search <- reports
# and inside common/ui, room by room:
#   input <- window <- print <- lists, media <- card
# A unit includes units of its own folder (subfolders included) and of folders
# below it, never of one above it nor of one beside it: no room of the core
# includes common/ui, lists and media stand side by side, and a module never
# includes another module (hand-backs go through the registries in
# common/ui/card/Picks.h). Every unit of common and of common/ui lives in one
# of their rooms, every other file in a folder of the layers.
#
# Includes are judged as the compiler finds them: both forms, with any
# spacing; a quoted one beside the including file first (so "../x/y.h" and
# "z.h" there), then from src, and ".." resolved, so "common/../sales/x.h"
# is sales/x.h.
# Prints every include that breaks the rule and fails when there is one.
set -u
src="${1:?usage: DependencyRule.sh SRC_DIR}"
cd "$src" || exit 1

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

# Every source file once, as "file" (so a file with no include is still
# placed and known to exist), then every include as
# "file<TAB>form<TAB>included path", form being " or <.
{
  find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's#^\./##'
  grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*("[^"]+"|<[^>]+>)' --include='*.h' --include='*.cpp' . \
    | sed -E 's#^\./##; s#:[[:space:]]*\#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">].*#\t\1\t\2#'
} | awk -v layers="$layers" -F '\t' '
  BEGIN {
    n = split(layers, lines, "\n")
    for (i = 1; i <= n; i++) if (split(lines[i], f, " ") == 2) rank[f[1]] = f[2]
  }
  # The deepest layer folder holding path, or "" for a path outside every layer.
  function layer(path,   d, best) {
    best = ""
    for (d in rank) if (index(path, d "/") == 1 && length(d) > length(best)) best = d
    return best
  }
  # path with "." and ".." taken out; one that climbs out of src keeps a
  # leading "../", which no layer holds.
  function normal(path,   parts, n, i, kept, k, out) {
    n = split(path, parts, "/")
    k = 0
    for (i = 1; i <= n; i++) {
      if (parts[i] == "" || parts[i] == ".") continue
      if (parts[i] == ".." && k > 0 && kept[k] != "..") { k--; continue }
      kept[++k] = parts[i]
    }
    out = ""
    for (i = 1; i <= k; i++) out = out (i > 1 ? "/" : "") kept[i]
    return out
  }
  function folderOf(path) { return sub(/\/[^\/]*$/, "", path) ? path : "" }
  # Where the compiler finds an include of file: a quoted one beside the
  # file when it is there (or names its place from there), else from src.
  function resolved(file, form, inc,   beside) {
    if (form == "\"") {
      beside = normal(folderOf(file) "/" inc)
      if (inc ~ /^\.\.?\// || (beside in exists)) return beside
    }
    return normal(inc)
  }
  NF == 1 { exists[$1] = 1; check($1, "", ""); next }
  { check($1, $2, $3) }
  function check(file, form, inc,   from, to) {
    from = layer(file)
    if (from == "") {
      if (!(file in placeless)) {
        placeless[file] = 1
        if (index(file, "common/ui/") == 1) print file ": a unit of common/ui outside its rooms"
        else if (index(file, "common/") == 1) print file ": a unit of the core outside its rooms"
        else print file ": a folder with no place in the layers above"
        bad = 1
      }
      return
    }
    if (inc == "") return
    to = layer(resolved(file, form, inc))
    if (to == "" || to == from) return
    if (rank[to] < rank[from]) return
    print file ": " from " must not include " to "/ (" inc ")"
    bad = 1
  }
  END { exit bad }
'
