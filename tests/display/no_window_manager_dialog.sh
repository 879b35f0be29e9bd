#!/usr/bin/env bash
# Run by run-on-x.sh: the window manager of the test displays opens no window
# of its own (such as a dialog about its configuration) over the windows that
# the tests look at. It gets a few seconds to show one.
set -uo pipefail
for _ in $(seq 30); do
  # "_NET_CLIENT_LIST(WINDOW): window id # 0x200261, ..." once a window is managed
  clients="$(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*window id # *//p')"
  case "$clients" in
    0x*)
      echo "FAIL: the window manager shows a window of its own:" >&2
      for id in $(echo "$clients" | tr ',' ' '); do xwininfo -id "$id" | sed -n "s/^xwininfo: //p" >&2; done
      exit 1
      ;;
  esac
  sleep 0.1
done
echo "PASS: no window on the display but the tests' own"
