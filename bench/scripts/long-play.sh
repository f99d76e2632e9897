#!/usr/bin/env bash
# Eight simulated hours of play in the driver: a new player past the guide keeps auto-serve running
# (a video every six minutes), closes whatever prompt comes up, and the driver's `counts` is sampled
# every simulated hour: resident memory, nodes, tasks, tweens and message listeners. After the first
# hour, memory must grow by less than 2 MB and the counts must not keep climbing.
# Usage: bench/scripts/long-play.sh [hours]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${MILKTEA_BIN:-$here/../../build/release/bin}
hours=${1:-8}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    cat "$here/login.drive"
    echo counts
    for hour in $(seq "$hours"); do
        for _ in $(seq 10); do  # six-minute rounds: auto-serve runs five, then stops
            echo "tap AutoOpenView/bg/close"  # the idle prompt, every 30 s without a touch
            echo "run 2"
            echo "tap StandIn/Banner/Ok"  # the banner that the idle prompt leaves over the buttons
            echo "run 1"
            echo "tap GameView/AutoBtn"
            echo "until StallADView/parent/AdBtn 5"
            echo "tap StallADView/parent/AdBtn"
            echo "until StandIn/Video/Ok 10"
            echo "tap StandIn/Video/Ok"
            for _ in $(seq 12); do  # a look every half minute: prompts and rewards that came up
                echo "run 27"
                echo "tap AutoOpenView/bg/close"
                echo "tap RewardView/bg/closeBtn"
                echo "tap AD_TipView/parent/CloseTopBtn"
                echo "run 2"
            done
        done
        echo counts
    done
} >"$work/play.drive"

start=$(date +%s)
"$bin/milktea-drive" --seed 1 --data-dir "$work/game" --profile "$here/../../tests/scenarios/guide-done.json" \
    <"$work/play.drive" 2>"$work/log" >"$work/answers" || true
grep '^ok {.*"listeners"' "$work/answers" | sed 's/^ok //' >"$work/counts"
# Which videos went through: a round whose button was not there (auto-serve still running) fails.
videos=$(paste -d' ' <(grep -v '^#' "$work/play.drive" | grep -v '^$') "$work/answers" | grep -c '^tap StandIn/Video/Ok ok' || true)
seconds=$(($(date +%s) - start))
echo "hour rssKB peakKB heapKB nodes tasks tweens listeners"
awk -F'[:,}]' '{ for (i = 1; i < NF; i += 2) { gsub(/[{" ]/, "", $i); v[$i] = $(i + 1) }
    printf "%d %s %s %s %s %s %s %s\n", NR - 1, v["rssKB"], v["peakKB"], v["heapKB"], v["nodes"], v["tasks"],
        v["tweens"], v["listeners"] }' \
    "$work/counts" | tee "$work/table"
echo "$hours simulated hours in $seconds s of real time; $videos auto-serve videos watched"
[[ -n ${KEEP_LOG:-} ]] && cp "$work/log" "$work/answers" "$work/play.drive" "$KEEP_LOG/"
awk 'NR == 2 { r = $2; h = $4; n = $5; t = $6; w = $7; l = $8 } END {
    printf "after the first hour: memory %+d kB (limit +2048; allocated %+d kB), nodes %+d, tasks %+d, tweens %+d, listeners %+d\n",
        $2 - r, $4 - h, $5 - n, $6 - t, $7 - w, $8 - l
    exit !($2 - r < 2048) }' "$work/table"
