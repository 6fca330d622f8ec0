#!/usr/bin/env bash
# cmake --install into a temporary prefix: the FHS layout, a menu entry and metainfo that
# validate, the copyright file, the changelog and the manual pages, one name and one version
# everywhere, and an installed program that finds its data without options and writes
# nothing into the prefix.
# Usage: test_install.sh BUILD_DIR
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
prefix="$work/usr"
id=org.mindlark.Mindlark

cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "install"; }

for file in bin/mindlark bin/mindlark-pack share/mindlark/kc/课程.mdb \
    share/mindlark/pic/fmpic/课程.bmp share/mindlark/mindlark_handbook.htm \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/doc/mindlark/copyright \
    share/doc/mindlark/changelog.gz; do
    [ -f "$prefix/$file" ] || fail "missing $file"
done
[ -x "$prefix/bin/mindlark" ] || fail "bin/mindlark is not executable"
programs=$(find "$prefix/share/mindlark" -type f -perm -u+x -name 'mindlark*')
[ -z "$programs" ] || fail "programs installed as data: $programs"

# Pedantic: the only remark left is on the capital letter of the id, which stays (menus and
# software centres already know the program by it).
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" > "$work/validate.log" 2>&1 ||
    { cat "$work/validate.log"; fail "metainfo does not validate"; }
grep -E '^[EWIP]: ' "$work/validate.log" | grep -v ' cid-contains-uppercase-letter ' &&
    fail "metainfo has remarks"
# The screenshots are served from docs/ of the repository.
source_root=$(cd "$(dirname "$0")/../.." && pwd)
for shot in $(grep -o 'docs/[^<]*\.png' "$metainfo"); do
    [ -f "$source_root/$shot" ] || fail "the metainfo shows $shot, which docs/ lacks"
done
if command -v desktop-file-validate > /dev/null; then
    for entry in "$prefix"/share/applications/*.desktop; do
        desktop-file-validate "$entry" || fail "desktop entry $entry"
    done
fi
# A build configured without help2man makes no manual pages (and says so).
if grep -q '^HELP2MAN:FILEPATH=/' "$build/CMakeCache.txt"; then
    for program in "$prefix"/bin/*; do
        page="$prefix/share/man/man1/$(basename "$program").1.gz"
        [ -f "$page" ] || fail "no manual page for $(basename "$program")"
        zcat "$page" | grep -q '^\.SH DESCRIPTION' || fail "$page has no description"
    done
fi

# One name: the window titles' "Mindlark 百灵鸟学堂" in the menu entry, the metainfo and
# the handbook (the About window's test checks it there).
title='Mindlark 百灵鸟学堂'
grep -qx "Name\[zh_CN\]=$title" "$prefix/share/applications/$id.desktop" ||
    fail "the menu entry's Chinese name is not $title"
grep -q "<name xml:lang=\"zh-CN\">$title</name>" "$metainfo" ||
    fail "the metainfo's Chinese name is not $title"
grep -q "<title>$title" "$prefix/share/mindlark/mindlark_handbook.htm" ||
    fail "the handbook's title does not start with $title"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the metainfo names no licence"
# One version: the program's, the changelog's newest entry and the newest release.
version=$(env QT_QPA_PLATFORM=offscreen "$prefix/bin/mindlark" --version | awk '{print $2}')
zcat "$prefix/share/doc/mindlark/changelog.gz" | head -1 | grep -q "^mindlark ($version) " ||
    fail "the changelog's newest entry is not $version"
[ "$(grep -o '<release version="[^"]*"' "$metainfo" | head -1)" = "<release version=\"$version\"" ] ||
    fail "the metainfo's newest release is not $version"
grep -q '^Exec=mindlark$' "$prefix/share/applications/$id.desktop" || fail "Exec is not mindlark"

# Read-only as for a user (root ignores the write bits, so the listing is compared too).
listing() { find "$prefix" -printf '%p %s %T@\n' | sort; }
chmod -R a-w "$prefix"
before=$(listing)
# No options and no MINDLARK_DATA: ../share/mindlark beside the program is the data.
env -u MINDLARK_DATA QT_QPA_PLATFORM=offscreen "$prefix/bin/mindlark" --log \
    --exit-after-first-paint > "$work/run.log" 2>&1 || { cat "$work/run.log"; fail "mindlark did not start"; }
grep -q '^open FrmChoose$' "$work/run.log" || { cat "$work/run.log"; fail "the main menu did not open"; }
grep -q 'No course data' "$work/run.log" && { cat "$work/run.log"; fail "the data was not found"; }
[ "$(listing)" = "$before" ] || fail "the program wrote into the prefix"
"$prefix/bin/mindlark-pack" check --data "$prefix/share/mindlark" > /dev/null 2>&1 ||
    fail "the installed data is incomplete"
echo "install: every check passed"
