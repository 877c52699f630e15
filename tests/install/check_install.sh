#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the installed programs find their data:
# the command-line tool reads the installed sample race and list, and the program starts on it.
set -euo pipefail
BUILD_DIR="$1"
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
# A prefix of another name than the configured one, with a blank and a dollar sign in it.
PREFIX="$SCRATCH/my \$prefix"

cmake --install "$BUILD_DIR" --prefix "$PREFIX" >/dev/null

for file in bin/evenmarch bin/evenmarch-cli share/evenmarch/help/index.html share/evenmarch/races/ashen_concord.ini \
    share/evenmarch/templates/roster.evr share/evenmarch/templates/compact-roster.evr \
    share/evenmarch/templates/unit-sheets.evr share/evenmarch/lists/ashen_host.evl share/applications/evenmarch.desktop \
    share/icons/hicolor/scalable/apps/evenmarch.svg; do
    [ -f "$PREFIX/$file" ] || { echo "not installed: $file"; exit 1; }
done
# The desktop entry names the installed program and sample race, quoted as desktop entries quote.
exec_line="$(grep '^Exec=' "$PREFIX/share/applications/evenmarch.desktop")"
quoted_prefix="${PREFIX//\$/\\\\\$}"
[ "$exec_line" = "Exec=\"$quoted_prefix/bin/evenmarch\" \"$quoted_prefix/share/evenmarch/races/ashen_concord.ini\"" ] \
    || { echo "the desktop entry does not start the installed program with the sample race: $exec_line"; exit 1; }

race="$PREFIX/share/evenmarch/races/ashen_concord.ini"
# Whole outputs first: grep -q leaving early would break the tool's pipe.
catalogue="$("$PREFIX/bin/evenmarch-cli" catalogue "$race")"
grep -q "Ash Marshal" <<<"$catalogue" || { echo "the installed tool cannot read the race"; exit 1; }
summary="$("$PREFIX/bin/evenmarch-cli" summary "$race" "$PREFIX/share/evenmarch/lists/ashen_host.evl")"
grep -q "Army total: 817" <<<"$summary" || { echo "the installed tool cannot open the sample list"; exit 1; }
# The shipped templates are found by name from where the tool is installed.
"$PREFIX/bin/evenmarch-cli" print "$race" "$PREFIX/share/evenmarch/lists/ashen_host.evl" --template unit-sheets \
    --pdf "$SCRATCH/sheets.pdf" --reference || { echo "the installed tool cannot print a shipped template"; exit 1; }

# The program keeps running until its window is closed: alive after three seconds means it started.
# It is started as the desktop starts it, from the entry's command line (its quoting is the shell's
# double quotes, with backslashes doubled).
exec_command="${exec_line#Exec=}"
eval "command=(${exec_command//\\\\/\\})"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "${command[@]}" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || { echo "the installed program stopped with status $status"; exit 1; }
echo "installed and started from $PREFIX"
