#!/usr/bin/env bash
# Builds the Debian package of The Evenmarch (installing into /usr) in build-package/.
set -euo pipefail
ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export BUILD_DIR="${BUILD_DIR:-$ROOT_DIR/build-package}"
export CMAKE_ARGS="-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DEVENMARCH_BUILD_TESTS=OFF"
# dpkg-shlibdeps works out the package's library dependencies.
EXTRA_PACKAGES="dpkg-dev" source "$ROOT_DIR/scripts/setup.sh"

(cd "$BUILD_DIR" && cpack --config CPackConfig.cmake)
ls "$BUILD_DIR"/evenmarch_*.deb
