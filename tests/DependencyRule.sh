#!/usr/bin/env bash
# The layers include one way: common <- common/ui <- shell <- validators <- the
# modules <- app. A module never includes another module: hand-backs go
# through the registries in common/ui. Prints every include that breaks the
# rule and fails when there is one.
set -u
src="${1:?usage: DependencyRule.sh SRC_DIR}"
modules=(customers staff products calls sales schedule customer_actions)
status=0

# forbid FOLDER PATTERN...: no file directly in FOLDER includes "PATTERN/...".
forbid() {
  local folder="$1"; shift
  [ -d "$src/$folder" ] || return 0
  local p hits
  for p in "$@"; do
    hits=$(grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]+\"$p/" "$src/$folder"/*.h "$src/$folder"/*.cpp 2>/dev/null)
    if [ -n "$hits" ]; then
      echo "$folder must not include $p/:"
      echo "$hits"
      status=1
    fi
  done
}

forbid common common/ui shell validators "${modules[@]}" app
forbid common/ui shell validators "${modules[@]}" app
forbid shell validators "${modules[@]}" app
forbid validators "${modules[@]}" app
for m in "${modules[@]}"; do
  others=()
  for o in "${modules[@]}"; do [ "$o" != "$m" ] && others+=("$o"); done
  forbid "$m" "${others[@]}" app
done
exit $status
