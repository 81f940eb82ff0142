#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The site, copied on its own, says what each of its files is under: `reuse lint` passes in
# it (every file described, every licence named has its text and no text is unused), the
# texts are whole licences and not pointers, and the page names its licence and its source.
#   site_licences.sh SITE
set -uo pipefail
SITE=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
[[ -f "$SITE/index.html" ]] || skip "the page is not built here (scripts/test builds it where Emscripten is installed)"
command -v reuse >/dev/null || skip "not installed: reuse"

# Outside any repository, so that reuse lints the site and nothing around it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$SITE" "$work/site"
(cd "$work/site" && reuse lint >"$work/lint.txt" 2>&1) || { cat "$work/lint.txt"; fail "reuse lint fails in the site"; }
files=$(find "$work/site" -type f -not -path "*/LICENSES/*" -not -path "*/.reuse/*" | wc -l)
grep -q "Files with license information: $files / $files" "$work/lint.txt" ||
    fail "reuse did not describe each of the site's $files files: $(grep 'Files with' "$work/lint.txt")"

for text in "$work/site/LICENSES"/*.txt; do
    size=$(wc -c <"$text")
    ((size > 400)) || fail "$(basename "$text") holds $size bytes, not a licence's text: $(head -c 200 "$text")"
    grep -qi "common-licenses\|^Reference:" "$text" && fail "$(basename "$text") points elsewhere instead of holding the text"
done
grep -q "GNU GENERAL PUBLIC LICENSE" "$work/site/LICENSES/GPL-3.0-or-later.txt" || fail "the game's licence is not the GPL's text"
grep -q "^Source: https://" "$work/site/.reuse/dep5" || fail "the site's description names no source"
grep -q '<link rel="license" href="LICENSES/GPL-3.0-or-later.txt">' "$work/site/index.html" ||
    fail "the page does not name its licence"
for file in quorvel.wasm sounds/wrong.oga fonts/NotoSansArabicUI-Regular.woff2; do
    [[ -f "$work/site/$file" ]] || fail "no $file in the site"
done
echo "reuse lint passes in the site: $files files, $(ls "$work/site/LICENSES" | wc -l) licence texts"
