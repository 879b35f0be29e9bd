#!/usr/bin/env bash
# Start-up counted in instructions, which a busy machine cannot move: each
# probe runs once under callgrind, from the start of the process to its first
# paint (where the probe ends), and the script prints both counts and their
# ratio. Wall time on a shared machine moves by tens of per cent from run to
# run; these counts move by well under one.
#
#   bench/count-startup-instructions.sh [BUILD_DIR] [SIZE] [OUTDIR]
#
# SIZE is the X screen (default 1920x1080) of the Xvfb with openbox that
# tests/display/run-on-x.sh starts; SIZE "offscreen" counts on the offscreen
# platform instead. Each probe gets a fresh runtime folder, as on a first
# start. The callgrind profiles stay in OUTDIR (callgrind_annotate reads them).
set -euo pipefail

# Runs inside the display: one probe under callgrind, its count on stdout.
if [ "${1:-}" = "--count" ]; then
  probe="$2" profile="$3"
  runtime="$(mktemp -d)"
  XDG_RUNTIME_DIR="$runtime" valgrind --tool=callgrind --callgrind-out-file="$profile" "$probe" \
    >/dev/null 2>"$profile.log"
  rm -rf "$runtime"
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$profile.log"
  exit 0
fi

here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build/release}" && pwd)"
size="${2:-1920x1080}"
out="${3:-$build/bench-results}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

command -v valgrind >/dev/null || { echo "valgrind is missing: run tools/install-deps.sh test" >&2; exit 1; }

export QT_QPA_FONTDIR=/usr/share/fonts
count() {  # PROBE: its instructions to the first paint
  local name="$1" profile="$out/callgrind.$1.$size.out"
  if [ "$size" = offscreen ]; then
    QT_QPA_PLATFORM=offscreen bash "$here/count-startup-instructions.sh" --count "$build/bench/$name" "$profile"
  else
    "$here/../tests/display/run-on-x.sh" "$size" \
      bash "$here/count-startup-instructions.sh" --count "$build/bench/$name" "$profile"
  fi
}

bare="$(count probe_bare)"
title="$(count probe_title)"
[ -n "$bare" ] && [ -n "$title" ] || { echo "a probe did not run under callgrind (see $out)" >&2; exit 1; }
awk -v bare="$bare" -v title="$title" -v size="$size" 'BEGIN {
  printf "%s: probe_title %.1f M instructions, probe_bare %.1f M, ratio %.2fx\n", size, title / 1e6, bare / 1e6, title / bare
}' | tee "$out/startup-instructions.$size.txt"
