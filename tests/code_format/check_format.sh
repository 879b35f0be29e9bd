#!/usr/bin/env bash
# Every C++ source and header of the project is laid out as .clang-format
# says; clang-format names each line that is not.
#   check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
  echo "clang-format is missing (tools/install-deps.sh test installs it)" >&2
  exit 1
fi
mapfile -d '' sources < <(find base media ui reading print app screens tools tests bench \
  \( -name node_modules -o -name 'build*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0)
echo "checking ${#sources[@]} files with $format"
"$format" --dry-run --Werror "${sources[@]}"
