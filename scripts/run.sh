#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests) and starts it; the
# arguments go to the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUARIX_BUILD_DIR:-$here/build}"
bash "$here/scripts/build.sh" Quarix
exec "$build/bin/Quarix" "$@"
