#!/usr/bin/env bash
# A second device: a fresh data folder whose player already has a copy on the server, and the server
# refuses that copy for the first 150 s. The loading asks for it at most once in 10 s (also across
# its minute time-outs) until it gets through, and not once after the main screen has opened; a
# skill raised at once is still there a minute later and after a restart, with nothing fetched.
set -euo pipefail
drive=$1
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data" "$data.log"' EXIT
options=(--profile "$here/copy-outage.profile.json")
skill=LevelPanelView/bg/SkillTable/Viewport/Content/SkilItem1/bg/LvUpBtn
first=$("$drive" --seed 1 --data-dir "$data" "${options[@]}" 2>"$data.log" <<SCRIPT
run 0.2
until StandIn/Permission/Ok 5
tap StandIn/Permission/Ok
until PrivacyAgreementView/bg/HideBtn 5
tap PrivacyAgreementView/bg/HideBtn
until MainView/WeiXInLogin 5
tap MainView/WeiXInLogin
until StandIn/Consent/Ok 5
tap StandIn/Consent/Ok
until SignInView/parent/Close 200
ledger
tap SignInView/parent/Close
tap GameView/LevelBtn
until $skill 3
tap $skill
# The raise lands with the server's yes to the spend.
run 1
expect state /cUserData/gSkillLevel/1 = 1
tap LevelPanelView/bg/Closebtn
run 60
expect state /cUserData/gSkillLevel/1 = 1
ledger
SCRIPT
) || { echo "$first"; tail -n 20 "$data.log"; exit 1; }
calls() { grep '"calls"' <<<"$first" | sed -n "${1}p" | sed 's/^ok //' | jq -c '.calls.rwq // []'; }
opened=$(calls 1)
later=$(calls 2)
count=$(jq length <<<"$opened")
shortest=$(jq '[range(1; length) as $i | .[$i] - .[$i - 1]] | min // 99' <<<"$opened")
span=$(jq '.[-1] - .[0]' <<<"$opened")
echo "fetches until the main screen: $count over $span s, the closest $shortest s apart"
[[ $count -ge 2 && $count -le 17 ]] || { echo "fetches: $opened" >&2; exit 1; }
jq -e "$span >= 150 and $shortest >= 9.9" <<<null >/dev/null || { echo "fetches: $opened" >&2; exit 1; }
[[ $later == "$opened" ]] || { echo "fetched after the main screen opened: $later" >&2; exit 1; }
second=$("$drive" --seed 2 --data-dir "$data" "${options[@]}" 2>/dev/null <<SCRIPT
until SignInView/parent/Close 30
expect state /cUserData/gSkillLevel/1 = 1
ledger
SCRIPT
) || { echo "$second"; exit 1; }
again=$(grep '"calls"' <<<"$second" | sed 's/^ok //' | jq -c '.calls.rwq // []')
[[ $again == "$opened" ]] || { echo "fetched after the restart: $again" >&2; exit 1; }
