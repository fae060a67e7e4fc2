#!/usr/bin/env bash
# Sets up this machine, builds the program and starts it from its program folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$here/build" --target quorvane_program
exec "$here/build/Quorvane/quorvane" "$@"
