#!/usr/bin/env bash
# Checks that each row of src/ includes only itself and earlier rows, that only app/ sees the
# stand-ins, and that no header exposes a back-end library.
set -euo pipefail
cd "$(dirname "$0")/../src"

rows=(engine model framework persistence ui "server platform ads"
    "economy shop screens guide flow" hotupdate "app standin")
allowed=""
faults=""
for row in "${rows[@]}"; do
    allowed+="${allowed:+|}${row// /|}"
    for folder in $row; do
        [[ -d $folder ]] || continue
        faults+=$(grep -rnE '^#include "' "$folder" | grep -vE "#include \"($allowed)/" || true)
    done
done
faults+=$(grep -rnE --include='*.h' '^#include <(SDL|curl/|openssl/|mono/)' . | grep -v '/backend/' || true)
faults+=$(grep -rnE --include='*.h' '^#include ".*/backend/' . | grep -v '^[^:]*/backend/' || true)

if [[ -n $faults ]]; then
    printf 'Includes that break the order of the rows:\n%s\n' "$faults" >&2
    exit 1
fi
echo "Include order: ok"
