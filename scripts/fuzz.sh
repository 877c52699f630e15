#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and
# runs each for the given number of seconds (default 600) from its seed corpus.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (targets: datafile unitblock roundtrip template print)
set -euo pipefail
ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_EACH="${1:-600}"
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(datafile unitblock roundtrip template print)

export BUILD_DIR="${BUILD_DIR:-$ROOT_DIR/build-fuzz}"
export CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEVENMARCH_SANITIZE=ON -DEVENMARCH_BUILD_FUZZERS=ON -DEVENMARCH_BUILD_TESTS=OFF"
export BUILD_TARGETS="${TARGETS[*]/%/_fuzzer}"
EXTRA_PACKAGES="clang" source "$ROOT_DIR/scripts/setup.sh"

# The seed corpus stays as committed; what a run discovers goes into a working corpus beside it.
for target in "${TARGETS[@]}"; do
    work="$BUILD_DIR/corpus/$target"
    artifacts="$BUILD_DIR/artifacts/$target/"
    log="$BUILD_DIR/$target.log"
    mkdir -p "$work" "$artifacts"
    echo "== $target: ${SECONDS_EACH}s (full log: $log)"
    "$BUILD_DIR/bin/${target}_fuzzer" -max_total_time="$SECONDS_EACH" -print_final_stats=1 \
        -artifact_prefix="$artifacts" "$work" "$ROOT_DIR/fuzz/corpus/$target" >"$log" 2>&1 || true
    grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added|SUMMARY)|ERROR" "$log" || true
    if [ -n "$(ls -A "$artifacts")" ]; then
        echo "$target: inputs that failed are in $artifacts" >&2
        exit 1
    fi
done
