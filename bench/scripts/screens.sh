#!/usr/bin/env bash
# The first opening of every screen, in the driver after a login past the guide: the frame that
# builds and shows a view (drawn at 540 x 960, as a window would draw it) against the median drawn
# frame with that view shown. Each first opening must cost at most three ordinary frames. The
# driver's `counts` at the end gives the peak memory after every screen has been opened. The driver's
# `run` does not draw, so what stands on the screen before the first opening is drawn once first (a
# window has drawn it long before); otherwise the first opening would pay for its first drawing too.
# Usage: bench/scripts/screens.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..
bin=${MILKTEA_BIN:-$root/build/release/bin}
work=$(mktemp -d)
trap '[[ -n ${KEEP_LOG:-} ]] && cp "$work"/* "$KEEP_LOG/"; rm -rf "$work"' EXIT

# Every view path that a screen class is bound to. The login screens are met before the login, so
# they are opened in a fresh game; the rest after the login. The main screen opens while loading.
grep -rhoE 'BIND_VIEW\([A-Za-z_]+, *"[^"]+"' "$root/src" | sed 's/.*"\(.*\)"/\1/' | sort -u >"$work/paths"
login='UI/TIP_UP_UI/PrivacyAgreementView|UI/TOP_UI_UP/APView|UI/BASE_UI/MainView|UI/MIDDLE_UI/LoadView'
opens() { while read -r path; do echo "open $path" && echo "run 0.5"; done; }
{
    echo "run 0.1"
    echo "shot $work/before.png"
    grep -E "^($login)$" "$work/paths" | opens
} >"$work/before.drive"
{
    cat "$here/login.drive"
    echo "run 1"
    echo "shot $work/after.png"
    grep -vE "^($login|UI/BASE_UI/GameView)$" "$work/paths" | opens
    echo counts
} >"$work/after.drive"
for part in before after; do
    "$bin/milktea-drive" --seed 1 --data-dir "$work/$part" --profile "$root/tests/scenarios/guide-done.json" \
        <"$work/$part.drive" 2>"$work/$part.log" >"$work/$part.answers" || true
    paste -d' ' <(grep -v '^#' "$work/$part.drive" | grep -v '^$') "$work/$part.answers" | grep '^open '
done | awk '{ path = $2; sub(/^open [^ ]+ /, "")
           if ($0 !~ /^ok/) { printf "%-36s %s\n", path, $0; next }
           match($0, /"firstMs":[0-9.e+-]+/); f = substr($0, RSTART + 10, RLENGTH - 10)
           match($0, /"ordinaryMs":[0-9.e+-]+/); o = substr($0, RSTART + 13, RLENGTH - 13)
           r = f / o; p = f / 16.667
           if (r > worst) { worst = r; which = path }
           if (p > worstPeriod) { worstPeriod = p; whichPeriod = path }
           printf "%-36s first %7.2f ms  ordinary %6.2f ms  %5.2f ordinary frames  %5.2f frame periods\n", path, f, o, r, p }
         END { printf "worst: %s, %.2f ordinary frames; %s, %.2f periods of 1/60 s (limit 3)\n", which, worst, whichPeriod, worstPeriod }'
echo "after every screen: $(tail -1 "$work/after.answers")"
