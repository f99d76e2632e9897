#!/usr/bin/env bash
# The guide played to its end by a new player on each road of a table of server profiles, through the
# real game and the stand-in server: the player taps only what a tap would reach, and only the guide
# button, its skip and the simulated phone's video buttons. Per road the player leaves each video once
# before its end (Cancel), or gives a video offer a number of tries before taking its skip; views that
# the road must never open are named. Every road must end with the guide finished.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | profile | tries at a video offer before its skip | leave each video once | views never shown |
# skips taken and videos watched at the end
roads=(
    'no videos left for the day, finished by skips|{"daily":{"videos":0}}|1|0|ChipRewardView|2 0'
    'each video left early once, then watched|{}|9|1||0 2'
    'the piggy bank not shown|{"user":{"checkJbpTjhcShowUser":1,"checkPotShowUser":0,"Valid":1}}|9|0|PiggyBankView|0 2'
    'the piggy bank not valid|{"user":{"checkJbpTjhcShowUser":1,"checkPotShowUser":1,"Valid":0}}|9|0|PiggyBankView|0 2'
    'the piggy bank only, not valid|{"user":{"checkJbpTjhcShowUser":0,"checkPotShowUser":1,"Valid":0}}|9|0|ChipView PiggyBankView TJHCView|0 1'
    'both skip requests refused|{"newPlayer":{"guideSkips":2}}|0|0|ChipRewardView|2 0'
)

reply=''
road=''
# Sends one command to the driver and reads its answer; a failed command fails the road.
send() {
    printf '%s\n' "$1" >&"${game[1]}"
    if ! IFS= read -r -t 300 reply <&"${game[0]}"; then
        echo "$road: no answer to: $1" >&2
        exit 1
    fi
    if [[ $reply == error* ]]; then
        echo "$road: $1 -> $reply" >&2
        exit 1
    fi
}
has() { [[ $1 == *"\"$2\""* || $1 == *"/$2\""* ]]; }

play() {
    local profile=$1 patience=$2 leave=$3 absent=$4 expected=$5
    local data="$work/data-$RANDOM$RANDOM"
    mkdir -p "$data"
    printf '%s\n' "$profile" >"$work/profile.json"
    coproc game { "$drive" --seed 1 --data-dir "$data" --profile "$work/profile.json" 2>"$work/log"; }
    send 'run 0.2'
    for node in StandIn/Permission/Ok PrivacyAgreementView/bg/HideBtn MainView/WeiXInLogin StandIn/Consent/Ok; do
        send "until $node 30"
        send "tap $node"
    done
    send 'until Guide/GuideView/Guidebg/Go 30'
    send 'tap Guide/GuideView/Guidebg/Go'

    local -A triesAt=() left=()
    local videos=0 skips=0 taps=0 seen='' targets views offer finished=0
    for _ in $(seq 1 2000); do
        send 'run 0.25'
        send 'views'
        views=$reply
        seen+=" $views"
        send 'targets'
        targets=$reply
        if has "$targets" StandIn/Video/Ok || has "$targets" StandIn/Video/Cancel; then
            if [[ $leave == 1 && -z ${left[$videos]:-} ]]; then
                left[$videos]=1
                send 'run 1'
                send 'tap StandIn/Video/Cancel'
            elif has "$targets" StandIn/Video/Ok; then
                send 'tap StandIn/Video/Ok'
                videos=$((videos + 1))
            fi
            continue
        fi
        offer=''
        [[ $views == *AD_TipView* ]] && offer=first
        [[ $views == *GuideTJHCRewardView* ]] && offer=pieces
        if [[ -n $offer ]] && has "$targets" Guide/CircleGuide/SkipBtn && ((${triesAt[$offer]:-0} >= patience)); then
            send 'tap Guide/CircleGuide/SkipBtn'
            skips=$((skips + 1))
            continue
        fi
        if has "$targets" Guide/BtnBg/GuideBtn; then
            [[ -n $offer ]] && triesAt[$offer]=$((${triesAt[$offer]:-0} + 1))
            send 'tap Guide/BtnBg/GuideBtn'
            taps=$((taps + 1))
            continue
        fi
        if [[ $targets != *Guide/* ]]; then
            send 'state'
            if [[ $reply == *'"gMainTaskProgress":1'* ]]; then
                finished=1
                break
            fi
        fi
    done
    local input=${game[1]}
    eval "exec $input>&-"  # the end of input quits the game
    wait "$game_PID" 2>/dev/null || true
    if ((finished == 0)); then
        echo "$road: the guide did not end; last views $views, targets $targets" >&2
        tail -n 20 "$work/log" >&2
        exit 1
    fi
    for view in $absent; do
        if [[ $seen == *"/$view\""* ]]; then
            echo "$road: $view was shown on a road without it" >&2
            exit 1
        fi
    done
    if [[ "$skips $videos" != "$expected" ]]; then
        echo "$road: $skips skips and $videos videos, not $expected" >&2
        exit 1
    fi
    echo "ok: $road ($taps taps of the guide button, $skips skips, $videos videos watched, ${#left[@]} left)"
}

for row in "${roads[@]}"; do
    IFS='|' read -r road profile patience leave absent expected <<<"$row"
    play "$profile" "$patience" "$leave" "$absent" "$expected"
done
