#!/usr/bin/env bash
# Installs the browser tests' npm packages, as pinned by package-lock.json,
# into a folder of the build (never into the source tree).
#   install-packages.sh SOURCE_DIR DEST_DIR
set -euo pipefail
source_dir="$1"
dest_dir="$2"
mkdir -p "$dest_dir"
cp "$source_dir/package.json" "$source_dir/package-lock.json" "$dest_dir/"
cd "$dest_dir"
npm ci --no-audit --no-fund --loglevel=error
