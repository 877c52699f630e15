#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/ and
# runs every test there: any memory error or undefined behaviour fails the test that caused it.
set -euo pipefail
ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export BUILD_DIR="${BUILD_DIR:-$ROOT_DIR/build-sanitize}"
export CMAKE_ARGS="-DCMAKE_BUILD_TYPE=Debug -DEVENMARCH_SANITIZE=ON"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec "$ROOT_DIR/scripts/test.sh" "$@"
