#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every C++ source of the release build (src/,
# standin/, tools/, tests/, bench/) and fails on any finding. Arguments, if any, narrow it to the
# sources whose paths match them (regular expressions), e.g. `scripts/tidy.sh src/engine/`.
# Builds nothing itself: configure the release preset first. Takes a while (a quarter of an hour with
# six jobs), so it is not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
commands=build/release/compile_commands.json
[[ -f $commands ]] || { echo "No $commands: run 'cmake --preset release' first" >&2; exit 1; }
for tool in clang-tidy run-clang-tidy jq; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

# The build's precompiled headers are g++'s own, which clang cannot read: the checked copy of the
# compile commands leaves them out, so that each source must include what it uses. Generated sources
# under build/ are not ours to check.
database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
jq --arg build "$root/build/" '[.[] | select(.file | startswith($build) | not)
    | .command |= (gsub(" -Winvalid-pch"; "") | gsub(" -include [^ ]*/cmake_pch\\.hxx"; ""))]' \
    "$commands" >"$database/compile_commands.json"

patterns=("$@")
((${#patterns[@]})) || patterns=("$root/(src|standin|tools|tests|bench)/")
log=$(mktemp)
trap 'rm -rf "$database" "$log"' EXIT
run-clang-tidy -p "$database" -j "${TIDY_JOBS:-6}" -quiet "${patterns[@]}" >"$log" 2>&1 || true
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error): ' | sort -u || true)
if [[ -n $findings ]]; then
    printf '%s\n' "$findings" >&2
    echo "clang-tidy: $(wc -l <<<"$findings") findings" >&2
    exit 1
fi
if grep -q 'Error while processing' "$log"; then
    grep -B5 'Error while processing' "$log" >&2
    exit 1
fi
echo "clang-tidy: clean"
