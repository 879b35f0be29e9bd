#!/usr/bin/env bash
# Compares the speed of two builds of the fuzz targets, as tools/fuzz.sh
# runs them: each target of each build in turn, from the same seeds (the
# corpus files of its kind and its kept cases), with the same fuzzer seed,
# for the same number of inputs. Prints inputs per CPU-second (user + system
# time, so that a busy machine slows both alike) and the ratio.
#
#   tools/fuzz-speed.sh OTHER_TARGETS [INPUTS [TARGET...]]
#
# OTHER_TARGETS is the folder of another build's fuzz targets (e.g. an older
# commit's build/fuzz/tests/fuzz); this tree's build/fuzz must be built
# (tools/fuzz.sh builds it). The other targets run with the system's font
# configuration, or with OTHER_FONTCONFIG_FILE where given.
set -euo pipefail

other="${1:?usage: tools/fuzz-speed.sh OTHER_TARGETS [INPUTS [TARGET...]]}"
inputs="${2:-20000}"
shift 2 || shift $#
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
corpus="${OLIO_CORPUS_DIR:-$root/../shared/corpus}"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_wmf fuzz_emf fuzz_items)

seed_folders() {
  case "$1" in
    fuzz_wmf) echo wmf ;;
    fuzz_emf) echo emf ;;
    fuzz_items) echo wmf emf ;;
  esac
}

# Inputs per CPU-second of one run: BINARY SEEDS [FONTCONFIG_FILE]
rate() {
  local binary=$1 seeds=$2 fonts=${3:-} times log
  times=$(mktemp) log=$(mktemp)
  (
    export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
    if [ -n "$fonts" ]; then export FONTCONFIG_FILE="$fonts"; fi
    /usr/bin/time -f "%U %S" -o "$times" "$binary" -runs="$inputs" -seed=1 -max_len=16384 -detect_leaks=0 \
      -timeout=25 -rss_limit_mb=8192 "$seeds" >"$log" 2>&1
  )
  read -r user system <"$times"
  rm -f "$times" "$log"
  awk -v n="$inputs" -v u="$user" -v s="$system" 'BEGIN { printf "%.0f", n / (u + s) }'
}

printf '%-12s %12s %12s %7s\n' target "other/s" "this/s" ratio
for target in "${targets[@]}"; do
  seeds=$(mktemp -d)
  for folder in $(seed_folders "$target"); do
    [ -d "$corpus/$folder" ] && cp "$corpus/$folder"/* "$seeds"/
  done
  [ -d "$root/tests/fuzz/regressions/$target" ] && cp -r "$root/tests/fuzz/regressions/$target"/. "$seeds"/
  # Each run may add to the seeds folder: both start from a copy.
  cp -r "$seeds" "$seeds.other"
  before=$(rate "$other/$target" "$seeds.other" "${OTHER_FONTCONFIG_FILE:-}")
  after=$(rate "$root/build/fuzz/tests/fuzz/$target" "$seeds" "$root/tests/fuzz/fonts.conf")
  rm -rf "$seeds" "$seeds.other"
  awk -v t="$target" -v a="$before" -v b="$after" 'BEGIN { printf "%-12s %12d %12d %6.1fx\n", t, a, b, b / a }'
done
