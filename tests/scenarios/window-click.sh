#!/usr/bin/env bash
# Opens the game in a real window under a virtual display and plays a new player's first minute with
# the mouse: the phone's permission dialog, the privacy agreement, the WeChat login and consent, and into the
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
# Each view writes "<Name>: open" once its opening has finished and its buttons are where they are
# drawn, and "<Name>: closed" once it has gone. A click waits for the line that says its screen is
# ready, and then for the line its answer writes: the game's own time runs slower than the wall's on
# a loaded machine, so no fixed sleep would fit. A click that the game did not take (the window not
# yet focused, say) is repeated, on the same screen, after 10 s without the answer.
seen() { grep -qF "$1" "$log"; }
wait_for() {
    local text=$1 failure=$2
    for _ in $(seq 1200); do seen "$text" && return 0; sleep 0.05; done
    echo "$failure" >&2
    cat "$log" >&2
    exit 1
}
click_until() {
    local point=$1 text=$2 failure=$3
    for _ in $(seq 6); do
        seen "$text" && return 0
        xdotool mousemove --window "$window" "${point%,*}" "${point#*,}" click 1
        for _ in $(seq 200); do seen "$text" && return 0; sleep 0.05; done
    done
    echo "$failure" >&2
    cat "$log" >&2
    exit 1
}
# Positions are in the window's 540 x 960 points: canvas (x, y) of 1080 x 1920 is (270 + x/2, 480 - y/2).
# The simulated phone asks for the phone-state permission at once; its "允许" sits at (200, -300). The
# privacy agreement's "同意" at canvas (220, -540) uncovers the login screen, whose "微信登录" at
# (0, -660) asks the stand-in WeChat for consent, whose "允许" sits at (200, -300) too; the new player
# is registered and the shop loads.
wait_for "READ_PHONE_STATE asking" "the phone did not ask for the permission"
click_until "370,630" "READ_PHONE_STATE allowed" "the click did not reach the permission's button"
wait_for "PrivacyAgreementView: open" "the privacy agreement did not open"
click_until "380,750" "PrivacyAgreementView: closed" "the click did not reach the agreement's button"
wait_for "MainView: open" "the login screen did not open"
click_until "270,810" "WeChat: authorising" "the click did not reach the login's button"
click_until "370,630" "GameView: open" "the consent did not lead into the shop"
# The guide's owner welcomes the player; "出发" at (0, -356) starts the guide, whose hand then points
# at the service button at (0, -840): the first customer is called.
click_until "270,658" "小人出现" "the click did not reach the guide's welcome"
click_until "270,900" "ChatSer" "the guide's first tap did not reach the service button"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
if ((status != 0)); then
    echo "the game ended with status $status after SIGTERM" >&2
    cat "$log" >&2
    exit 1
fi
