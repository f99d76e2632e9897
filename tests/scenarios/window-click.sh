#!/usr/bin/env bash
# Opens the game in a real window under a virtual display and plays a new player's first minute with
# the mouse: the privacy agreement, the permission note, the WeChat login and consent, and into the
# guide, whose first tap calls a customer; then quits with SIGTERM and expects a clean exit.
set -euo pipefail
game=$1
data=$(mktemp -d)
log=$data/stderr.txt
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 800x1000x24 -nolisten tcp &
xvfb=$!
pid=""
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$data"' EXIT
export DISPLAY=$display SDL_AUDIODRIVER=dummy
# The display's driver libraries are unloaded before a leak report could name their allocations, so
# leak checking stays with the unit tests; address and undefined-behaviour checks still run here.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break || sleep 0.1; done

"$game" --data-dir "$data/game" 2>"$log" &
pid=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1 || true)
    [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "no game window appeared" >&2; cat "$log" >&2; exit 1; }
sleep 1
# Waits up to 30 s until the log holds a line with the text; fails the test with the log otherwise.
await() {
    for _ in $(seq 300); do grep -qF "$1" "$log" && return 0; sleep 0.1; done
    echo "$2" >&2
    cat "$log" >&2
    exit 1
}
# Positions are in the window's 540 x 960 points: canvas (x, y) of 1080 x 1920 is (270 + x/2, 480 - y/2).
# The privacy agreement's "同意" at canvas (220, -540) opens the note on the phone-state permission.
xdotool mousemove --window "$window" 380 750 click 1
await "UI/TOP_UI_UP/APView" "the click did not reach the agreement's button"
# The note's "我知道了" at (0, -360) opens the login screen.
sleep 0.5
xdotool mousemove --window "$window" 270 660 click 1
await "UI/BASE_UI/MainView" "the click did not reach the permission note's button"
# "微信登录" at (0, -660) asks the stand-in WeChat for consent, whose "允许" sits at (200, -300).
sleep 0.5
xdotool mousemove --window "$window" 270 810 click 1
sleep 1
xdotool mousemove --window "$window" 370 630 click 1
# The new player is registered, the shop loads and the guide's owner welcomes them; the welcome's
# "出发" at (0, -356) starts the guide.
await "UI/BASE_UI/GameView" "the login did not load the shop"
sleep 2
xdotool mousemove --window "$window" 270 658 click 1
await "小人出现" "the click did not reach the guide's welcome"
# The guide's hand on the service button at (0, -840): the first customer is called.
sleep 1.5
xdotool mousemove --window "$window" 270 900 click 1
await "ChatSer" "the guide's first tap did not reach the service button"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
if ((status != 0)); then
    echo "the game ended with status $status after SIGTERM" >&2
    cat "$log" >&2
    exit 1
fi
