#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Names in other scripts in a real X server: a Cyrillic name, a Chinese one and one with a
# combining accent are typed key by key, each in a game of its own with one right and one
# wrong answer. Each name is shown whole on the results screen and in what a screen reader
# reads there (the accessible tree), printed whole on the report, and the results file is
# byte for byte the one an English game with the same answers writes.
BINARY=$1
ARTEFACTS=$2
source "$(dirname "$0")/lib.sh"
need pdftotext python3
source "$(dirname "$0")/printer.sh"
source "$(dirname "$0")/a11y.sh"

start_readable_desktop
hold_clock_still
read -r a b < <(frozen_operands $((10 * 3600)) 5)
right=$((a + b))
wrong=$((right + 1))
printf '[RESULTS]\r\nQuestion1=%s\r\nAnswer1=%s\r\nCheck1=\r\nQuestion2=%s\r\nAnswer2=%s\r\nCheck2=x\r\n' \
    "$a + $b" "$right" "$a + $b" "$wrong" >"$E2E_TMP/expected.dat"

composed() { /usr/bin/python3 -c 'import sys, unicodedata; print(unicodedata.normalize("NFC", sys.stdin.read()), end="")'; }

# The accessible tree holds a line that reads exactly this.
reads_line() { local names; names=$(a11y_names); grep -qxF -- "$1" <<<"$names"; }

play() {
    local name=$1 label=$2
    rm -f "$PRINTED_PDF"
    start_game "$BINARY"
    wait_for_title "Velquist Presents:"
    keys Return
    expect_title "Quorvel - Your Name"
    type_until_shown "$name"
    keys Return
    expect_title "Quorvel - Subjects"
    choose_addition_to_five 260 28
    close_box "Information"
    wait_box_closed "Information"
    xdotool windowfocus --sync "$WINDOW"
    xdotool type --delay 30 -- "$right"
    keys Return
    expect_title "Quorvel - Question #2"
    xdotool type --delay 30 -- "$wrong"
    keys Return
    expect_title "Quorvel - Question #3"
    keys Escape
    expect_title "Quorvel - Results"
    # 1 right of 2 is 50 %: the grade F message.
    local message="Try again, $name. I know you can do better!"
    poll_until 5 reads_line "$message" || fail "$label: the results screen does not read '$message': $(a11y_names | tr '\n' '|')"
    screenshot "unicode-name-$label.png"

    click_at 67 116          # Print
    local pdf
    pdf=$(wait_for_pdf) || exit 1
    cp "$pdf" "$ARTEFACTS/unicode-name-$label.pdf"
    local page2
    # The PDF's text may hold a letter and its accent as one character: compare composed.
    page2=$(pdftotext -f 2 -l 2 -raw "$pdf" - | composed)
    for text in "Quorvel Results for $name!" "$message"; do
        text=$(composed <<<"$text")
        [[ "$page2" == *"$text"* ]] || fail "$label: '$text' missing from the printed report: $page2"
    done
    wait_for_results "$GAME_DIR/tolvek.dat" 2
    cmp "$E2E_TMP/expected.dat" "$GAME_DIR/tolvek.dat" || fail "$label: results file: $(cat -A "$GAME_DIR/tolvek.dat")"
    keys Return              # the closing screen's OK
    expect_exit_code 0
    rm -f "$GAME_DIR/tolvek.dat"
}

mkdir -p "$ARTEFACTS"
play "Анна" cyrillic
play "王小明" chinese
play $'Jose\xcc\x81' combining-accent
echo PASS
