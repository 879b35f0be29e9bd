#!/usr/bin/env bash
# Measures the program as a user meets it, with the real built-in pictures,
# FluidSynth with the soundfont and the program's fonts, each figure beside
# its reference taken in the same run:
#   start-up to the painted title screen and resident memory (bench_startup),
#   going between screens and first loads (bench_navigation),
#   on the offscreen platform and on a real X server (Xvfb with openbox);
#   start-up in instructions under callgrind (count-startup-instructions.sh);
#   "Stampa tutte le pagine" into PDF (bench_printing);
#   CPU while the anthem plays, into the silent output and through PulseAudio
#   with a null sink (bench_anthem).
# Starts and stops every server it uses; the results go to OUTDIR as the
# benchmarks' console output and JSON.
#
#   bench/measure-as-user.sh [BUILD_DIR] [OUTDIR]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build/release}"
out="${2:-$build/bench-results}"
mkdir -p "$out"
bench="$build/bench"

for tool in Xvfb openbox xprop pulseaudio pactl pdftotext valgrind; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/install-deps.sh test" >&2; exit 1; }
done

workdir="$(mktemp -d /tmp/olio-bench.XXXXXX)"
chmod 700 "$workdir"
pulse_pid=""
cleanup() {
  [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT

run() {  # NAME PROGRAM [ARGS...]: console to NAME.txt, JSON to NAME.json
  local name="$1"
  shift
  echo "== $name" >&2
  "$@" --benchmark_out="$out/$name.json" --benchmark_out_format=json | tee "$out/$name.txt"
}

export QT_QPA_FONTDIR=/usr/share/fonts

# The offscreen platform.
QT_QPA_PLATFORM=offscreen run startup-offscreen "$bench/bench_startup"
QT_QPA_PLATFORM=offscreen run navigation-offscreen "$bench/bench_navigation"
QT_QPA_PLATFORM=offscreen run printing "$bench/bench_printing"

# A real X server with a window manager, as the display tests start one.
run_on_x="$here/../tests/display/run-on-x.sh"
run startup-xvfb "$run_on_x" 800x600 "$bench/bench_startup"
run startup-xvfb-1920x1080 "$run_on_x" 1920x1080 "$bench/bench_startup"
run navigation-xvfb "$run_on_x" 800x600 "$bench/bench_navigation"

# PulseAudio with a null sink, private to this run: FluidSynth's real output.
export PULSE_SERVER="unix:$workdir/pulse.sock" XDG_RUNTIME_DIR="$workdir" HOME="$workdir"
pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no -n \
  --load="module-null-sink sink_name=olio_bench" \
  --load="module-native-protocol-unix socket=$workdir/pulse.sock auth-anonymous=1" \
  >"$workdir/pulseaudio.log" 2>&1 &
pulse_pid=$!
for _ in $(seq 200); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "PulseAudio did not start: $(cat "$workdir/pulseaudio.log")" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen run anthem "$bench/bench_anthem" --benchmark_filter=CpuWhilePlaying

# Start-up in instructions, which the machine's load cannot move.
for size in 800x600 1920x1080; do
  echo "== startup-instructions $size" >&2
  bash "$here/count-startup-instructions.sh" "$build" "$size" "$out"
done

echo "Results in $out" >&2
