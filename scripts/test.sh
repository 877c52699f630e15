#!/usr/bin/env bash
# Builds The Evenmarch and runs every test, offscreen: no display is needed.
set -euo pipefail
# The printing tests read the pages of the PDFs they print with pdftotext.
EXTRA_PACKAGES="poppler-utils" source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" "$@"
