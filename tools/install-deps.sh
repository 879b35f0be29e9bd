#!/usr/bin/env bash
# Installs the Debian packages that a task needs, when any is missing. Runs
# apt-get as root, or through sudo.
#   install-deps.sh run      building and running the program
#   install-deps.sh test     also the tests, benchmarks and their services
#   install-deps.sh package  also making and checking the .deb
set -euo pipefail

run_packages=(
  cmake ninja-build g++ make pkg-config libfontconfig-dev libfluidsynth-dev libcups2-dev timgm6mb-soundfont
  qt6-base-dev qt6-svg-dev libgl-dev
  # The reading aloud's voice; Debian's qt6-speech-dev does not itself bring
  # qt6-declarative-dev, whose QmlIntegration its CMake files ask for.
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  fonts-liberation2 fonts-urw-base35 fonts-comic-neue fonts-dancingscript fonts-dejavu-core
)
test_packages=(
  libbenchmark-dev valgrind clang-format
  fluidsynth opus-tools woff2
  xvfb xauth poppler-utils
  openbox x11-utils xdotool pulseaudio pulseaudio-utils sox
  desktop-file-utils appstream man-db
  # dbus-x11 holds dbus-launch, through which libdbus starts a session bus
  # where a desktop has none: the desktop faults test sees that none is left.
  dbus-bin dbus-daemon dbus-x11 at-spi2-core python3-pyatspi
  chromium nginx-light fonttools python3-brotli webp
  cups printer-driver-cups-pdf
  # Wayland desktops, nested without a screen, with XWayland and the
  # toolkit's Wayland plugin that a desktop may have for other programs.
  mutter weston xwayland qt6-wayland
)
# Node and npm drive the browser tests of the web edition. A Node installed
# another way brings its own npm, and Debian's npm package would clash with it.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  test_packages+=(nodejs npm)
fi
package_packages=(dpkg-dev file lintian)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  *) echo "usage: install-deps.sh [run|test|package]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "These Debian packages are missing and there is no sudo: ${missing[*]}" >&2
  echo "Install them as root with: apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
