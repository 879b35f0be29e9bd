#!/usr/bin/env bash
# The Debian package as a technician meets it (run by .ci/run, as root; it
# installs and removes the package on this machine): lintian finds no error;
# it states the size its files take; apt-get installs it with its dependencies; the program starts from the Exec
# line of the installed desktop entry and shows its title window with the
# anthem playing; apt-get remove leaves none of its files behind.
#   check_package.sh olio_<version>_<arch>.deb
set -euo pipefail
source "$(dirname "$0")/desktop_session.sh"
deb="$(realpath "$1")"
id=it.valdessa.Olio

[ "$(id -u)" -eq 0 ] || fail "installing a package needs root"
package_status() { dpkg-query -W -f='${db:Status-Status}' olio 2>/dev/null || true; }
[ "$(package_status)" != installed ] || fail "olio is already installed here; remove it first"

echo "Package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"

# The size it states is what its files take: each file's size in KiB rounded
# up, 1 KiB for each folder and link.
stated="$(dpkg-deb -f "$deb" Installed-Size)"
true_size="$(dpkg-deb --contents "$deb" | awk '
  /^-/ { kib += int(($3 + 1023) / 1024) }
  /^[dl]/ { kib += 1 }
  END { print kib }')"
[ "$stated" = "$true_size" ] || fail "Installed-Size states $stated KiB, its files take $true_size KiB"
echo "Installed-Size: $stated KiB, as its files take"

remove_package() {
  if [ "$(package_status)" = installed ]; then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq olio >/dev/null 2>&1 || true
  fi
  end_session
}
trap remove_package EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >"$SESSION_DIR/apt.log" 2>&1 ||
  fail "apt-get install failed: $(cat "$SESSION_DIR/apt.log")"
dpkg-query -L olio | LC_ALL=C sort >"$SESSION_DIR/files"

# In the menu: an Education entry whose icon the theme has.
entry=/usr/share/applications/$id.desktop
grep -qx "Categories=Education;" "$entry" || fail "the installed entry is not in Education"
icon="$(sed -n 's/^Icon=//p' "$entry")"
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
  [ -f "/usr/share/icons/hicolor/$size/apps/$icon.png" ] || fail "no $size icon $icon"
done

start_session
exec_line="$(sed -n 's/^Exec=//p' "$entry")"
start_program sh -c "exec $exec_line"
pid=$STARTED_PID
wait_for_title_window "$pid" >/dev/null || fail "no title window (log: $(cat "$SESSION_DIR/program.log"))"
[ "$(readlink "/proc/$pid/exe")" = "/usr/lib/olio/olio" ] || fail "the entry ran $(readlink "/proc/$pid/exe")"
wait_until 'playing_pids | grep -qx "$pid"' "$ANTHEM_PATIENCE" || fail "the anthem does not play"
kill "$pid"
wait "$pid" 2>/dev/null || true

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq olio >"$SESSION_DIR/apt.log" 2>&1 ||
  fail "apt-get remove failed: $(cat "$SESSION_DIR/apt.log")"
case "$(package_status)" in "" | not-installed) ;; *) fail "olio is still registered: $(package_status)" ;; esac
left=""
while read -r path; do
  # Folders other packages share stay; the package's own go.
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    case "$path" in /usr/lib/olio | /usr/share/doc/olio) [ -e "$path" ] && left+="$path " ;; esac
  elif [ -e "$path" ] || [ -L "$path" ]; then
    left+="$path "
  fi
done <"$SESSION_DIR/files"
[ -z "$left" ] || fail "left behind after removal: $left"
echo "PASS: $(basename "$deb") installs, runs from its menu entry with its anthem, and removes cleanly"
