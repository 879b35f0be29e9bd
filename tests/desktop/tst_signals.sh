#!/usr/bin/env bash
# The signals that ask a program to end: SIGTERM and SIGHUP (a desktop's
# log-out), SIGINT (Ctrl+C in a terminal). Each ends the program as "Esci"
# does: the music stops, the one-copy lock and socket are removed, and the
# status is 0; the next start then runs as a first copy.
set -euo pipefail
source "$(dirname "$0")/desktop_session.sh"
build_dir="$1"

root="$SESSION_DIR/root"
install_program "$build_dir" "$root"
start_session
olio="$root/usr/bin/olio"
socket="$XDG_RUNTIME_DIR/it.valdessa.Olio"

for signal in TERM HUP INT; do
  # A background job of a script starts with SIGINT ignored; a terminal's
  # program does not.
  start_program env --default-signal=INT "$olio"
  pid=$STARTED_PID
  wait_for_title_window "$pid" >/dev/null || fail "SIG$signal: no title window"
  wait_until 'playing_pids | grep -qx "$pid"' "$ANTHEM_PATIENCE" || fail "SIG$signal: the anthem does not play"
  [ -S "$socket" ] && [ -f "$socket.lock" ] || fail "SIG$signal: no lock and socket while running"

  kill -"$signal" "$pid"
  wait_until '! kill -0 "$pid" 2>/dev/null' "$WINDOW_PATIENCE" || fail "SIG$signal: the program did not end"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "SIG$signal: ended with status $status"
  [ ! -e "$socket" ] || fail "SIG$signal: the socket was left behind"
  [ ! -e "$socket.lock" ] || fail "SIG$signal: the lock file was left behind"
  wait_until '! playing_pids | grep -qx "$pid"' 10 || fail "SIG$signal: the music plays on"
  echo "SIG$signal: ended with status 0, lock and socket removed, music stopped"
done
echo "PASS: SIGTERM, SIGHUP and SIGINT end the program as Esci does"
