#!/usr/bin/env bash
# Time from starting a program to its first presented frame, in a real window under a virtual
# display: the game (a fresh data folder each time) and the bare SDL window of
# bench/backend/bare-window, in turn, several times. The game must take at most twice the bare window's
# time; the ratio is of the medians.
# Usage: bench/scripts/first-frame.sh [runs]
set -euo pipefail
source "$(dirname "$0")/display.sh"
runs=${1:-7}

now_us() { date +%s%6N; }
# Prints the microseconds from the start of the command to the "first frame presented at" line it logs.
first_frame() {
    local log=$work/log.$RANDOM start pid presented=""
    start=$(now_us)
    "$@" 2>"$log" &
    pid=$!
    pids+=("$pid")
    for _ in $(seq 300); do
        presented=$(grep -o "first frame presented at [0-9]*" "$log" | grep -o "[0-9]*$" || true)
        [[ -n $presented ]] && break
        sleep 0.02
    done
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n $presented ]] || { echo "no first frame from $1" >&2; cat "$log" >&2; exit 1; }
    echo $((presented - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

game=() bare=()
for run in $(seq "$runs"); do
    bare+=("$(first_frame "$bin/milktea-bare-window")")
    game+=("$(first_frame "$bin/milktea" --data-dir "$work/game$run")")
done
bare_ms=$(printf '%s\n' "${bare[@]}" | median)
game_ms=$(printf '%s\n' "${game[@]}" | median)
echo "bare window (us): ${bare[*]}"
echo "game (us):        ${game[*]}"
awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN {
    printf "first frame: game %.1f ms, bare window %.1f ms, ratio %.2f (limit 2)\n", g / 1000, b / 1000, g / b
    exit !(g <= 2 * b) }'
