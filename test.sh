#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to CTest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
cmake --preset release
cmake --build --preset release
ctest --preset release -j "$(nproc)" "$@"
