#!/usr/bin/env bash
# Builds and runs the benchmarks (Google Benchmark) in their own optimised build tree.
set -euo pipefail
ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export BUILD_DIR="${BUILD_DIR:-$ROOT_DIR/build-bench}"
export CMAKE_ARGS="-DCMAKE_BUILD_TYPE=Release -DEVENMARCH_BUILD_BENCHMARKS=ON -DEVENMARCH_BUILD_TESTS=OFF"
EXTRA_PACKAGES="libbenchmark-dev" source "$ROOT_DIR/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder; without one every started probe says so.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
# The offscreen platform's notes about window hints say nothing about the figures.
"$BUILD_DIR/bin/evenmarch_bench" "$@" 2> >(grep -v "This plugin does not support" >&2)
