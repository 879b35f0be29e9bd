#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, when
# any is missing. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config libfontconfig-dev libfluidsynth-dev libcups2-dev timgm6mb-soundfont
  qt6-base-dev qt6-svg-dev libgl-dev
  libbenchmark-dev
  fonts-liberation2 fonts-urw-base35 fonts-comic-neue fonts-dancingscript fonts-dejavu-core
  xvfb xauth openbox x11-utils poppler-utils
)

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
