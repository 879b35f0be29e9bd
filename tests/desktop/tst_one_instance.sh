#!/usr/bin/env bash
# One running copy per user. A second start while the program is open (its
# window minimised) brings that window back to the front and ends with
# status 0; only the first copy plays the anthem. After the first copy is
# killed outright, leaving its lock and socket behind, a new start works and
# guards in its turn.
set -euo pipefail
source "$(dirname "$0")/desktop_session.sh"
build_dir="$1"

root="$SESSION_DIR/root"
install_program "$build_dir" "$root"
start_session
olio="$root/usr/bin/olio"

start_program "$olio"
first=$STARTED_PID
window="$(wait_for_title_window "$first")" || fail "the first start shows no title window"
wait_until 'playing_pids | grep -qx "$first"' "$ANTHEM_PATIENCE" || fail "the first copy does not play"

xdotool windowminimize "$window"
wait_until '! xdotool search --onlyvisible --pid "$first" --name "Progetto Sorgenta" | grep -q .' "$WINDOW_PATIENCE" ||
  fail "the title window could not be minimised"

start_program "$olio"
second=$STARTED_PID
wait_until '! kill -0 "$second" 2>/dev/null' "$WINDOW_PATIENCE" || fail "the second start did not end"
status=0
wait "$second" || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"

raised="$(wait_for_title_window "$first")" || fail "the first copy's window did not come back"
[ "$raised" = "$window" ] || fail "another window came up: $raised"
wait_until '[ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]' "$WINDOW_PATIENCE" ||
  fail "the title window is not the active window"
[ "$(playing_pids | sort -u)" = "$first" ] || fail "processes playing: $(playing_pids | tr '\n' ' ')"

# A crash: no chance to clean up.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
[ -S "$XDG_RUNTIME_DIR/it.valdessa.Olio" ] || fail "the killed copy left no socket; the stale case is not tested"

start_program "$olio"
third=$STARTED_PID
wait_for_title_window "$third" >/dev/null || fail "no title window after the first copy was killed"
wait_until 'playing_pids | grep -qx "$third"' "$ANTHEM_PATIENCE" || fail "the new copy does not play"
# ...and it guards again: the next start is answered by it, not run beside it.
start_program "$olio"
fourth=$STARTED_PID
wait_until '! kill -0 "$fourth" 2>/dev/null' "$WINDOW_PATIENCE" || fail "a start after the restart did not end"
wait "$fourth" || fail "a start after the restart ended with status $?"
[ "$(playing_pids | sort -u)" = "$third" ] || fail "processes playing after the restart: $(playing_pids | tr '\n' ' ')"
echo "PASS: second start raised the first and ended; a start after a crash works"
