#!/usr/bin/env bash
# Runs one driver script in a fresh data folder; the driver's exit status is the test's.
# A first line "#: OPTIONS" gives the game's options for this script; "@/" in them names the
# script's own folder (for a --launch or --profile file beside it).
set -euo pipefail
drive=$1
script=$2
here=$(cd "$(dirname "$script")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
options=()
first=$(head -n 1 "$script")
if [[ $first == '#:'* ]]; then
    read -r -a options <<<"${first#'#:'}"
    options=("${options[@]//@\//$here/}")
fi
"$drive" --seed 1 --data-dir "$data" "${options[@]}" <"$script"
