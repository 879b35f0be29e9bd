#!/usr/bin/env bash
# Runs a command on a real X server: a fresh Xvfb of the given size with a
# small window manager (openbox), so that windows are maximised, framed and
# made full screen as on a desktop. The command sees DISPLAY and Qt's xcb
# platform. Exits 77 (a skip for ctest) with a message when no X server can
# start here.
#
#   run-on-x.sh 1920x1080 COMMAND [ARGS...]
set -uo pipefail

size="$1"
shift

skip() {
  echo "SKIP: no X server could start here: $1" >&2
  exit 77
}

command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v openbox >/dev/null || skip "openbox is not installed"

workdir="$(mktemp -d)"
cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT

# Waits end as soon as the server or the window manager is ready; the bound
# is for a machine busy with a parallel build, where a start is slow, not
# impossible.
patience_tenths=600

# -displayfd picks a free display number and writes it once the server is up.
Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp -noreset >"$workdir/display" 2>"$workdir/xvfb.log" &
x_pid=$!
for _ in $(seq "$patience_tenths"); do
  [ -s "$workdir/display" ] && break
  kill -0 "$x_pid" 2>/dev/null || skip "Xvfb ended: $(tail -1 "$workdir/xvfb.log")"
  sleep 0.1
done
[ -s "$workdir/display" ] || skip "Xvfb did not start within $((patience_tenths / 10)) s"
export DISPLAY=":$(head -1 "$workdir/display")"

openbox --sm-disable --config-file "$(dirname "$0")/openbox-rc.xml" >"$workdir/wm.log" 2>&1 &
wm_pid=$!
# The window manager is ready once it has claimed the screen.
for _ in $(seq "$patience_tenths"); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

export QT_QPA_PLATFORM=xcb
"$@"
