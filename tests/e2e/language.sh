#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game in the player's language, in a real X server with that locale: the title
# screen's caption and buttons, the refusal box on the subjects screen, the grade message
# and the printed report read in that language (read from the accessible tree and the
# PDF), and the results file is byte for byte what the English game writes for the same
# play: the same section, keys, questions, answers and marks.
# The texts to expect come from the language's translation file.
# Usage: language.sh BINARY ARTEFACTS LANG TS-FILE
BINARY=$1
ARTEFACTS=$2
LOCALE=$3
TS_FILE=$4
command -v python3 >/dev/null || { echo "SKIP: not installed: python3"; exit 77; }
text() { /usr/bin/python3 "$(dirname "$0")/ts_text.py" "$TS_FILE" "$@"; }
expected_title=$(text "Velquist Presents:")
start=$(text "Start")
help=$(text "Help" "title screen button")
exit_text=$(text "Exit" "title screen: ends the program")
error_caption=$(text "Error")
refusal=$(text "You MUST select at least one SUBJECT to begin Quorvel")
info_caption=$(text "Information")
grade_message=$(text "Try again, %1. I know you can do better!" --piece Ann)
# The report's first line up to the gap before the number of questions.
report_line=$(text "Quorvel Results for %1!     Total Questions: %2" --piece Ann --piece 2)
report_line=${report_line%%"     "*}
# The PDF's text has plain blanks where the game writes no-break ones.
plain_blanks() { sed 's/\xc2\xa0/ /g; s/\xe2\x80\xaf/ /g'; }
report_line=$(plain_blanks <<<"$report_line")
source "$(dirname "$0")/lib.sh"
need pdftotext
source "$(dirname "$0")/printer.sh"
source "$(dirname "$0")/a11y.sh"

start_readable_desktop
export TZ=UTC
GAME_ENV+=(LANG="$LOCALE" LANGUAGE= LC_ALL= LC_MESSAGES=)
start_game "$BINARY"
wait_for_title "$expected_title"
names=$(a11y_names)
for text in "$start" "$help" "$exit_text"; do
    grep -qxF -- "$text" <<<"$names" || fail "no button '$text' on the title screen: $names"
done
screenshot "language-$LOCALE-title.png"

keys Return
expect_title "$(text "Quorvel - Your Name")"
xdotool type --delay 30 -- "ann"
keys Return
expect_title "$(text "Quorvel - Subjects")"
click_at 233 116         # OK with no subject: refused
wait_until 5 "a refusal box captioned '$error_caption'" window_titled "$error_caption" >/dev/null
# Read whole before searching: a reader cut short by grep -q would fail the pipeline.
shows() { local names; names=$(a11y_names); grep -qxF -- "$1" <<<"$names"; }
poll_until 5 shows "$refusal" || fail "the refusal box does not read '$refusal': $(a11y_names | tr '\n' '|')"
close_box "$error_caption"
wait_box_closed "$error_caption"
xdotool windowfocus --sync "$WINDOW"

click_at 182 28; click_at 233 116   # the first subject, OK
expect_title "$(text "Quorvel - Number Range")"
click_at 118 28; click_at 233 116   # the first range (0 - 5), OK
expect_title "$(text "Quorvel - Time Limit")"
click_at 260 28; click_at 233 116   # 30 seconds, OK
close_box "$info_caption"
wait_box_closed "$info_caption"

# The question as the accessible tree reads it (the clock runs, so it cannot be foreseen).
read_question() {
    wait_until 5 "a question in the accessible tree" tree_question
}
tree_question() { PYTHONIOENCODING=utf-8 /usr/bin/python3 "$(dirname "$0")/a11y_tree.py" question; }
question=$(read_question)
read -r a _ b _ <<<"$question"
right=$((a + b))
# Each step waits for the window's caption to move on (the next question, the results).
title_now() { xdotool getwindowname "$WINDOW" 2>/dev/null || true; }
wait_title_change() {
    poll_until 5 title_moved_from "$1" || fail "the caption stayed '$1'"
}
title_moved_from() { [[ "$(title_now)" != "$1" ]]; }
xdotool windowfocus --sync "$WINDOW"
before=$(title_now)
xdotool type --delay 30 -- "$right"
keys Return
wait_title_change "$before"
question2=$(read_question)
read -r c _ d _ <<<"$question2"
wrong=$((c + d + 1))
before=$(title_now)
xdotool type --delay 30 -- "$wrong"
keys Return
wait_title_change "$before"
before=$(title_now)
keys Escape
wait_title_change "$before"
poll_until 5 shows "$grade_message" || fail "no grade message '$grade_message': $(a11y_names | tr '\n' '|')"
screenshot "language-$LOCALE-results.png"

click_at 67 116          # Print
pdf=$(wait_for_pdf) || exit 1
cp "$pdf" "$ARTEFACTS/report-$LOCALE.pdf"
page2=$(pdftotext -f 2 -l 2 -raw "$pdf" - | plain_blanks)
[[ "$page2" == *"$report_line"* ]] || fail "the report does not read '$report_line': $page2"
wait_for_results "$GAME_DIR/tolvek.dat" 2
printf '[RESULTS]\r\nQuestion1=%s\r\nAnswer1=%s\r\nCheck1=\r\nQuestion2=%s\r\nAnswer2=%s\r\nCheck2=x\r\n' \
    "$a + $b" "$right" "$c + $d" "$wrong" >"$E2E_TMP/expected.dat"
cmp "$E2E_TMP/expected.dat" "$GAME_DIR/tolvek.dat" || fail "results file: $(cat -A "$GAME_DIR/tolvek.dat")"
keys Return
expect_exit_code 0
echo PASS
