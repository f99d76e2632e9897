#!/usr/bin/env bash
# Plays shop-serve.drive (with its seed), quits, and starts again on the same data folder: the row, the customer at
# the counter (still waiting to pay) and the skills come back as they were saved, and that customer
# can be paid, and counts on from the saved daily tasks as it leaves. The balances the client ended
# with are those the server gives at the next login.
set -euo pipefail
drive=$1
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
options=(--profile "$here/guide-done.json")
first=$("$drive" --seed 3 --data-dir "$data" "${options[@]}" <"$here/shop-serve.drive" 2>/dev/null)
saved=$(tail -n 1 <<<"$first")
row=$(grep -o '"gcharacterData":{[^}]*}' <<<"$saved" | cut -d: -f2-)
counter=$(grep -o '"serverCharacterID":-\?[0-9]*' <<<"$saved" | cut -d: -f2)
skills=$(grep -o '"gSkillLevel":{[^}]*}' <<<"$saved" | cut -d: -f2-)
balance() { grep -o "\"$1\":[0-9]*" <<<"$saved" | head -n 1 | cut -d: -f2; }
diamonds=$(balance Diamond)
experience=$(balance Exp)
red=$(balance Red)
served=$(grep -o '"gDailyTaskProgressArr":{[^}]*}' <<<"$saved" | grep -o '"10001":[0-9]*' | cut -d: -f2)
[[ -n $row && $counter != -1 && -n $served ]] || { echo "the first run left no row or no counter customer" >&2; exit 1; }
"$drive" --seed 2 --data-dir "$data" "${options[@]}" <<SCRIPT
until SignInView/parent/Close 30
tap SignInView/parent/Close
until GameView/SpawnCharacterBtn 5
expect state /sUserData/Diamond = $diamonds
expect state /sUserData/Exp = $experience
expect state /sUserData/Red = $red
expect state /cUserData/gcharacterData = $row
expect state /cUserData/serverCharacterID = $counter
expect state /cUserData/gSkillLevel = $skills
expect text GameView/SpawnCharacterBtn/Text = "收款"
tap GameView/SpawnCharacterBtn
until AD_TipView/parent/Receive 5
run 1
tap AD_TipView/parent/Receive
run 1
expect state /cUserData/serverCharacterID = -1
expect text GameView/SpawnCharacterBtn/Text = "请上前"
expect state /cUserData/gDailyTaskProgressArr/10001 = $((served + 1))
expect state /cUserData/gDailyTaskProgressArr/10002 = $((served + 1))
SCRIPT
