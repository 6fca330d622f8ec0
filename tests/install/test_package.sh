#!/usr/bin/env bash
# The Debian package as a distribution's packager checks it: lintian reports no error and no
# warning, and the package holds a copyright file, a changelog and a manual page for every
# program. The package is made by cpack from the build at hand (no second build); with a
# package path as the second argument, that package is checked instead.
# Exits 77 (skipped) where lintian is not installed.
# Usage: test_package.sh BUILD_DIR [PACKAGE.deb]
set -euo pipefail
build="$1"
command -v lintian > /dev/null || { echo "lintian is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=${2:-}
if [ -z "$deb" ]; then
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" > "$work/cpack.log" 2>&1 ||
        { cat "$work/cpack.log"; fail "cpack"; }
    deb=$(echo "$work"/mindlark_*.deb)
fi
[ -f "$deb" ] || fail "no package at $deb"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' > "$work/contents"
programs=$(grep '^/usr/bin/.' "$work/contents" | xargs -n1 basename)
[ -n "$programs" ] || fail "the package holds no program"
for file in /usr/share/doc/mindlark/copyright /usr/share/doc/mindlark/changelog.gz \
    $(for p in $programs; do echo "/usr/share/man/man1/$p.1.gz"; done); do
    grep -qx "$file" "$work/contents" || fail "the package lacks $file"
done

lintian --fail-on error,warning --tag-display-limit 0 "$deb" > "$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian"; }
grep -v "^running with root privileges" "$work/lintian.log" || true
echo "package: lintian has no error or warning on $(basename "$deb")"
