#!/usr/bin/env bash
# Formats the C++ sources in place; with --check, only reports what is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
folders=()
for folder in src standin tools tests bench; do [[ -d $folder ]] && folders+=("$folder"); done
find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -r -P "$(nproc)" -n 50 clang-format "${mode[@]}"
