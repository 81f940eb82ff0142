#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real print path: Print on the results screen sends the two-page report to the
# default printer (the queue of a private print scheduler); the PDF it receives is checked
# page by page. A queue that refuses jobs, no default printer, or no printer module beside
# the program: the error shows and the results stay. A stopped queue holds the job, and a
# backend that fails does so after the game has handed the job over.
set -euo pipefail
PROBE=$1
ARTEFACTS=$2
TMP=$(mktemp -d /tmp/quorvel-print.XXXXXX)
export XDG_RUNTIME_DIR="$TMP/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
source "$(dirname "$0")/printer.sh"
cleanup() { printer_cleanup; rm -rf "$TMP"; }
trap cleanup EXIT
# Stopped at its time limit (SIGTERM from timeout, see tests/CMakeLists.txt), it still
# removes its print scheduler.
trap 'exit 143' TERM
trap 'exit 130' INT
fail() { echo "FAIL: $*" >&2; exit 1; }

start_private_printer

out=$("$PROBE" "$TMP")
echo "$out"
grep -qx 'screen=closing' <<<"$out" || fail "the closing screen did not follow the print"
mapfile -t logged < <(sed -n 's/^logged=//p' <<<"$out")
[[ ${#logged[@]} == 5 ]] || fail "the probe did not play five questions"
[[ "${logged[4]}" == *" = -1" ]] || fail "the fifth question did not time out"
grep -q '^box=' <<<"$out" && fail "a message box was shown"

# The PDF appears once the queue is empty.
pdf=$(wait_for_pdf) || exit 1
mkdir -p "$ARTEFACTS"
cp "$pdf" "$ARTEFACTS/report.pdf"

pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
[[ "$pages" == 2 ]] || fail "the report has $pages pages, not 2"
[[ -z "$(pdftotext -f 1 -l 1 "$pdf" - | tr -d '[:space:]')" ]] || fail "page 1 is not blank"
page2=$(pdftotext -f 2 -l 2 -raw "$pdf" -)
echo "$page2"
# The table runs top to bottom: questions 1 and 2 in the first column, 3 and 4 in the second,
# 5 in the third; the text runs row by row.
expected=(
    "Quorvel Results for Ann Lee!"
    "Total Questions: 5"
    "Correct Answers: 3"
    "Wrong Answers: 2"
    "Score: 60%"
    "Grade: D-"
    "${logged[0]}"
    "${logged[2]}"
    "${logged[4]}"
    "${logged[1]}"
    "${logged[3]}"
    "Time to study, Ann Lee! Try again!"
)
[[ "${logged[0]}" == *" ÷ "* ]] || fail "the first question is not a division: ${logged[0]}"
rest=$page2
for text in "${expected[@]}"; do
    [[ "$rest" == *"$text"* ]] || fail "'$text' missing or out of order on page 2"
    rest=${rest#*"$text"}
done
grep -q '^Answer5=-1' "$TMP/tolvek.dat" || fail "the results file was not written after printing"
grep -q "$(printf '^Question1=[0-9]* \xF7 [0-9]*\r$')" "$TMP/tolvek.dat" || fail "the division sign is not the byte 0xF7 in the results file"

# The default queue refuses jobs (cupsreject): the print system says no as the job is
# handed over; the printer's error, the results screen stays and nothing is written, and Print
# works again once the queue takes jobs.
rm -f "$TMP/tolvek.dat" "$PRINTED_PDF"
cupsreject Test
out=$("$PROBE" "$TMP")
echo "$out"
grep -qx 'screen=results' <<<"$out" || fail "the results screen did not stay with a queue that refuses jobs"
grep -qx 'box=Printer selected is not valid.' <<<"$out" || fail "wrong or no error text with a queue that refuses jobs"
[[ -e "$TMP/tolvek.dat" ]] && fail "the results file was written though the queue refused the report"
cupsaccept Test
out=$("$PROBE" "$TMP")
grep -qx 'screen=closing' <<<"$out" || fail "Print did not work again once the queue took jobs"
wait_for_pdf >/dev/null || exit 1

# A stopped queue (cupsdisable) takes the job and holds it: nothing is lost, the game goes
# on, and the report prints once the queue starts again.
rm -f "$TMP/tolvek.dat" "$PRINTED_PDF"
cupsdisable Test
out=$("$PROBE" "$TMP")
echo "$out"
grep -qx 'screen=closing' <<<"$out" || fail "a stopped queue did not take the report"
[[ -n "$(lpstat -o Test 2>/dev/null)" ]] || fail "the stopped queue holds no job"
cupsenable Test
wait_for_pdf >/dev/null || exit 1

# A backend that fails does so after the job has left the game: the game cannot see it, and
# the scheduler keeps the job (its error policy stops the queue).
lpadmin -p Failing -E -v "capture:/nonexistent/folder/job.pdf" -m raw 2>/dev/null
lpadmin -d Failing
rm -f "$TMP/tolvek.dat"
out=$("$PROBE" "$TMP")
echo "$out"
grep -qx 'screen=closing' <<<"$out" || fail "the game did not go on after handing the job to a failing backend"
lpadmin -x Failing
lpadmin -d Test

# No default printer: the error text, and the results screen stays.
remove_private_printer_queue
rm -f "$TMP/tolvek.dat"
out=$("$PROBE" "$TMP")
echo "$out"
grep -qx 'screen=results' <<<"$out" || fail "the results screen did not stay"
grep -qx 'box=There is no default printer currently selected.' <<<"$out" || fail "wrong or no error text"
[[ -e "$TMP/tolvek.dat" ]] && fail "the results file was written though printing failed"

# The print service stopped: the same, and nothing is lost.
printer_cleanup
start_private_printer
stop_private_printer
out=$("$PROBE" "$TMP")
echo "$out"
grep -qx 'screen=results' <<<"$out" || fail "the results screen did not stay with the print service stopped"
grep -qx 'box=There is no default printer currently selected.' <<<"$out" || fail "wrong or no error text"

# A copy of the program without its printer module beside it: the printer's error, the reason
# on the standard error, and the results screen stays.
mkdir -p "$TMP/lone"
cp "$PROBE" "$TMP/lone/"
out=$("$TMP/lone/${PROBE##*/}" "$TMP" 2>"$TMP/lone/stderr")
echo "$out"
grep -qx 'screen=results' <<<"$out" || fail "the results screen did not stay without the printer module"
grep -qx 'box=Printer selected is not valid.' <<<"$out" || fail "wrong or no error text without the printer module"
grep -q 'cannot load the printer module' "$TMP/lone/stderr" || fail "no reason given: $(cat "$TMP/lone/stderr")"
echo PASS
