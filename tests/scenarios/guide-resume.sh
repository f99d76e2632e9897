#!/usr/bin/env bash
# The guide after a kill at each of its resume points: the player is killed (SIGKILL) just after the
# first video, after the first withdrawal and after the piece video, and each new start resumes where
# the server says, with "Go" on the welcome panel leading on to the next target, until the guide ends.
set -euo pipefail
drive=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Runs driver commands, then kills the driver once every command has answered; fails on an error.
run_then_kill() {
    local commands=$1 count out fifo
    count=$(grep -cv '^\s*\(#\|$\)' <<<"$commands")
    out=$(mktemp)
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    "$drive" --seed 1 --data-dir "$data" <"$fifo" >"$out" 2>/dev/null &
    local pid=$!
    exec 3>"$fifo"
    printf '%s\n' "$commands" >&3
    for _ in $(seq 1 1200); do
        [[ $(wc -l <"$out") -ge $count ]] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.25
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    exec 3>&-
    rm -f "$fifo"
    if grep -q '^error' "$out" || [[ $(wc -l <"$out") -lt $count ]]; then
        echo "failed:" >&2
        paste <(grep -v '^\s*\(#\|$\)' <<<"$commands") "$out" >&2
        rm -f "$out"
        exit 1
    fi
    rm -f "$out"
}

tap='until Guide/BtnBg/GuideBtn 90
tap Guide/BtnBg/GuideBtn'
video='until StandIn/Video/Ok 10
tap StandIn/Video/Ok'
# A killed game kept no login: the player logs in with WeChat again and is known by the server.
login='until MainView/WeiXInLogin 10
tap MainView/WeiXInLogin
until StandIn/Consent/Ok 5
tap StandIn/Consent/Ok'

# A new player up to the first video, confirmed.
run_then_kill "run 0.2
until StandIn/Permission/Ok 5
tap StandIn/Permission/Ok
until PrivacyAgreementView/bg/HideBtn 5
tap PrivacyAgreementView/bg/HideBtn
until MainView/WeiXInLogin 5
tap MainView/WeiXInLogin
until StandIn/Consent/Ok 5
tap StandIn/Consent/Ok
until Guide/GuideView/Guidebg/Go 30
tap Guide/GuideView/Guidebg/Go
$tap
$tap
$tap
$tap
$video
until Guide/BtnBg/GuideBtn 60"

# Resumed after the video: on to the withdrawal, killed once it has gone through.
run_then_kill "$login
until Guide/GuideView/Guidebg/Go 30
expect state /sUserData/NewUserCount = 2
tap Guide/GuideView/Guidebg/Go
$tap
until Guide/BtnBg/GuideBtn 60
expect views = [\"UI/BASE_UI/GameView\",\"UI/MIDDLE_UI/TiXIanView\"]
tap Guide/BtnBg/GuideBtn
until Guide/BtnBg/GuideBtn 60
run 1"

# Resumed after the withdrawal: the piece reward's video, then killed.
run_then_kill "$login
until Guide/GuideView/Guidebg/Go 30
expect state /sUserData/NewUserCount = 3
tap Guide/GuideView/Guidebg/Go
until Guide/BtnBg/GuideBtn 60
expect views = [\"UI/BASE_UI/GameView\",\"UI/MIDDLE_UI/GuideTJHCRewardView\"]
tap Guide/BtnBg/GuideBtn
$video
run 3"

# Resumed after the piece video: the treasure bowl with its rules, the TJHC, the piggy bank and the end.
run_then_kill "$login
until Guide/GuideView/Guidebg/Go 30
expect state /sUserData/NewUserCount = 4
tap Guide/GuideView/Guidebg/Go
$tap
until Guide/BtnBg/GuideBtn 90
expect views = [\"UI/BASE_UI/GameView\",\"UI/MIDDLE_UI/ChipView\",\"UI/TOP_UI_UP/RulerView\"]
tap Guide/BtnBg/GuideBtn
until Guide/BtnBg/GuideBtn 90
expect views = [\"UI/BASE_UI/GameView\",\"UI/MIDDLE_UI/ChipView\"]
tap Guide/BtnBg/GuideBtn
$tap
until Guide/BtnBg/GuideBtn 90
expect views = [\"UI/BASE_UI/GameView\",\"UI/MIDDLE_UI/TJHCView\"]
tap Guide/BtnBg/GuideBtn
$tap
until Guide/BtnBg/GuideBtn 90
expect views = [\"UI/BASE_UI/GameView\",\"UI/MIDDLE_UI/PiggyBankView\"]
tap Guide/BtnBg/GuideBtn
$tap
run 1
expect state /cUserData/gMainTaskProgress = 1"

# A start after the guide builds no overlay.
run_then_kill "$login
until SignInView/parent/Close 30
tap SignInView/parent/Close
until GameView/userData/red/redBtn 30
expect state /cUserData/gMainTaskProgress = 1"
