#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz/fuzz_*.cpp) with clang, AddressSanitizer
# and UBSan in build/fuzz, then runs each for SECONDS seconds (default 20), seeded
# with the corpus files of the target's kind and the target's kept cases, copied
# into a working folder so that nothing in the tree changes. Exits non-zero when
# a target crashes; the crashing input is kept and its path printed, to be added
# under tests/fuzz/regressions/<target>/ once the fault is fixed. Without a
# crash a temporary working folder is removed.
#
#   tools/fuzz.sh [SECONDS [TARGET...]]     e.g. tools/fuzz.sh 600 fuzz_items
#
# Long runs: OLIO_FUZZ_WORK=/some/folder keeps the working folder, corpus
# included, and a later run with the same folder resumes from that corpus.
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

keep="${OLIO_FUZZ_WORK:-}"
work="${keep:-$(mktemp -d "${TMPDIR:-/tmp}/olio-fuzz.XXXXXX")}"
echo "working folder: $work"

source "$root/tools/fuzz-seeds.sh"
export QT_QPA_PLATFORM=offscreen
# The installed fonts without the system's substitution rules, which would
# run again for every new font size a fuzzed picture asks for.
export FONTCONFIG_FILE="$root/tests/fuzz/fonts.conf"
# Qt's libraries are not built with ASan; leaks inside them are not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
failed=()
for target in "${targets[@]}"; do
  seeds="$work/$target/corpus"
  artifacts="$work/$target/artifacts"
  mkdir -p "$seeds" "$artifacts"
  if [ -z "$(ls -A "$seeds")" ]; then
    for folder in $(seed_folders "$target"); do
      [ -d "$corpus/$folder" ] && cp "$corpus/$folder"/* "$seeds"/
    done
  fi
  [ -d "$root/tests/fuzz/regressions/$target" ] && cp -r "$root/tests/fuzz/regressions/$target"/. "$seeds"/
  echo "== $target: ${seconds}s"
  # A unit that runs 25 s is a hang: reported and kept like a crash. Inputs
  # up to 16 KiB hold half of the real metafiles whole, and the start of the rest.
  # LeakSanitizer is off (Qt's caches grow by design), and with it the
  # fuzzer's own per-input leak check.
  if ! "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
      -max_len=16384 -detect_leaks=0 -artifact_prefix="$artifacts/" "$seeds" 2>>"$work/$target/log"; then
    failed+=("$target")
    echo "!! $target crashed; input and log:"
    ls "$artifacts"
    echo "   $work/$target/log"
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|^Done" "$work/$target/log" | tail -3 || true
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "crashed: ${failed[*]}"
  exit 1
fi
[ -z "$keep" ] && rm -rf "$work"
echo "no crashes"
