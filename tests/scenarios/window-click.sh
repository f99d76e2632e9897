#!/usr/bin/env bash
# Opens the game in a real window under a virtual display, agrees to the privacy agreement with the
# mouse and checks that the login screen opened, then closes the window and expects a clean exit.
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
# The privacy agreement's "同意" button sits at canvas (220, -540) of 1080 x 1920; the window is
# 540 x 960 points. Agreeing opens the login screen.
xdotool mousemove --window "$window" 380 750 click 1
for _ in $(seq 50); do grep -q "UI/BASE_UI/MainView" "$log" && break || sleep 0.1; done
grep -q "UI/BASE_UI/MainView" "$log" || { echo "the click did not reach the agreement's button" >&2; cat "$log" >&2; exit 1; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
if ((status != 0)); then
    echo "the game ended with status $status after SIGTERM" >&2
    cat "$log" >&2
    exit 1
fi
