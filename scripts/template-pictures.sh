#!/usr/bin/env bash
# Renders the first page of each shipped template printing the sample army into the user guide's
# folder, as data/help/template-NAME.png: run it after changing a shipped template.
# Usage: scripts/template-pictures.sh [BUILD_DIR]
set -euo pipefail
ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${1:-$ROOT_DIR/build}"
command -v pdftoppm >/dev/null || { echo "pdftoppm (poppler-utils) is needed"; exit 1; }
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
export QT_QPA_PLATFORM=offscreen

for name in roster compact-roster unit-sheets; do
    "$BUILD_DIR/bin/evenmarch-cli" print "$ROOT_DIR/data/races/ashen_concord.ini" \
        "$ROOT_DIR/data/lists/ashen_host.evl" --template "$name" --pdf "$SCRATCH/$name.pdf"
    pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$SCRATCH/$name.pdf" "$ROOT_DIR/data/help/template-$name"
done
ls -l "$ROOT_DIR"/data/help/template-*.png
