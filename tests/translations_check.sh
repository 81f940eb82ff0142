#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every text of the game is marked and translated: lupdate, run over the sources into copies
# of the translation files, finds no text they lack and none they hold for nothing, and
# lrelease finishes every translation.
# Usage: translations_check.sh SOURCE_DIR LUPDATE LRELEASE LUPDATE-OPTIONS...
set -euo pipefail
SOURCE=$1 LUPDATE=$2 LRELEASE=$3
shift 3
TMP=$(mktemp -d /tmp/quorvel-ts.XXXXXX)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for ts in "$SOURCE"/translations/quorvel_*.ts; do
    copy="$TMP/$(basename "$ts")"
    cp "$ts" "$copy"
    report=$(cd "$SOURCE" && "$LUPDATE" src -extensions cpp,h "$@" -ts "$copy" 2>&1)
    echo "$report"
    grep -q "(0 new and" <<<"$report" || fail "$(basename "$ts"): lupdate found texts the file lacks"
    cmp -s "$ts" "$copy" || { diff "$ts" "$copy" | head -n 20; fail "$(basename "$ts") is not up to date with the sources"; }
    report=$("$LRELEASE" "$copy" -qm "$TMP/out.qm" 2>&1)
    echo "$report"
    grep -qE "Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)" <<<"$report" \
        || fail "$(basename "$ts"): unfinished translations"
    grep -q "untranslated" <<<"$report" && fail "$(basename "$ts"): untranslated texts"
done
echo PASS
