#!/usr/bin/env bash
# The program as a screen reader meets it over the real accessibility bus:
# a D-Bus session, at-spi2-core's bus launcher (which starts the registry),
# the program under a real X server with Qt's bridge on, and a client built
# on pyatspi (atspi_end_to_end.py). Exits 77, a skip for ctest, with a
# message where no D-Bus session can start.
#
#   atspi-end-to-end.sh PROGRAM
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
  exec bash "$here/../display/run-on-x.sh" 1024x768 dbus-run-session -- bash "$0" --inside "$program"
fi

# Inside the D-Bus session, on the X server.
program="$2"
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

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" >"$workdir/program.log" 2>&1 &
program_pid=$!

/usr/bin/python3 "$here/atspi_end_to_end.py"
status=$?
if [ $status -ne 0 ]; then
  echo "--- program output:" >&2
  tail -20 "$workdir/program.log" >&2
fi
exit $status
