#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz/fuzz_*.cpp) with clang, AddressSanitizer
# and UBSan in build/fuzz, then runs each for SECONDS seconds (default 20), seeded
# with the metafile/MIDI corpus and the target's kept cases, copied into a
# temporary folder so that nothing in the tree changes. Exits non-zero when a
# target crashes; the crashing input is kept and its path printed, to be added
# under tests/fuzz/regressions/<target>/ once the fault is fixed. Without a
# crash the temporary folder is removed.
#
#   tools/fuzz.sh [SECONDS [TARGET...]]     e.g. tools/fuzz.sh 600 fuzz_items
set -euo pipefail

seconds="${1:-20}"
shift || true
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"
corpus="${OLIO_CORPUS_DIR:-$root/../shared/corpus}"

# -fsanitize=fuzzer-no-link gives the libraries the coverage counters the
# fuzzer steers by; the targets themselves link with -fsanitize=fuzzer. The
# fuzz targets and the decoders they drive.
CC="${CC:-clang}" CXX="${CXX:-clang++}" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOLIO_FUZZ=ON -DOLIO_SANITIZE=ON -DOLIO_BUILD_BENCH=OFF -DOLIO_BUILD_TESTS=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/tests/fuzz/fuzz_*.cpp; do
    [ -e "$source" ] || continue
    targets+=("$(basename "$source" .cpp)")
  done
fi
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in tests/fuzz/"
  exit 0
fi
ninja -C "$build" "${targets[@]}"

work="$(mktemp -d "${TMPDIR:-/tmp}/olio-fuzz.XXXXXX")"
echo "working folder: $work"
export QT_QPA_PLATFORM=offscreen
# Qt's libraries are not built with ASan; leaks inside them are not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
failed=()
for target in "${targets[@]}"; do
  seeds="$work/$target/corpus"
  artifacts="$work/$target/artifacts"
  mkdir -p "$seeds" "$artifacts"
  [ -d "$corpus" ] && cp -r "$corpus"/. "$seeds"/
  [ -d "$root/tests/fuzz/regressions/$target" ] && cp -r "$root/tests/fuzz/regressions/$target"/. "$seeds"/
  echo "== $target: ${seconds}s"
  # A unit that runs 25 s is a hang: reported and kept like a crash.
  if ! "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$seeds" 2>"$work/$target/log"; then
    failed+=("$target")
    echo "!! $target crashed; input and log:"
    ls "$artifacts"
    echo "   $work/$target/log"
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|^Done" "$work/$target/log" || true
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "crashed: ${failed[*]}"
  exit 1
fi
rm -rf "$work"
echo "no crashes"
