#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game in the player's language, in a real X server with that locale: the title
# screen's caption and buttons, the refusal box on the subjects screen, the grade message
# and the printed report read in that language (read from the accessible tree and the
# PDF), and the results file is byte for byte what the English game writes for the same
# play: the same section, keys, questions, answers and marks.
# The texts to expect come from the language's translation file. A language written right to
# left sees the window mirrored: the clicks land where its controls are. The answers are
# typed in the digits the language shows, each sent once the window shows it.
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
plain_blanks() { sed 's/\xc2\xa0/ /g; s/\xe2\x80\xaf/ /g; s/\xe3\x80\x80/ /g'; }
report_line=$(plain_blanks <<<"$report_line")
rtl=$([[ "$(text "LTR" "writing direction")" == RTL ]] && echo 1 || true)
digits=$(text "0123456789" "digits")
source "$(dirname "$0")/lib.sh"
need pdftotext
# A point of the form, mirrored in a window written right to left.
click_form() { if [[ $rtl ]]; then click_at $((474 - $1)) "$2"; else click_at "$1" "$2"; fi; }
# A number in the language's digits.
in_digits() {
    /usr/bin/python3 -c 'import sys; n, d = sys.argv[1:]; print("".join(d[int(c)] if c.isdigit() and len(d) == 10 else c for c in n))' "$1" "$digits"
}
source "$(dirname "$0")/printer.sh"
source "$(dirname "$0")/a11y.sh"

start_readable_desktop
export TZ=UTC
GAME_ENV+=(LANG="$LOCALE" LANGUAGE= LC_ALL= LC_MESSAGES=)
start_game "$BINARY"
wait_for_title "$expected_title"
# A title written right to left begins with a right-to-left mark, so that the window manager
# lays it out right to left; others begin with their first letter.
raw_title=$(xdotool getwindowname "$WINDOW")
rlm=$'\xe2\x80\x8f'
if [[ $rtl ]]; then
    [[ "$raw_title" == "$rlm"* ]] || fail "the title '$raw_title' does not begin with a right-to-left mark"
else
    [[ "$raw_title" != "$rlm"* ]] || fail "the title '$raw_title' begins with a right-to-left mark"
fi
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
# A language written right to left sets the game up by keyboard alone (Enter presses a
# screen's OK, Tab reaches its first choice, Space takes it), the others by mouse, where the
# clicks on the mirrored window land where its controls are.
if [[ $rtl ]]; then keys Return; else click_form 233 116; fi   # OK with no subject: refused
wait_until 5 "a refusal box captioned '$error_caption'" window_titled "$error_caption" >/dev/null
# Read whole before searching: a reader cut short by grep -q would fail the pipeline.
shows() { local names; names=$(a11y_names); grep -qxF -- "$1" <<<"$names"; }
poll_until 5 shows "$refusal" || fail "the refusal box does not read '$refusal': $(a11y_names | tr '\n' '|')"
close_box "$error_caption"
wait_box_closed "$error_caption"
xdotool windowfocus --sync "$WINDOW"

if [[ $rtl ]]; then keys Tab space Return; else click_form 182 28; click_form 233 116; fi   # the first subject, OK
expect_title "$(text "Quorvel - Number Range")"
if [[ $rtl ]]; then keys Tab space Return; else click_form 118 28; click_form 233 116; fi   # numbers 0 - 5, OK
expect_title "$(text "Quorvel - Time Limit")"
if [[ $rtl ]]; then keys Tab Tab Tab Tab space Return; else click_form 260 28; click_form 233 116; fi   # 30 seconds, OK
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
title_now() { window_name "$WINDOW"; }
wait_title_change() {
    poll_until 5 title_moved_from "$1" || fail "the caption stayed '$1'"
}
title_moved_from() { [[ "$(title_now)" != "$1" ]]; }
xdotool windowfocus --sync "$WINDOW"
before=$(title_now)
type_until_shown "$(in_digits "$right")"
keys Return
wait_title_change "$before"
question2=$(read_question)
read -r c _ d _ <<<"$question2"
wrong=$((c + d + 1))
before=$(title_now)
type_until_shown "$(in_digits "$wrong")"
keys Return
wait_title_change "$before"
before=$(title_now)
keys Escape
wait_title_change "$before"
poll_until 5 shows "$grade_message" || fail "no grade message '$grade_message': $(a11y_names | tr '\n' '|')"
screenshot "language-$LOCALE-results.png"

click_form 67 116        # Print (on the mirrored window where it is)
pdf=$(wait_for_pdf) || exit 1
cp "$pdf" "$ARTEFACTS/report-$LOCALE.pdf"
page2=$(pdftotext -f 2 -l 2 -raw "$pdf" - | plain_blanks)
# A PDF's text of a right-to-left or an Indic line reads back as glyphs, not words: there
# the name must be on the page, and where the report's lines are (mirrored or not) is read
# from the words' boxes.
shaped() { /usr/bin/python3 -c 'import sys; sys.exit(0 if any(0x900 <= ord(c) <= 0xDFF for c in sys.argv[1]) else 1)' "$1"; }
if [[ $rtl ]] || shaped "$report_line"; then
    [[ "$page2" == *Ann* ]] || fail "the report does not hold the name: $page2"
else
    [[ "$page2" == *"$report_line"* ]] || fail "the report does not read '$report_line': $page2"
fi
# The lines start at the left margin, or end at the right one in a language written right to left.
pdftotext -f 2 -l 2 -bbox "$pdf" "$E2E_TMP/boxes.html"
/usr/bin/python3 - "$E2E_TMP/boxes.html" "${rtl:-0}" <<'PY' || fail "the report's lines are not where they belong"
import re, sys
html = open(sys.argv[1], encoding="utf-8").read()
width = float(re.search(r'<page width="([\d.]+)"', html).group(1))
words = [(float(a), float(b)) for a, b in re.findall(r'<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)"', html)]
left, right = min(a for a, _ in words), max(b for _, b in words)
mirrored = sys.argv[2] == "1"
ok = (right > 0.9 * width and left > 0.1 * width) if mirrored else left < 0.1 * width
print(f"report words from {left:.0f} to {right:.0f} of {width:.0f}", file=sys.stderr)
sys.exit(0 if ok else 1)
PY
wait_for_results "$GAME_DIR/tolvek.dat" 2
printf '[RESULTS]\r\nQuestion1=%s\r\nAnswer1=%s\r\nCheck1=\r\nQuestion2=%s\r\nAnswer2=%s\r\nCheck2=x\r\n' \
    "$a + $b" "$right" "$c + $d" "$wrong" >"$E2E_TMP/expected.dat"
cmp "$E2E_TMP/expected.dat" "$GAME_DIR/tolvek.dat" || fail "results file: $(cat -A "$GAME_DIR/tolvek.dat")"
keys Return
expect_exit_code 0
echo PASS
