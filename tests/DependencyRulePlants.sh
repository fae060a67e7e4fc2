#!/usr/bin/env bash
# The dependency rule (DependencyRule.sh) on a scratch copy of src: it passes
# on the copy as it is, and fails on each include below planted in it, which
# the compiler would take and which runs back up or beside: each way of
# writing an include, each pair of layers or rooms that must not meet; and
# on a file placed where the layers have no place.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="${1:?usage: DependencyRulePlants.sh SRC_DIR}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp -r "$src" "$scratch/src"
tree="$scratch/src"

failures=0
rule() { bash "$here/DependencyRule.sh" "$tree" >"$scratch/said" 2>&1; }

if ! rule; then
  echo "the rule fails on the tree as it is:"
  cat "$scratch/said"
  failures=1
fi

# file<TAB>line planted at its end<TAB>what it shows
plants="$(cat <<'EOF'
common/ui/input/EditInput.cpp	#include "common/ui/window/Dialogs.h"	input including window
common/ui/input/EditInput.cpp	#include <common/ui/window/Dialogs.h>	the angle form
common/ui/input/EditInput.cpp	#include "../window/Dialogs.h"	a path from the file's own folder
common/ui/input/EditInput.cpp	#include"common/ui/window/Dialogs.h"	no space after include
common/ui/input/EditInput.cpp	  #  include   <common/ui/window/Dialogs.h>	spaces round the hash
common/ui/print/Printing.cpp	#include "common/ui/lists/SearchWindow.h"	print including lists
common/ui/media/SoundLoader.cpp	#include "common/ui/card/CardForm.h"	media including card
common/ui/lists/SearchWindow.cpp	#include "common/ui/media/Sound.h"	lists including media, beside it
common/text/Text.cpp	#include "common/records/RecordFile.h"	text including records
common/files/WholeFile.cpp	#include "common/search/Search.h"	files including search
common/records/RecordFile.cpp	#include "common/ui/window/Dialogs.h"	records including common/ui
common/platform/Clock.cpp	#include "../files/DiskSync.h"	platform including files from its own folder
common/search/Search.cpp	#include <common/reports/Report.h>	search including reports
common/reports/Report.cpp	#include "common/ui/print/Printing.h"	reports including common/ui
common/text/Text.cpp	#include "common/../schedule/Imminenti.h"	a path through ..
customers/Clienti.cpp	#include "sales/Registro.h"	a module including another
customers/Clienti.cpp	#include "../sales/Registro.h"	a module including another from its own folder
shell/Password.cpp	#include "app/Avvio.h"	the shell including the program's entry
EOF
)"

while IFS=$'\t' read -r file line what; do
  [ -n "$file" ] || continue
  cp "$tree/$file" "$scratch/kept"
  printf '%s\n' "$line" >>"$tree/$file"
  if rule; then
    echo "not caught: $what ($line in $file)"
    failures=1
  fi
  cp "$scratch/kept" "$tree/$file"
done <<<"$plants"

# A unit straight in common or in common/ui, and one in a folder the layers
# do not know.
for placed in common/Loose.h common/ui/Loose.h common/extras/Loose.h extras/Loose.h; do
  mkdir -p "$tree/$(dirname "$placed")"
  printf '#pragma once\n' >"$tree/$placed"
  if rule; then
    echo "not caught: a file at $placed"
    failures=1
  fi
  rm -f "$tree/$placed"
done

exit "$failures"
