#!/usr/bin/env bash
# The phone-state permission on a new phone, allowed and declined. The phone asks at launch, before
# the privacy agreement. Allowed: the MEID and the IMEIs are read and go to the server with the
# registration. Declined (at launch, and again when the agreement's acceptance asks once more): the
# telephony service hands out nothing, so neither prefs.json nor the registration holds a MEID or an
# IMEI, while the OAID still comes and the player still gets into the game.
# Usage: phone-permission.sh DRIVER
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # play NAME: the driver's commands from standard input, in a fresh data folder of that name
    local name=$1
    if ! "$drive" --seed 1 --data-dir "$work/$name" >"$work/$name.out" 2>"$work/$name.err"; then
        echo "$name: a command failed:" >&2
        grep -n '^error' "$work/$name.out" >&2 || tail -n 20 "$work/$name.err" >&2
        exit 1
    fi
}
login='until MainView/WeiXInLogin 5
tap MainView/WeiXInLogin
until StandIn/Consent/Ok 5
tap StandIn/Consent/Ok
until Guide/GuideView/Guidebg/Go 30
ledger'

play allowed <<EOF
run 0.2
until StandIn/Permission/Ok 5
tap StandIn/Permission/Ok
until PrivacyAgreementView/bg/HideBtn 5
tap PrivacyAgreementView/bg/HideBtn
$login
EOF

play declined <<EOF
run 0.2
until StandIn/Permission/Cancel 5
tap StandIn/Permission/Cancel
until PrivacyAgreementView/bg/HideBtn 5
tap PrivacyAgreementView/bg/HideBtn
until StandIn/Permission/Cancel 5
tap StandIn/Permission/Cancel
$login
EOF

failures=0
check() {  # check NAME WHAT ACTUAL EXPECTED
    if [[ $3 != "$4" ]]; then
        echo "$1: $2 is '$3', expected '$4'" >&2
        failures=$((failures + 1))
    fi
}
for name in allowed declined; do
    phone=$work/$name/standin-phone.json
    prefs=$work/$name/prefs.json
    tail -n 1 "$work/$name.out" | sed 's/^ok //' >"$work/$name.ledger"
    sent() { jq -r ".device.$1" "$work/$name.ledger"; }
    kept() { jq -r ".$1 // \"\"" "$prefs"; }
    own() { jq -r ".$1" "$phone"; }
    if [[ $name == allowed ]]; then
        check $name "the registration's meid" "$(sent meid)" "$(own meid)"
        check $name "the registration's imei1_ori" "$(sent imei1_ori)" "$(own imei1)"
        check $name "the registration's imei2_ori" "$(sent imei2_ori)" "$(own imei2)"
        check $name "the registration's deviceno" "$(sent deviceno)" "$(own imei1)"
        check $name "prefs.json's meid" "$(kept meid)" "$(own meid)"
        check $name "prefs.json's imei1" "$(kept imei1)" "$(own imei1)"
    else
        for member in meid imei1_ori imei2_ori deviceno; do
            check $name "the registration's $member" "$(sent $member)" ""
        done
        for member in meid imei1 imei2; do check $name "prefs.json's $member" "$(kept $member)" ""; done
        for id in meid imei1 imei2; do
            if grep -qF "$(own $id)" "$prefs" "$work/$name.ledger"; then
                echo "$name: the phone's $id was handed out" >&2
                failures=$((failures + 1))
            fi
        done
    fi
    check $name "the registration's oaid" "$(sent oaid)" "$(own oaid)"
done
[[ $failures -eq 0 ]]
