#!/usr/bin/env bash
# Reading aloud on a real desktop: F9 on the title screen has speech-dispatcher
# say the screen's Italian text with espeak-ng's Italian voice, and the voice
# is heard (its own null sink, apart from the anthem, is not silent); the
# speed, a pause and a stop reach speech-dispatcher. Then,
# with no speech service to be had, F9 brings the program's message instead.
set -euo pipefail
source "$(dirname "$0")/desktop_session.sh"
olio="$1"

for tool in speech-dispatcher parec sox; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run tools/install-deps.sh test"
done
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] || fail "speech-dispatcher-espeak-ng is missing"
start_session
# speech-dispatcher lists espeak-ng's thousands of voices, and libspeechd
# splits that reply with strstr from its start for every line: under
# AddressSanitizer's checking strstr that alone takes minutes.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strstr=0"

# The voice goes to a sink of its own, so that what is recorded is the voice
# alone while the title screen's anthem plays on the other.
pactl load-module module-null-sink sink_name=olio_voice >/dev/null
speechd_log="$SESSION_DIR/speechd"
mkdir -p "$speechd_log"
speechd_socket="$SESSION_DIR/speechd.sock"
PULSE_SINK=olio_voice start_program speech-dispatcher --run-single --timeout 0 --log-level 5 \
  --log-dir "$speechd_log" --communication-method unix_socket --socket-path "$speechd_socket" \
  --pid-file "$SESSION_DIR/speechd.pid"
wait_until '[ -S "$speechd_socket" ]' 20 || fail "speech-dispatcher did not start: $(cat "$SESSION_DIR/program.log")"
export SPEECHD_ADDRESS="unix_socket:$speechd_socket"

start_program "$olio"
program=$STARTED_PID
window="$(wait_for_title_window "$program")" || fail "no title window"

recording="$SESSION_DIR/voice.raw"
parec --device=olio_voice.monitor --format=s16le --rate=22050 --channels=1 >"$recording" 2>>"$SESSION_DIR/program.log" &
SESSION_PIDS+=($!)
recorder=$!
xdotool windowactivate --sync "$window" key F9

log="$speechd_log/speech-dispatcher.log"
wait_until 'grep -q "DATA:|SET SELF LANGUAGE it" "$log" 2>/dev/null' 20 || fail "no Italian language was set for the voice"
# The title screen's headings, first of its blocks, reach the voice one
# after the other, each once the one before has been said.
wait_until '[ "$(sed -n "s/.*Queueing message |\(.*\)| with.*/\1/p" "$log" | head -n2 | tr "\n" /)" = \
  "PROGETTO SORGENTA/OLIO DI OLIVA E SUA DERIVAZIONE/" ]' 20 ||
  fail "the headings were not sent in order: $(grep "Queueing message" "$log" | head -n3)"
grep -q "^language=it" "$log" || fail "the synthesiser was not given the Italian language"
sleep 3
kill "$recorder"
wait "$recorder" 2>/dev/null || true
rms="$(sox -t raw -r 22050 -e signed -b 16 -c 1 "$recording" -n stat 2>&1 | sed -n 's/^RMS *amplitude: *//p')"
echo "voice recorded: $(stat -c %s "$recording") bytes, RMS amplitude $rms"
awk -v rms="$rms" 'BEGIN { exit !(rms > 0.001) }' || fail "the voice is silent (RMS $rms)"

# From the start again, faster; a pause silences the voice and going on says
# the heading again; a stop ends the reading.
queued() { grep -c "Queueing message |PROGETTO SORGENTA|" "$log" || true; }
before="$(queued)"
xdotool key --window "$window" F9 ctrl+plus ctrl+F9
sleep 0.5
xdotool key --window "$window" ctrl+F9
wait_until '[ "$(queued)" -ge $((before + 2)) ]' 20 || fail "the heading was not said again after the pause"
grep -q "DATA:|SET SELF RATE 20" "$log" || fail "the faster speed did not reach speech-dispatcher"
xdotool key --window "$window" shift+F9
wait_until '[ "$(grep -c "DATA:|CANCEL ALL" "$log")" -ge 4 ]' 20 || fail "the stop did not reach speech-dispatcher"
sleep 1
stopped_at="$(grep -c "Queueing message" "$log")"
sleep 2
[ "$(grep -c "Queueing message" "$log")" -eq "$stopped_at" ] || fail "the voice went on after the stop"

# No speech service: speech-dispatcher gone and not to be started again.
kill -TERM "$program"
wait "$program" 2>/dev/null || true
kill "$(cat "$SESSION_DIR/speechd.pid")"
wait_until '[ ! -S "$speechd_socket" ]' 20 || rm -f "$speechd_socket"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
echo "DisableAutoSpawn" >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

start_program "$olio"
program=$STARTED_PID
window="$(wait_for_title_window "$program")" || fail "no title window the second time"
xdotool windowactivate --sync "$window" key F9
wait_until 'xdotool search --onlyvisible --pid "$program" --name "^Leggi ad alta voce$" | grep -q .' 20 ||
  fail "no message without a speech service"
echo "PASS"
