#!/usr/bin/env bash
# A disk that fills up in mid-play. A player finishes the guide; on the next start, once logged in, the
# game's files may no longer grow (a file-size limit of zero set on the running game, which is what a
# full disk looks like to a writer, and holds even for root, to whom a read-only folder is no bar). The
# game must log the failed writes and play on, with the save, the preferences, the phone's identity and
# the stand-in's database exactly as they were; once there is room again it saves as before, and the
# next start loads the player. A game started on a full disk goes on without its stand-in server and
# logs in once the server is back.
# Usage: full-disk.sh DRIVER [taps]
set -euo pipefail
drive=$1
taps=${2:-12}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
kept=(Data.json prefs.json standin-phone.json standin.sqlite)

"$drive" --seed 1 --data-dir "$data" <"$here/guide.drive" >/dev/null 2>"$work/guide.err"
(cd "$data" && sha256sum "${kept[@]}") >"$work/before"

# Past the limit a write fails with EFBIG instead of the process being killed: an ignored signal
# stays ignored in the program started.
trap '' XFSZ
coproc game { exec "$drive" --seed 1 --data-dir "$data" 2> >(cat >"$work/full.err"); }
trap - XFSZ
answer=
ask() {  # ask COMMAND: sends one command and keeps its answer in $answer (the coprocess's pipes are
    # not open in a subshell, so no command substitution)
    echo "$1" >&"${game[1]}"
    IFS= read -r answer <&"${game[0]}"
}
must() {  # must COMMAND: fails the test unless the answer is ok
    ask "$1"
    [[ $answer == ok* ]] || { echo "'$1' answered: $answer"; exit 1; }
}
must "run 1.3"
must "run 3"
must 'expect state /sUserData/UserID = "100001"'
prlimit --pid "$game_PID" --fsize=0:unlimited
# Play on: taps on whatever can be tapped, time, a pause and a return (both save), a back press.
for ((i = 0; i < taps; ++i)); do
    ask targets
    target=$(sed 's/^ok //' <<<"$answer" | jq -r ".[$((i * 7))%length] // empty")
    [[ -n $target ]] && ask "tap $target"
    must "run 2"
done
must "pause"
must "run 1"
must "resume"
must "back"
must "run 5"
must "targets"
(cd "$data" && sha256sum --quiet -c "$work/before") || { echo "a kept file changed on a full disk"; exit 1; }
# Room again: the next save goes through.
prlimit --pid "$game_PID" --fsize=unlimited:unlimited
must "pause"
must "run 1"
must "resume"
ask "state"
diamonds=$(sed 's/^ok //' <<<"$answer" | jq '.sUserData.Diamond')
exec {game[1]}>&-
wait "$game_PID"
sleep 0.2  # the error log's writer drains
failed='^\[error\].*(cannot write|failed|too large|I/O error)'
grep -qE "$failed.*Data\.json" "$work/full.err" || { echo "the failed save was not logged"; exit 1; }
if grep -E '^\[exception\]' "$work/full.err"; then exit 1; fi
echo "failed writes logged on the full disk:"
grep -E "$failed" "$work/full.err" | sed 's/[0-9]\{6,\}/N/g' | sort | uniq -c

printf 'run 1.3\nrun 3\nexpect state /sUserData/UserID = "100001"\nexpect state /sUserData/Diamond = %s\n' "$diamonds" |
    "$drive" --seed 1 --data-dir "$data" >/dev/null 2>"$work/after.err"

# Full from the start: the stand-in cannot set up its database, which is a server that does not
# answer; the title offers its retry, and once there is room and the server is up, the retry logs in.
(cd "$data" && sha256sum "${kept[@]}") >"$work/before"
trap '' XFSZ
coproc game { exec prlimit --fsize=0:unlimited "$drive" --seed 1 --data-dir "$data" 2> >(cat >"$work/start.err"); }
trap - XFSZ
must "run 2"
must "until StartBtn 10"
(cd "$data" && sha256sum --quiet -c "$work/before") || { echo "a kept file changed on a full disk"; exit 1; }
prlimit --pid "$game_PID" --fsize=unlimited:unlimited
must "server up"
must "tap StartBtn"
must "run 5"
must 'expect state /sUserData/UserID = "100001"'
exec {game[1]}>&-
wait "$game_PID"
sleep 0.2
grep -E '^\[error\] stand-in server' "$work/start.err"
