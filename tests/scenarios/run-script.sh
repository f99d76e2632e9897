#!/usr/bin/env bash
# Runs one driver script in a fresh data folder; the driver's exit status is the test's.
# A first line "#: OPTIONS" gives the game's options for this script (the seed is 1 unless they name
# one); "@/" in them names the
# script's own folder (for a --launch or --profile file beside it). A line "#-- restart" ends one run
# of the game and starts the next on the same data folder, as a player who comes back. "@data/" in a
# command names the data folder (for a file the game writes there).
set -euo pipefail
drive=$1
script=$2
here=$(cd "$(dirname "$script")" && pwd)
data=$(mktemp -d)
parts=$(mktemp -d)
trap 'rm -rf "$data" "$parts"' EXIT
options=()
first=$(head -n 1 "$script")
if [[ $first == '#:'* ]]; then
    read -r -a options <<<"${first#'#:'}"
    options=("${options[@]//@\//$here/}")
fi
awk -v parts="$parts" -v data="$data/" '
    BEGIN { run = 1 }
    /^#-- restart/ { ++run; next }
    { gsub("@data/", data); print > (parts "/" sprintf("%03d", run)) }
' "$script"
seed=(--seed 1)
[[ " ${options[*]} " != *" --seed "* ]] || seed=()
for part in "$parts"/*; do
    "$drive" "${seed[@]}" --data-dir "$data" "${options[@]}" <"$part"
done
