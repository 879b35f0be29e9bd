#!/usr/bin/env bash
# Builds the program and the whole test suite with AddressSanitizer, UBSan and
# LeakSanitizer in build/sanitize and runs every test there. Leaks inside Qt,
# fontconfig and FluidSynth themselves are suppressed, each with its reason,
# in tools/sanitizer/lsan.supp.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${OLIO_SANITIZE_BUILD_DIR:-$root/build/sanitize}"
jobs="${JOBS:-$(nproc)}"

bash "$root/tools/install-deps.sh"
# RelWithDebInfo: -O2 keeps the suite's time near the release build's, and
# the reports name source lines.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOLIO_SANITIZE=ON \
  -DOLIO_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/tools/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
