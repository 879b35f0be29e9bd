#!/usr/bin/env bash
# Installs the browser tests' npm packages, as pinned by package-lock.json,
# into a folder of the build (never into the source tree). When npm's
# registry cannot be reached and npm's cache lacks them, exits 77 (a skip
# for ctest), naming what is missing.
#   install-packages.sh SOURCE_DIR DEST_DIR
set -euo pipefail
source_dir="$1"
dest_dir="$2"
mkdir -p "$dest_dir"
cp "$source_dir/package.json" "$source_dir/package-lock.json" "$dest_dir/"
cd "$dest_dir"
if npm ci --prefer-offline --no-audit --no-fund --loglevel=error \
     --fetch-retries=1 --fetch-retry-mintimeout=2000 --fetch-retry-maxtimeout=5000; then
  exit 0
fi
if ! npm ping --loglevel=silent >/dev/null 2>&1; then
  packages=$(node -e 'const p = require("./package.json"); console.log(Object.entries(p.dependencies).map(([n, v]) => n + "@" + v).join(", "))')
  echo "SKIP: npm's registry ($(npm config get registry)) cannot be reached; the web tests need $packages" >&2
  rm -rf node_modules
  exit 77
fi
exit 1
