#!/usr/bin/env bash
# Installs what is missing, then configures Quarix in build/ (or $QUARIX_BUILD_DIR) and builds
# the targets named as arguments (everything when none is named), with $QUARIX_JOBS parallel
# jobs (default: the number of cores). With QUARIX_WERROR=ON (the test command sets it) GCC's
# warnings fail the build; the choice stays with the build folder until it is set again.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUARIX_BUILD_DIR:-$here/build}"
jobs="${QUARIX_JOBS:-$(nproc)}"
bash "$here/scripts/setup.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  ${QUARIX_WERROR:+-DQUARIX_WARNINGS_AS_ERRORS=$QUARIX_WERROR} >/dev/null
if [ $# -eq 0 ]; then
  cmake --build "$build" --parallel "$jobs"
else
  cmake --build "$build" --parallel "$jobs" --target "$@"
fi
