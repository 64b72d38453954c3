#!/bin/sh
# check_deb.sh BUILD SCRATCH: builds the Debian package from the build folder as the
# README does and lets lintian judge it; any error or warning fails. Without lintian
# or dpkg-deb the check is skipped (77).
set -u
command -v lintian >/dev/null && command -v dpkg-deb >/dev/null || exit 77
build=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 || {
    cat "$scratch/cpack.log"
    exit 1
}
deb=$(ls "$scratch"/*.deb)
# Root runs lintian as the CI does; it asks for that to be said.
out=$(lintian --allow-root --tag-display-limit 0 "$deb" 2>&1)
echo "$out"
! echo "$out" | grep -q '^[EW]: '
