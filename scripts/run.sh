#!/usr/bin/env bash
# Installs what is missing, builds Quarix and starts it (arguments go to the program).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUARIX_BUILD_DIR:-$here/build}"
bash "$here/scripts/build.sh"
exec "$build/bin/Quarix" "$@"
