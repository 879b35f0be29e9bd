#!/usr/bin/env bash
# The program as a screen reader meets it over the real accessibility bus:
# a D-Bus session, at-spi2-core's bus launcher (which starts the registry),
# the program under a real X server with Qt's bridge on, and a client built
# on pyatspi (atspi_end_to_end.py). Exits 77, a skip for ctest, with a
# message where no D-Bus session can start.
#
#   atspi-end-to-end.sh PROGRAM           the walk over every screen
#   atspi-end-to-end.sh PROGRAM --late    a screen reader that starts after
#       the program: the program first, with no accessibility bus yet; then
#       the bus with its flags off (settings kept in memory, as on a desktop
#       whose reader is off); then the reader's flag turned on, after which
#       the program must be on the bus
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"

if [ "${1:-}" != "--inside" ]; then
  program="$1"
  skip() {
    echo "SKIP: no D-Bus session can start here: $1" >&2
    exit 77
  }
  command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
  probe="$(dbus-run-session -- true 2>&1)" || skip "$probe"
  missing=""
  [ -x /usr/libexec/at-spi-bus-launcher ] || missing="at-spi2-core"
  /usr/bin/python3 -c "import pyatspi" 2>/dev/null || missing="$missing python3-pyatspi"
  if [ -n "$missing" ]; then
    echo "FAIL: not installed: $missing (tools/install-deps.sh test installs it)" >&2
    exit 1
  fi
  exec bash "$here/../display/run-on-x.sh" 1024x768 dbus-run-session -- bash "$0" --inside "$program" "${2:-}"
fi

# Inside the D-Bus session, on the X server.
program="$2"
mode="${3:-}"
workdir="$(mktemp -d)"
chmod 700 "$workdir"
cleanup() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null
  [ -n "${launcher_pid:-}" ] && kill "$launcher_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT
# The program's single-instance lock and any sockets stay in this run.
export XDG_RUNTIME_DIR="$workdir"

start_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$workdir/launcher.log" 2>&1 &
  launcher_pid=$!
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "FAIL: the accessibility bus did not start: $(tail -3 "$workdir/launcher.log")" >&2
    exit 1
  fi
}

status_flag() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Get \
    string:org.a11y.Status "string:$1" | awk '/boolean/ { print $3 }'
}

set_flag() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status "string:$1" "variant:boolean:$2" >/dev/null
}

if [ "$mode" = "--late" ]; then
  unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
  export GSETTINGS_BACKEND=memory
  "$program" >"$workdir/program.log" 2>&1 &
  program_pid=$!
  timeout 30 xdotool search --sync --onlyvisible --name "Progetto Sorgenta" >/dev/null
  start_bus
  for flag in IsEnabled ScreenReaderEnabled; do
    set_flag "$flag" false
    if [ "$(status_flag "$flag")" != "false" ]; then
      echo "FAIL: the bus keeps $flag on; this test needs it off" >&2
      exit 1
    fi
  done
  sleep 1
  set_flag ScreenReaderEnabled true
  /usr/bin/python3 "$here/atspi_end_to_end.py" --appears
  status=$?
else
  start_bus
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  "$program" >"$workdir/program.log" 2>&1 &
  program_pid=$!
  /usr/bin/python3 "$here/atspi_end_to_end.py"
  status=$?
fi
if [ $status -ne 0 ]; then
  echo "--- program output:" >&2
  tail -20 "$workdir/program.log" >&2
fi
exit $status
