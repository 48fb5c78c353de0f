#!/usr/bin/env bash
# Builds the test programs with AddressSanitizer and UndefinedBehaviorSanitizer in their own build
# folder and runs every test there; a sanitizer report fails the test that caused it. Only leaks
# inside system libraries are suppressed (tests/sanitizers/lsan.supp says whose).
#   bash scripts/sanitize.sh            GCC, in build-sanitize/ (or $QUARIX_SANITIZE_BUILD_DIR)
#   bash scripts/sanitize.sh --fuzz     clang, configured as scripts/fuzz.sh configures its
#                                       folder (build-fuzz/, or $QUARIX_FUZZ_BUILD_DIR), so that
#                                       the harnesses built there afterwards reuse the program's
#                                       objects instead of compiling it a second time (CI does so)
# Builds with $QUARIX_JOBS parallel jobs (default: the number of cores).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${1:-}" = "--fuzz" ]; then
    build="${QUARIX_FUZZ_BUILD_DIR:-$here/build-fuzz}"
    bash "$here/scripts/setup.sh" clang libclang-rt-dev
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUARIX_FUZZ=ON >/dev/null
else
    build="${QUARIX_SANITIZE_BUILD_DIR:-$here/build-sanitize}"
    bash "$here/scripts/setup.sh"
    cmake -S "$here" -B "$build" -G Ninja -DQUARIX_SANITIZE=ON >/dev/null
fi
cmake --build "$build" -j"${QUARIX_JOBS:-$(nproc)}" --target QuarixPruebas
cd "$build"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
