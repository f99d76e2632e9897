#!/usr/bin/env bash
# Installs what is missing, builds what is stale and opens the game. Options go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
    cd "$root"
    scripts/install-packages.sh
    [[ -f build/release/build.ninja ]] || cmake --preset release
    cmake --build --preset release --target game
) >&2
exec "$root/build/release/bin/milktea" "$@"
