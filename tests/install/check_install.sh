#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the installed programs find their data:
# the command-line tool reads the installed sample race and list, and the program starts on it.
set -euo pipefail
BUILD_DIR="$1"
PREFIX="$(mktemp -d)"
trap 'rm -rf "$PREFIX"' EXIT

cmake --install "$BUILD_DIR" --prefix "$PREFIX" >/dev/null

for file in bin/evenmarch bin/evenmarch-cli share/evenmarch/help/index.html share/evenmarch/races/ashen_concord.ini \
    share/evenmarch/templates/roster.evr share/evenmarch/lists/ashen_host.evl share/applications/evenmarch.desktop \
    share/icons/hicolor/scalable/apps/evenmarch.svg; do
    [ -f "$PREFIX/$file" ] || { echo "not installed: $file"; exit 1; }
done
grep -q '^Exec=.*/bin/evenmarch .*/share/evenmarch/races/ashen_concord.ini$' "$PREFIX/share/applications/evenmarch.desktop" \
    || { echo "the desktop entry does not start the program with the sample race"; exit 1; }

race="$PREFIX/share/evenmarch/races/ashen_concord.ini"
# Whole outputs first: grep -q leaving early would break the tool's pipe.
catalogue="$("$PREFIX/bin/evenmarch-cli" catalogue "$race")"
grep -q "Ash Marshal" <<<"$catalogue" || { echo "the installed tool cannot read the race"; exit 1; }
summary="$("$PREFIX/bin/evenmarch-cli" summary "$race" "$PREFIX/share/evenmarch/lists/ashen_host.evl")"
grep -q "Army total: 817" <<<"$summary" || { echo "the installed tool cannot open the sample list"; exit 1; }

# The program keeps running until its window is closed: alive after three seconds means it started.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$PREFIX/bin/evenmarch" "$race" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || { echo "the installed program stopped with status $status"; exit 1; }
echo "installed and started from $PREFIX"
