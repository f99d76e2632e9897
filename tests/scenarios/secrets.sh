#!/usr/bin/env bash
# Plays the whole guide and the real-name check of the audit route with logging on, then looks through
# standard error and the log files under <data>/Log for anything secret: the player's token, the values
# of config/settings.json (keys, signature), the identity numbers typed, the simulated phone's
# identifiers and WeChat account, the engine's device id. A masked value keeps at most its first and
# last two characters, so any run of eight characters of a secret found in a log is a leak.
# Usage: secrets.sh DRIVER
set -euo pipefail
drive=$1
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # play NAME SCRIPT [options...]: the script, then the state, with logs kept
    local name=$1 script=$2
    shift 2
    (cat "$script" && echo state) |
        "$drive" --seed 1 --data-dir "$work/$name" "$@" >"$work/$name.out" 2>"$work/$name.err"
}
play guide "$here/guide.drive"
play audit "$here/audit.drive" --launch "$here/audit.launch.json" --profile "$here/audit.profile.json"

secrets=$work/secrets
: >"$secrets"
for name in guide audit; do
    tail -n 1 "$work/$name.out" | sed 's/^ok //' | jq -r '.sUserData.TokenID // empty' >>"$secrets"
    jq -r '.imei1, .imei2, .meid, .oaid, .mac, .weChat' "$work/$name/standin-phone.json" >>"$secrets"
    jq -r '."engine.deviceId", .tokenID | values' "$work/$name/prefs.json" >>"$secrets"
done
jq -r '.. | strings' "$root/config/settings.json" >>"$secrets"
sed -n 's/^type SMRZView\/bg\/ID //p' "$here/audit.drive" >>"$secrets"

logs=("$work"/*.err "$work"/*/Log/*)
[[ ${#logs[@]} -gt 2 ]] || { echo "no log files were written under <data>/Log"; exit 1; }
leaks=0
while read -r secret; do
    [[ ${#secret} -ge 8 ]] || continue
    for ((i = 0; i + 8 <= ${#secret}; ++i)); do
        piece=${secret:i:8}
        if grep -qF -- "$piece" "${logs[@]}"; then
            echo "leak: '$piece' of a secret in:"
            grep -nF -- "$piece" "${logs[@]}" | head -3
            leaks=$((leaks + 1))
            break
        fi
    done
done <"$secrets"
echo "$(wc -l <"$secrets") secrets looked for in $(cat "${logs[@]}" | wc -l) log lines: $leaks leaked"
[[ $leaks -eq 0 ]]
