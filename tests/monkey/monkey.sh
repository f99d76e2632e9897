#!/usr/bin/env bash
# Runs milktea-monkey in a fresh data folder and fails on anything it reports, on a logged exception
# and on a sanitizer report. Usage: monkey.sh PROGRAM SEED STEPS [game options...]
set -euo pipefail
program=$1 seed=$2 steps=$3
shift 3
data=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$data" "$log"' EXIT
status=0
"$program" --seed "$seed" --steps "$steps" --data-dir "$data" "$@" 2>"$log" || status=$?
grep -E '^monkey:' "$log" || true
if grep -qE '^\[exception\]|runtime error:|ERROR: (Address|Leak)Sanitizer' "$log"; then
    grep -E '^\[exception\]|runtime error:|ERROR: (Address|Leak)Sanitizer' "$log" | head -20
    exit 1
fi
exit "$status"
