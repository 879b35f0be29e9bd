#!/usr/bin/env bash
# Compares the speed of two builds of the fuzz targets on the same inputs:
# each build runs every input once, the builds in turns. Prints inputs per
# CPU-second (user + system time, so that a busy machine slows both alike,
# less the time a run with one empty input takes to start) and the ratio.
#
#   tools/fuzz-speed.sh OTHER_TARGETS [TARGET...]
#
# OTHER_TARGETS is the folder of another build's fuzz targets (e.g. an older
# commit's build/fuzz/tests/fuzz); this tree's build/fuzz must be built
# (tools/fuzz.sh builds it). The inputs are a long run's corpus where
# OLIO_FUZZ_WORK names its folder (what fuzzing spends its time on), else the
# corpus files of the target's kind and its kept cases. The other targets run
# with the system's font configuration, or with OTHER_FONTCONFIG_FILE.
set -euo pipefail

other="${1:?usage: tools/fuzz-speed.sh OTHER_TARGETS [TARGET...]}"
shift
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
corpus="${OLIO_CORPUS_DIR:-$root/../shared/corpus}"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_wmf fuzz_emf fuzz_items)

source "$root/tools/fuzz-seeds.sh"

# CPU-seconds of one run of BINARY over the files in folder INPUTS, with
# FONTCONFIG_FILE set to FONTS where given.
cpu_seconds() {
  local binary=$1 inputs=$2 fonts=${3:-} times files
  times=$(mktemp)
  # One process for all the files, so that start-up is paid once.
  mapfile -t files < <(find "$inputs" -type f)
  (
    export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
    if [ -n "$fonts" ]; then export FONTCONFIG_FILE="$fonts"; fi
    /usr/bin/time -f "%U %S" -o "$times" "$binary" -timeout=25 -rss_limit_mb=8192 "${files[@]}" >/dev/null 2>&1
  )
  awk '{ printf "%.2f", $1 + $2 }' "$times"
  rm -f "$times"
}

inputs_per_second() {
  local binary=$1 inputs=$2 fonts=${3:-} empty count all start
  empty=$(mktemp -d)
  : >"$empty/empty"
  count=$(find "$inputs" -type f | wc -l)
  start=$(cpu_seconds "$binary" "$empty" "$fonts")
  all=$(cpu_seconds "$binary" "$inputs" "$fonts")
  rm -rf "$empty"
  awk -v n="$count" -v a="$all" -v s="$start" 'BEGIN { t = a - s; printf "%.0f", n / (t > 0.01 ? t : 0.01) }'
}

printf '%-12s %7s %12s %12s %7s\n' target inputs "other/s" "this/s" ratio
for target in "${targets[@]}"; do
  inputs=$(mktemp -d)
  if [ -n "${OLIO_FUZZ_WORK:-}" ]; then
    cp "$OLIO_FUZZ_WORK/$target/corpus"/* "$inputs"/
  else
    for folder in $(seed_folders "$target"); do
      [ -d "$corpus/$folder" ] && cp "$corpus/$folder"/* "$inputs"/
    done
    [ -d "$root/tests/fuzz/regressions/$target" ] && cp -r "$root/tests/fuzz/regressions/$target"/. "$inputs"/
  fi
  before=$(inputs_per_second "$other/$target" "$inputs" "${OTHER_FONTCONFIG_FILE:-}")
  after=$(inputs_per_second "$root/build/fuzz/tests/fuzz/$target" "$inputs" "$root/tests/fuzz/fonts.conf")
  awk -v t="$target" -v n="$(find "$inputs" -type f | wc -l)" -v a="$before" -v b="$after" \
    'BEGIN { printf "%-12s %7d %12d %12d %6.1fx\n", t, n, a, b, b / a }'
  rm -rf "$inputs"
done
