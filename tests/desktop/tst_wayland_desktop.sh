#!/usr/bin/env bash
# The program on a Wayland desktop, with the toolkit's Wayland plugin on the
# machine: a nested compositor (mutter, as GNOME runs it, or weston) with
# XWayland, started here without a screen. The program, started as a desktop
# starts it (no platform chosen), runs through XWayland; there leaving full
# screen with F11 and coming back keeps it running, and a second start ends
# at once and brings the minimised first window back to the front.
# Exits 77 (a skip for ctest) with a message where the compositor cannot
# start.
#
#   tst_wayland_desktop.sh mutter|weston PROGRAM
set -uo pipefail

compositor="$1"
program="$2"
here="$(cd "$(dirname "$0")" && pwd)"
TITLE_CAPTION="Istituto Comprensivo di Valdessa -  Progetto Sorgenta - Olio e sua derivazione -"

skip() {
  echo "SKIP: no $compositor session could start here: $1" >&2
  exit 77
}
fail() {
  echo "FAIL ($compositor): $*" >&2
  echo "FAIL: $*" >"$SESSION_DIR/verdict"
  exit 1
}

# Waits up to $2 tenths of a second for the command $1 to succeed.
wait_until() {
  local tries
  for ((tries = 0; tries < $2; tries++)); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}

# Inside the session: WAYLAND_DISPLAY and XWayland's DISPLAY are set.
check_program() {
  export XDG_SESSION_TYPE=wayland
  unset QT_QPA_PLATFORM QT_QPA_FONTDIR
  # No sound server: the anthem plays into the silence.
  export PULSE_SERVER=unix:/nonexistent/olio-wayland-test PIPEWIRE_REMOTE=/nonexistent/olio-wayland-test

  "$program" >"$SESSION_DIR/program.log" 2>&1 &
  pid=$!
  trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT
  local window=""
  find_window() { window="$(xdotool search --onlyvisible --pid "$pid" --name "^${TITLE_CAPTION}\$" 2>/dev/null | head -n1)"; [ -n "$window" ]; }
  wait_until 'find_window || ! kill -0 $pid 2>/dev/null' 600
  kill -0 "$pid" 2>/dev/null || fail "the program ended: $(tail -3 "$SESSION_DIR/program.log")"
  [ -n "$window" ] || fail "no title window on XWayland ($DISPLAY): the program runs on Wayland itself"

  state() { xprop -id "$window" _NET_WM_STATE 2>/dev/null; }
  xdotool windowactivate --sync "$window" 2>/dev/null
  wait_until 'state | grep -q MAXIMIZED' 100 || fail "the title window is not maximised: $(state)"
  xdotool key --window "$window" F11
  wait_until 'state | grep -q FULLSCREEN' 100 || fail "F11 does not make the window full screen: $(state)"
  xdotool key --window "$window" F11
  wait_until 'state | grep -q MAXIMIZED && ! state | grep -q FULLSCREEN' 100 ||
    fail "F11 again does not give the maximised window back: $(state)"
  kill -0 "$pid" 2>/dev/null || fail "the program ended on leaving full screen: $(tail -3 "$SESSION_DIR/program.log")"

  # A compositor without a seat (weston without a screen) minimises and
  # activates nothing: there a second start can only be seen to end at once.
  local raised="a second start ends at once"
  xdotool windowminimize "$window" 2>/dev/null
  wait_until 'state | grep -q HIDDEN' 20 && raised="a second start brings the minimised window back to the front"
  "$program" >>"$SESSION_DIR/program.log" 2>&1 &
  local second=$!
  wait_until '! kill -0 $second 2>/dev/null' 300 || fail "a second start goes on running"
  wait "$second" || fail "a second start ended with status $?"
  active() { xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -qi "$(printf '0x%x' "$window")\$"; }
  if [ "$raised" != "a second start ends at once" ]; then
    wait_until 'active && ! state | grep -q HIDDEN' 100 ||
      fail "a second start leaves the first window behind: $(xprop -root _NET_ACTIVE_WINDOW), $(state)"
  fi
  echo "PASS: through XWayland on $compositor: F11 out of full screen and back; $raised" | tee "$SESSION_DIR/verdict"
}

if [ "${3:-}" = --inside ]; then
  SESSION_DIR="$4"
  check_program
  exit 0
fi

for tool in "$compositor" Xwayland xdotool xprop; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (tools/install-deps.sh test installs it)"
done
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
  skip "the toolkit's Wayland plugin (qt6-wayland) is not installed"

SESSION_DIR="$(mktemp -d /tmp/olio-wayland.XXXXXX)"
chmod 700 "$SESSION_DIR"
compositor_pid=""
cleanup() {
  [ -n "$compositor_pid" ] && kill "$compositor_pid" 2>/dev/null && wait "$compositor_pid" 2>/dev/null
  rm -rf "$SESSION_DIR"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$SESSION_DIR" HOME="$SESSION_DIR"
unset DISPLAY WAYLAND_DISPLAY
socket="olio-$compositor-$$"

case "$compositor" in
  mutter)
    # mutter runs the check in its session and ends with it; it owns names on
    # a session bus of its own.
    command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
    timeout 300 dbus-run-session -- mutter --wayland --headless --virtual-monitor 1024x768 \
      --wayland-display="$socket" -- bash "$0" "$compositor" "$program" --inside "$SESSION_DIR" \
      >"$SESSION_DIR/compositor.log" 2>&1
    ;;
  weston)
    weston --backend=headless-backend.so --xwayland --socket="$socket" --width=1024 --height=768 \
      --idle-time=0 --log="$SESSION_DIR/compositor.log" >/dev/null 2>&1 &
    compositor_pid=$!
    # "xserver listening on display :5" once XWayland's socket is ready.
    wait_until 'grep -q "xserver listening on display" "$SESSION_DIR/compositor.log" 2>/dev/null ||
                ! kill -0 $compositor_pid 2>/dev/null' 300
    display="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$SESSION_DIR/compositor.log" 2>/dev/null)"
    [ -n "$display" ] && [ -S "$SESSION_DIR/$socket" ] || skip "weston did not start: $(tail -3 "$SESSION_DIR/compositor.log")"
    WAYLAND_DISPLAY="$socket" DISPLAY="$display" bash "$0" "$compositor" "$program" --inside "$SESSION_DIR"
    ;;
  *) echo "usage: tst_wayland_desktop.sh mutter|weston PROGRAM" >&2; exit 2 ;;
esac

verdict="$(cat "$SESSION_DIR/verdict" 2>/dev/null)"
case "$verdict" in
  PASS*) echo "$verdict"; exit 0 ;;
  FAIL*) echo "$verdict" >&2; exit 1 ;;
  *) skip "$compositor did not run the check: $(grep -v '^$' "$SESSION_DIR/compositor.log" | tail -3)" ;;
esac
