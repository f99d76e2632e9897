#!/usr/bin/env bash
# Peak memory after visiting every screen, in a real window at 540 x 960 drawn by SDL's software
# renderer under a virtual display: the driver with --window logs in past the guide, opens every
# screen in turn through the view manager, plays a minute, and reports its peak resident memory
# (VmHWM). The limit is 120 MB.
# Usage: bench/scripts/memory.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..
source "$here/display.sh"
export SDL_RENDER_DRIVER=software

{
    cat "$here/login.drive"
    grep -rhoE 'BIND_VIEW\([A-Za-z_]+, *"[^"]+"' "$root/src" | sed 's/.*"\(.*\)"/\1/' | sort -u |
        grep -vx 'UI/BASE_UI/GameView' | while read -r path; do
        echo "open $path"
        echo "run 1"
    done
    echo "run 60"
    echo counts
} >"$work/memory.drive"
"$bin/milktea-drive" --window --seed 1 --data-dir "$work/game" --profile "$root/tests/scenarios/guide-done.json" \
    <"$work/memory.drive" 2>"$work/log" >"$work/answers" || true
grep -o "drawing with [a-z]*" "$work/log" | head -1
counts=$(grep '^ok {.*"listeners"' "$work/answers" | tail -1)
[[ -n $counts ]] || { echo "the driver gave no counts" >&2; tail -20 "$work/log" >&2; exit 1; }
peak=$(sed 's/.*"peakKB":\([0-9]*\).*/\1/' <<<"$counts")
opened=$(paste -d' ' <(grep -v '^#' "$work/memory.drive" | grep -v '^$') "$work/answers" | grep -c '^open [^ ]* ok' || true)
echo "screens opened: $opened; $counts"
awk -v p="$peak" 'BEGIN { printf "peak resident memory: %.1f MB (limit 120)\n", p / 1024; exit !(p / 1024 < 120) }'
