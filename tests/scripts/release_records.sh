#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The version is written once, in CMakeLists.txt; the records of a release that must spell it
# out (Debian's changelog, the AppStream file's releases, the news a user reads) begin with
# an entry for it, all of the same day, and the manual page takes it from the build.
#   release_records.sh SOURCE-FOLDER
set -uo pipefail
ROOT=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\) .*/\1/p' "$ROOT/CMakeLists.txt")
[[ -n "$version" ]] || fail "no version in CMakeLists.txt"

changelog=$(head -n 1 "$ROOT/packaging/changelog")
[[ "$changelog" == "quorvel ($version) "* ]] || fail "the changelog begins with '$changelog', not version $version"
changelog_day=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$ROOT/packaging/changelog" | head -n 1)" +%F) ||
    fail "the changelog's first entry has no date a reader can read"

release=$(python3 -c 'import sys, xml.etree.ElementTree as t
r = t.parse(sys.argv[1]).find("releases/release")
print(r.get("version"), r.get("date"), "described" if r.find("description") is not None else "undescribed")' \
    "$ROOT/resources/org.quorvel.Quorvel.metainfo.xml")
[[ "$release" == "$version $changelog_day described" ]] ||
    fail "the AppStream file's newest release is '$release', not '$version $changelog_day described'"

news=$(grep -m 1 '^## ' "$ROOT/NEWS.md")
news_day=$(date -u -d "$(sed 's/^## [^ ]* (\(.*\))$/\1/' <<<"$news")" +%F 2>/dev/null)
[[ "$news" == "## $version ("*")" && "$news_day" == "$changelog_day" ]] ||
    fail "NEWS.md begins with '$news', not version $version of $changelog_day"

grep -q '"Quorvel @PROJECT_VERSION@"' "$ROOT/packaging/quorvel.6" || fail "the manual page writes its version itself"
echo "PASS: version $version of $changelog_day in every record"
