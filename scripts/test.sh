#!/usr/bin/env bash
# Installs what is missing, builds Quarix and runs every test (on Qt's offscreen platform).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUARIX_BUILD_DIR:-$here/build}"
bash "$here/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
