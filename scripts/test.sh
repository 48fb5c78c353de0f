#!/usr/bin/env bash
# Installs what is missing, builds Quarix with GCC's warnings as errors and runs every test (on
# Qt's offscreen platform).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUARIX_BUILD_DIR:-$here/build}"
QUARIX_WERROR="${QUARIX_WERROR:-ON}" bash "$here/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
