#!/usr/bin/env bash
# Formats every C++ source of the repository with clang-format, as .clang-format says.
# With --check it changes nothing and fails, naming the files, when one is not formatted.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if ! command -v clang-format >/dev/null 2>&1; then
    echo "clang-format is missing: install it with apt-get install clang-format" >&2
    exit 1
fi

mapfile -t sources < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
    'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')

if [ "${1:-}" = "--check" ]; then
    unformatted=()
    for source in "${sources[@]}"; do
        [ -f "$source" ] || continue
        clang-format --dry-run --Werror "$source" >/dev/null 2>&1 || unformatted+=("$source")
    done
    if [ ${#unformatted[@]} -gt 0 ]; then
        echo "These sources are not formatted (run scripts/format.sh):" >&2
        printf '  %s\n' "${unformatted[@]}" >&2
        exit 1
    fi
    exit 0
fi

clang-format -i -- "${sources[@]}"
