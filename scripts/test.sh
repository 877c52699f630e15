#!/usr/bin/env bash
# Builds The Evenmarch and runs every test, offscreen: no display is needed.
set -euo pipefail
# The printing tests read the pages of the PDFs they print with poppler's tools; the packaging test
# builds the Debian package and checks it with lintian; clang-format checks how the sources look.
EXTRA_PACKAGES="poppler-utils dpkg-dev lintian clang-format" source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

"$ROOT_DIR/scripts/format.sh" --check

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" "$@"
