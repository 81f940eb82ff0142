#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole scripted 100-question game under valgrind's memcheck: no error, no definite leak,
# and the game did run (a test picked by a name that no longer exists runs nothing).
# Usage: valgrind_game.sh TEST-PROGRAM TEST-NAME
set -euo pipefail
PROGRAM=$1 TEST=$2
command -v valgrind >/dev/null || { echo "SKIP: valgrind is not installed"; exit 77; }
out=$(mktemp /tmp/quorvel-valgrind.XXXXXX)
trap 'rm -f "$out"' EXIT
status=0
QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
    "$PROGRAM" --gtest_filter="$TEST" >"$out" 2>&1 || status=$?
tail -n 30 "$out"
((status == 0)) || { echo "FAIL: valgrind or the game failed (exit $status)"; exit 1; }
grep -q '^\[  PASSED  \] 1 test\.' "$out" || { echo "FAIL: $TEST did not run"; exit 1; }
echo PASS
