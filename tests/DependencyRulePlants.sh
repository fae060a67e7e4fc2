#!/usr/bin/env bash
# The dependency rule (DependencyRule.sh) on a scratch copy of src: it passes
# on the copy as it is; on each plant below, made in a fresh copy, it blames
# the planted unit for reading the room the plant reaches, or passes where the
# compiler reads nothing; it fails on a unit that does not preprocess and on
# a file placed where the layers have no place. The plants cover each way of
# writing an include the compiler takes (and some it skips) and each pair of
# layers or rooms that must not meet. Each planted run preprocesses only the
# planted unit.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
usage='usage: DependencyRulePlants.sh BUILD_DIR SRC_DIR'
build="${1:?$usage}"
src="${2:?$usage}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# Named src, so that a path climbing out of the copy's src lands back in it.
tree="$scratch/src"
fresh() { rm -rf "$tree" && cp -r "$src" "$tree"; }

failures=0
rule() { bash "$here/DependencyRule.sh" "$build" "$tree" "$@" >"$scratch/said" 2>&1; }
complain() {
  echo "$1"
  sed 's/^/    /' "$scratch/said"
  failures=1
}

fresh
if ! rule; then complain "the rule fails on the tree as it is:"; fi

# unit<TAB>lines added at its end<TAB>the room it must be blamed for reading,
# or "passes"<TAB>what it shows[<TAB>another file<TAB>lines added to it]...
# Lines go through printf %b; lines "-> PATH" make the file a link to PATH.
plants="$(cat <<'EOF'
common/ui/input/EditInput.cpp	#include "common/ui/window/Dialogs.h"	common/ui/window	input including window
common/ui/input/EditInput.cpp	#include <common/ui/window/Dialogs.h>	common/ui/window	the angle form
common/ui/input/EditInput.cpp	#include "../window/Dialogs.h"	common/ui/window	a path from the file's own folder
common/ui/input/EditInput.cpp	#include"common/ui/window/Dialogs.h"	common/ui/window	no space after include
common/ui/input/EditInput.cpp	  #  include   <common/ui/window/Dialogs.h>	common/ui/window	spaces round the hash
common/ui/input/EditInput.cpp	#include_next "common/ui/window/Dialogs.h"	common/ui/window	include_next
common/ui/input/EditInput.cpp	#define QV_DIALOGS "common/ui/window/Dialogs.h"\n#include QV_DIALOGS	common/ui/window	an include through a macro
common/ui/input/EditInput.cpp	#/**/include "common/ui/window/Dialogs.h"	common/ui/window	a comment between the hash and include
common/ui/input/EditInput.cpp	%:include "common/ui/window/Dialogs.h"	common/ui/window	the digraph of the hash
common/ui/print/Printing.cpp	#include "common/ui/lists/SearchWindow.h"	common/ui/lists	print including lists
common/ui/media/SoundLoader.cpp	#include "common/ui/card/CardForm.h"	common/ui/card	media including card
common/ui/lists/SearchWindow.cpp	#include "common/ui/media/Sound.h"	common/ui/media	lists including media, beside it
common/text/Text.cpp	#include "common/records/RecordFile.h"	common/records	text including records
common/text/Text.cpp	#include "../../../src/common/records/RecordFile.h"	common/records	a path out of src and back
common/text/Text.cpp	#include <../src/common/records/RecordFile.h>	common/records	an angle path out of src and back
common/text/Text.cpp	#include "common/../schedule/Imminenti.h"	schedule	a path through ..
common/text/Text.cpp	#include "Bad.inc"	common/ui/window	a .inc file reading a higher room	common/text/Bad.inc	#include "common/ui/window/Dialogs.h"
common/text/Text.cpp	#include "Quiet.inc"	common/ui/window	a file calling itself a system header	common/text/Quiet.inc	#pragma GCC system_header\n#include "common/ui/window/Dialogs.h"
common/text/Text.cpp	#include "win/Dialogs.h"	common/ui/window	a folder linked into the room	common/text/win	-> ../ui/window
common/text/Orphan.h	#pragma once\n#include "common/ui/window/Dialogs.h"	common/ui/window	a header no unit includes
common/files/WholeFile.cpp	#include "common/search/Search.h"	common/search	files including search
common/records/RecordFile.cpp	#include "common/ui/window/Dialogs.h"	common/ui/window	records including common/ui
common/platform/Clock.cpp	#include "../files/DiskSync.h"	common/files	platform including files from its own folder
common/search/Search.cpp	#include <common/reports/Report.h>	common/reports	search including reports
common/reports/Report.cpp	#include "common/ui/print/Printing.h"	common/ui/print	reports including common/ui
customers/Clienti.cpp	#include "sales/Registro.h"	sales	a module including another
customers/Clienti.cpp	#include "../sales/Registro.h"	sales	a module including another from its own folder
shell/Password.cpp	#include "app/Avvio.h"	app	the shell including the program's entry
common/ui/input/EditInput.cpp	// #include "common/ui/window/Dialogs.h"	passes	an include in a line comment
common/ui/input/EditInput.cpp	/* #include "common/ui/window/Dialogs.h" */	passes	an include in a block comment
common/ui/input/EditInput.cpp	/*\n#include "common/ui/window/Dialogs.h"\n*/	passes	an include on a line of a block comment
common/ui/input/EditInput.cpp	#if 0\n#include "common/ui/window/Dialogs.h"\n#endif	passes	an include under #if 0
EOF
)"

while IFS=$'\t' read -r -a row; do
  [ "${#row[@]}" -ge 4 ] || continue
  unit="${row[0]}" room="${row[2]}" what="${row[3]}"
  fresh
  set -- "$unit" "${row[1]}" "${row[@]:4}"
  while [ "$#" -ge 2 ]; do
    case "$2" in
      "-> "*) ln -s "${2#-> }" "$tree/$1" ;;
      *) printf '%b\n' "$2" >>"$tree/$1" ;;
    esac
    shift 2
  done
  if [ "$room" = passes ]; then
    if ! rule "$unit"; then complain "fails on $what (in $unit):"; fi
  elif rule "$unit"; then
    complain "not caught: $what (in $unit)"
  elif ! grep -q "^$unit: [^ ]* must not read $room/ " "$scratch/said"; then
    complain "not blamed on reading $room/: $what (in $unit):"
  fi
done <<<"$plants"

# A unit that does not preprocess fails the rule, whatever it reads.
fresh
printf '#include "common/text/Nowhere.h"\n' >>"$tree/common/text/Text.cpp"
if rule common/text/Text.cpp || ! grep -q '^common/text/Text.cpp: does not preprocess' "$scratch/said"; then
  complain "a missing include is let through:"
fi

# A unit straight in common or in common/ui, and one in a folder the layers
# do not know.
for placed in common/Loose.h common/ui/Loose.h common/extras/Loose.h extras/Loose.h; do
  fresh
  mkdir -p "$tree/$(dirname "$placed")"
  printf '#pragma once\n' >"$tree/$placed"
  if rule "$placed" || ! grep -q "^$placed: " "$scratch/said"; then
    complain "not caught: a file at $placed"
  fi
done

exit "$failures"
