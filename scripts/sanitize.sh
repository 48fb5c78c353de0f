#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in its own build
# folder and runs every test there; a sanitizer report fails the test that caused it. Only
# leaks inside system libraries are suppressed (tests/sanitizers/lsan.supp says whose).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUARIX_SANITIZE_BUILD_DIR:-$here/build-sanitize}"
bash "$here/scripts/setup.sh"
cmake -S "$here" -B "$build" -G Ninja -DQUARIX_SANITIZE=ON
cmake --build "$build" -j4
cd "$build"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
