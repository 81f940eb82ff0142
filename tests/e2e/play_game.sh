#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole short game in a real X server with real keys and clicks: the name typed, subjects
# (Addition by the blank part of its box), range and time chosen by clicks, one right and one wrong answer, Escape to the results,
# Print on a real default printer (a private print scheduler's), then the closing screen's OK. The results file and the
# printed PDF are checked, and the exit code is 0.
# The clock stands still (libfaketime) so that the questions can be worked out.
BINARY=$1
ARTEFACTS=$2
source "$(dirname "$0")/lib.sh"
need pdftotext pdfinfo
source "$(dirname "$0")/printer.sh"

start_private_printer

start_x
hold_clock_still
start_game "$BINARY"
wait_for_title "Velquist Presents:"

keys Return
expect_title "Quorvel - Your Name"
xdotool type --delay 30 -- "ann lee"
keys Return
expect_title "Quorvel - Subjects"

# Addition is ticked by a click in the blank part of its box, right of its text (the box
# runs from x 172 to 291): OK then goes on to the range screen without an error.
click_at 286 28
click_at 233 116
expect_title "Quorvel - Number Range"
click_at 118 28          # Numbers 0 - 5
click_at 233 116
expect_title "Quorvel - Time Limit"
click_at 260 28          # 30 seconds
click_at 233 116
expect_title "Quorvel - Question #1"
close_box "Information"

# Every question is the same while the clock stands still.
read -r a b < <(frozen_operands $((10 * 3600)) 5)
question="$a + $b"
right=$((a + b))
wrong=$((right + 1))
xdotool windowfocus --sync "$WINDOW"
xdotool type --delay 30 -- "$right"
keys Return
expect_title "Quorvel - Question #2"
screenshot quiz-screen.png
xdotool type --delay 30 -- "$wrong"
keys Return
expect_title "Quorvel - Question #3"
keys Escape
expect_title "Quorvel - Results"
screenshot results-screen.png

click_at 67 116          # Print
wait_for_results "$GAME_DIR/tolvek.dat" 2
screenshot closing-screen.png

printf '[RESULTS]\r\nQuestion1=%s\r\nAnswer1=%s\r\nCheck1=\r\nQuestion2=%s\r\nAnswer2=%s\r\nCheck2=x\r\n' \
    "$question" "$right" "$question" "$wrong" >"$E2E_TMP/expected.dat"
cmp "$E2E_TMP/expected.dat" "$GAME_DIR/tolvek.dat" || fail "results file: $(cat -A "$GAME_DIR/tolvek.dat")"

pdf=$(wait_for_pdf) || exit 1
mkdir -p "$ARTEFACTS"
cp "$pdf" "$ARTEFACTS/game-report.pdf"
[[ $(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}') == 2 ]] || fail "the report is not two pages"
page2=$(pdftotext -f 2 -l 2 -raw "$pdf" -)
for text in "Quorvel Results for Ann Lee!" "Total Questions: 2" "Correct Answers: 1" "$question = $right" \
            "$question = $wrong" "Try again, Ann Lee. I know you can do better!"; do
    [[ "$page2" == *"$text"* ]] || fail "'$text' missing from the printed report"
done

keys Return              # the closing screen's OK
expect_exit_code 0
echo PASS
