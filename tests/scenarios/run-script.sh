#!/usr/bin/env bash
# Runs one driver script in a fresh data folder; the driver's exit status is the test's.
set -euo pipefail
drive=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$drive" --seed 1 --data-dir "$data" <"$script"
