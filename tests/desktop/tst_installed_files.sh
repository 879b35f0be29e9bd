#!/usr/bin/env bash
# The install step's layout under DESTDIR: exactly the expected files, the
# link to the program, the desktop entry and AppStream metadata as their
# validators see them, icons of the sizes their folders name, a manual page
# without warnings.
set -euo pipefail
source "$(dirname "$0")/desktop_session.sh"
build_dir="$1"

root="$SESSION_DIR/root"
install_program "$build_dir" "$root"
usr="$root/usr"
id=it.valdessa.Olio

expected="$(cat <<LIST
bin/olio
lib/olio/ITALIA.MID
lib/olio/olio
share/applications/$id.desktop
share/doc/olio/changelog.gz
share/doc/olio/copyright
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/olio.1.gz
share/metainfo/$id.metainfo.xml
LIST
)"
actual="$(cd "$usr" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)"
[ "$actual" = "$(LC_ALL=C sort <<<"$expected")" ] ||
  fail "installed files differ from the expected layout:
$(diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual") || true)"
[ -z "$(find "$root" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "files installed outside the prefix"

# The program and its anthem share a private folder; bin/ has a relative link.
[ -L "$usr/bin/olio" ] || fail "bin/olio is not a link"
[ "$(readlink "$usr/bin/olio")" = "../lib/olio/olio" ] || fail "bin/olio links to $(readlink "$usr/bin/olio")"
[ -x "$usr/bin/olio" ] || fail "bin/olio does not lead to an executable"
[ "$(head -c4 "$usr/lib/olio/ITALIA.MID")" = "MThd" ] || fail "ITALIA.MID is not a MIDI file"

# Folders readable by everyone, whatever the umask of the build.
bad_dirs="$(find "$usr" -type d ! -perm 755)"
[ -z "$bad_dirs" ] || fail "folders without mode 755: $bad_dirs"

# The desktop entry.
desktop="$usr/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Name)" = "Olio di oliva" ] || fail "Name is '$(key Name)'"
[ "$(key Categories)" = "Education;" ] || fail "Categories is '$(key Categories)'"
[ "$(key Exec)" = "olio" ] || fail "Exec is '$(key Exec)'"
[ -n "$(key Comment)" ] && [ -n "$(key GenericName)" ] || fail "Comment or GenericName is missing"
[ -e "$usr/bin/$(key Exec)" ] || fail "Exec names no installed program"
icon="$(key Icon)"
[ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon $icon has no scalable image"

# Each PNG is as large as its folder says (the width and height in its header).
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
for size in 16 32 48 64 128 256; do
  png="$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ "$(head -c8 "$png" | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] || fail "$png is not a PNG"
  [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png")"
done

# The AppStream metadata names the desktop entry it describes.
metainfo="$usr/share/metainfo/$id.metainfo.xml"
(cd "$SESSION_DIR" && appstreamcli validate --no-net "$metainfo") || fail "appstreamcli rejects the metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launches another entry"
grep -q '<summary xml:lang="it">' "$metainfo" && grep -q '<content_rating' "$metainfo" ||
  fail "metainfo lacks the Italian summary or the content rating"

# The manual page renders without a warning.
warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man1/olio.1.gz" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "man reports: $warnings"
echo "PASS: installed layout, desktop entry, icons, metainfo and manual page"
