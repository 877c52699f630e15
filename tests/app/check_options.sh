#!/usr/bin/env bash
# The program answers --help and --version on standard output and ends, without a display.
set -euo pipefail
PROGRAM="$1"
VERSION="$2"

run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$PROGRAM" "$1" 2>/dev/null
}

status=0
version="$(run --version)" || status=$?
[ "$status" -eq 0 ] || { echo "--version ended with status $status"; exit 1; }
[ "$version" = "evenmarch $VERSION" ] || { echo "--version printed: $version"; exit 1; }

help="$(run --help)" || status=$?
[ "$status" -eq 0 ] || { echo "--help ended with status $status"; exit 1; }
grep -q '^Usage: evenmarch \[DATAFILE\]$' <<<"$help" || { echo "--help printed: $help"; exit 1; }
grep -q -- '--version' <<<"$help" || { echo "--help does not name --version"; exit 1; }
echo "the program answers --help and --version"
