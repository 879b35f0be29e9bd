#!/usr/bin/env bash
# The installed program started through its link in bin/, on a real X server
# with a window manager and a sound server: the title screen opens, and the
# anthem, which lies beside the real executable and not beside the link, is
# found and plays.
set -euo pipefail
source "$(dirname "$0")/desktop_session.sh"
build_dir="$1"

root="$SESSION_DIR/root"
install_program "$build_dir" "$root"
start_session

[ ! -e "$root/usr/bin/ITALIA.MID" ] || fail "ITALIA.MID lies beside the link too; the test would prove nothing"
start_program "$root/usr/bin/olio"
pid=$STARTED_PID
window="$(wait_for_title_window "$pid")" || fail "no title window (log: $(cat "$SESSION_DIR/program.log"))"

[ "$(readlink "/proc/$pid/exe")" = "$root/usr/lib/olio/olio" ] || fail "the process runs $(readlink "/proc/$pid/exe")"
wait_until 'playing_pids | grep -qx "$pid"' "$ANTHEM_PATIENCE" || fail "the anthem does not play: ITALIA.MID was not found"

# The screen is shown maximised on the 800x600 desktop.
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -ge 780 ] || fail "the title window is $WIDTH pixels wide"
echo "PASS: title window $window, anthem playing from $root/usr/lib/olio"
