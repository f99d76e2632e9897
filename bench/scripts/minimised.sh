#!/usr/bin/env bash
# Processor use of the game in a real window under a virtual display: for 10 s shown on the title
# screen, then for 10 s minimised. Minimised, the game must stay under 1% of a core.
# Usage: bench/scripts/minimised.sh [seconds]
set -euo pipefail
source "$(dirname "$0")/display.sh"
seconds=${1:-10}

"$bin/milktea" --data-dir "$work/game" 2>"$work/log" &
pid=$!
pids+=("$pid")
window=$(window_of "$pid")
[[ -n $window ]] || { echo "no game window appeared" >&2; cat "$work/log" >&2; exit 1; }
sleep 3  # past start-up

use() {  # percent of one core over $seconds
    local before after
    before=$(cpu_seconds "$pid")
    sleep "$seconds"
    after=$(cpu_seconds "$pid")
    awk -v a="$after" -v b="$before" -v s="$seconds" 'BEGIN { printf "%.2f", (a - b) * 100 / s }'
}
shown=$(use)
# A window manager unmaps an iconified window; a bare virtual display has none to do it, so the
# window is unmapped directly when the request to minimise goes unanswered.
xdotool windowminimize "$window" 2>/dev/null || true
sleep 0.5
if xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$window"; then
    xdotool windowunmap "$window"
fi
sleep 1
minimised=$(use)
grep -q "Engine: paused\|paused" "$work/log" || true
echo "shown: $shown% of a core; minimised: $minimised% of a core (limit 1%)"
awk -v m="$minimised" 'BEGIN { exit !(m < 1) }'
