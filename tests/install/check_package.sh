#!/usr/bin/env bash
# Packs the build as scripts/package.sh does (into /usr) and checks the Debian package with lintian:
# no error and no warning. Skipped (status 77) where lintian or the Debian packaging tools are missing.
set -euo pipefail
BUILD_DIR="$1"
VERSION="$2"
for tool in lintian dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT

cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$SCRATCH" -D CPACK_PACKAGING_INSTALL_PREFIX=/usr >"$SCRATCH/cpack.log" 2>&1 \
    || { cat "$SCRATCH/cpack.log"; exit 1; }
package="$(ls "$SCRATCH"/evenmarch_*.deb)"

# The package is the one installed to /usr, with its changelog for this version.
contents="$(dpkg-deb --contents "$package")"
for file in ./usr/bin/evenmarch ./usr/share/man/man1/evenmarch.1.gz ./usr/share/man/man1/evenmarch-cli.1.gz \
    ./usr/share/doc/evenmarch/copyright ./usr/share/doc/evenmarch/changelog.gz \
    ./usr/share/evenmarch/templates/compact-roster.evr ./usr/share/evenmarch/templates/unit-sheets.evr; do
    grep -q " $file\$" <<<"$contents" || { echo "not in the package: $file"; exit 1; }
done
dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/share/doc/evenmarch/changelog.gz | gunzip | head -n 1 \
    | grep -q "^evenmarch ($VERSION) " || { echo "the changelog has no entry for $VERSION first"; exit 1; }

# lintian refuses to run as root only with a warning of its own, which is not the package's.
report="$(lintian --no-tag-display-limit "$package" 2>&1 | grep -v '^running with root privileges' || true)"
if grep -q '^[EW]: ' <<<"$report"; then
    echo "$report"
    exit 1
fi
echo "lintian finds no error and no warning in $(basename "$package")"
