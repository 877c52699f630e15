#!/usr/bin/env bash
# Builds The Evenmarch if needed and starts it on a race datafile: the one given, or the sample race.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

DATAFILE="${1:-$BUILD_DIR/share/evenmarch/races/ashen_concord.ini}"
exec "$BUILD_DIR/bin/evenmarch" "$DATAFILE"
