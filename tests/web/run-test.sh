#!/usr/bin/env bash
# Runs one node script of the web tests; exits 77 (a skip for ctest) when the
# npm packages it drives the browser with were not installed, as when npm's
# registry could not be reached.
#   run-test.sh NODE SCRIPT
set -euo pipefail
node="$1"
script="$2"
missing=()
for package in $("$node" -e 'console.log(Object.keys(require(process.argv[1]).dependencies).join(" "))' \
                   "$(dirname "$script")/package.json"); do
  [ -e "$OLIO_WEB_NODE/node_modules/$package/package.json" ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIP: the npm packages ${missing[*]} are not installed in $OLIO_WEB_NODE (web_packages could not reach npm's registry)" >&2
  exit 77
fi
exec "$node" --test-reporter=spec "$script"
