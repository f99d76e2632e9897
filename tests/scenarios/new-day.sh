#!/usr/bin/env bash
# Two runs of the game on one data folder: the first day's script, then the next day's after a restart
# (its clock moved past midnight), which finds the daily tasks, chests and sign-in of a new day. The
# profile finishes the guide and keeps interstitials out of the way of the taps.
set -euo pipefail
drive=$1
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for day in day1 day2; do
    "$drive" --seed 1 --data-dir "$data" --profile "$here/new-day/profile.json" <"$here/new-day/$day.drive"
done
