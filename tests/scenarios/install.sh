#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the first screen from there, from another folder:
# the installed game finds its assets beside its programs, and the desktop entry and icon are in place.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$prefix" "$data"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in share/applications/milktea.desktop share/icons/hicolor/scalable/apps/milktea.svg \
    share/icons/hicolor/256x256/apps/milktea.png bin/milktea bin/milktea-server; do
    [[ -e $prefix/$file ]] || { echo "missing $file" >&2; exit 1; }
done
cd /
printf 'run 0.5\nexpect views = ["UI/TIP_UP_UI/PrivacyAgreementView"]\n' |
    "$prefix/bin/milktea-drive" --seed 1 --data-dir "$data"
