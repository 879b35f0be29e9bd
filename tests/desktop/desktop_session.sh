# Sourced by the desktop tests: a private desktop session for the installed
# program, and the checks they share. Everything it starts lives in one
# temporary folder and ends with the test.
#
#   start_session         Xvfb (800x600, 24 bits), openbox, PulseAudio with a null sink
#   install_program DIR   cmake --install of the build folder into DESTDIR=DIR, prefix /usr
#   wait_for_title_window PID   the id of PID's visible title window, or fails
#   playing_pids          the processes that have a sound stream open
#   fail MESSAGE          reports and ends the test

TITLE_CAPTION="Istituto Comprensivo di Valdessa -  Progetto Sorgenta - Olio e sua derivazione -"
# Seconds to wait for the program's title window and for the anthem's sound
# stream (it opens a whole soundfont first): both take long on a machine busy
# with a parallel build. The waits end as soon as what they wait for happens.
WINDOW_PATIENCE=60
ANTHEM_PATIENCE=60

# The window manager's settings, the same for every test display.
OPENBOX_CONFIG="$(cd "$(dirname "${BASH_SOURCE[0]}")/../display" && pwd)/openbox-rc.xml"

SESSION_DIR="$(mktemp -d /tmp/olio-desktop.XXXXXX)"
chmod 700 "$SESSION_DIR"
SESSION_PIDS=()

end_session() {
  set +e  # a process that ended by the signal must not stop the cleaning up
  local pid
  for ((i = ${#SESSION_PIDS[@]} - 1; i >= 0; i--)); do
    pid="${SESSION_PIDS[i]}"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$SESSION_DIR"
}
trap end_session EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits up to $2 seconds (default 20) for the command $1 to succeed.
wait_until() {
  local check="$1" seconds="${2:-20}"
  for ((tries = 0; tries < seconds * 10; tries++)); do
    eval "$check" && return 0
    sleep 0.1
  done
  return 1
}

start_session() {
  for tool in Xvfb openbox pulseaudio pactl xdotool xprop; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run tools/install-deps.sh test"
  done
  export HOME="$SESSION_DIR/home" XDG_RUNTIME_DIR="$SESSION_DIR/run" XDG_CONFIG_HOME="$SESSION_DIR/home/.config"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"

  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$SESSION_DIR/display" >"$SESSION_DIR/xvfb.log" 2>&1 &
  SESSION_PIDS+=($!)
  wait_until '[ -s "$SESSION_DIR/display" ]' 20 || fail "Xvfb did not start: $(cat "$SESSION_DIR/xvfb.log")"
  export DISPLAY=":$(head -n1 "$SESSION_DIR/display")"
  # On a machine busy with other X servers starting, a client can come a moment
  # before the server takes connections: the window manager must not be it.
  wait_until 'xprop -root >/dev/null 2>&1' 20 || fail "Xvfb does not take connections: $(cat "$SESSION_DIR/xvfb.log")"

  openbox --sm-disable --config-file "$OPENBOX_CONFIG" >"$SESSION_DIR/openbox.log" 2>&1 &
  SESSION_PIDS+=($!)
  wait_until 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' 20 ||
    fail "the window manager did not start: $(cat "$SESSION_DIR/openbox.log")"

  export PULSE_SERVER="unix:$SESSION_DIR/pulse.sock"
  pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no -n \
    --load="module-null-sink sink_name=olio_test" \
    --load="module-native-protocol-unix socket=$SESSION_DIR/pulse.sock auth-anonymous=1" \
    >"$SESSION_DIR/pulseaudio.log" 2>&1 &
  SESSION_PIDS+=($!)
  wait_until 'pactl info >/dev/null 2>&1' 20 || fail "PulseAudio did not start: $(cat "$SESSION_DIR/pulseaudio.log")"

  # The program on the real X server, whatever the test runner set.
  export QT_QPA_PLATFORM=xcb
  unset QT_QPA_FONTDIR
}

install_program() {
  local build_dir="$1" destdir="$2"
  DESTDIR="$destdir" cmake --install "$build_dir" --prefix /usr >"$SESSION_DIR/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$SESSION_DIR/install.log")"
}

# Starts a program in the session and remembers it, so that it ends with the
# test. Sets STARTED_PID.
start_program() {
  "$@" >>"$SESSION_DIR/program.log" 2>&1 &
  STARTED_PID=$!
  SESSION_PIDS+=("$STARTED_PID")
}

wait_for_title_window() {
  local pid="$1" seconds="${2:-$WINDOW_PATIENCE}" window=""
  for ((tries = 0; tries < seconds * 10; tries++)); do
    window="$(xdotool search --onlyvisible --pid "$pid" --name "^${TITLE_CAPTION}\$" 2>/dev/null | head -n1)"
    [ -n "$window" ] && { echo "$window"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

playing_pids() {
  pactl list sink-inputs 2>/dev/null | sed -n 's/^[[:space:]]*application.process.id = "\([0-9]*\)"$/\1/p'
}
