#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game on a real desktop's keyboard: Delete types nothing on the name screen or in an
# answer; with a dead-key layout (US international) a dead acute and "e" compose "é" in
# the name, which reaches the results screen and the printed report; the Help caption is
# drawn dark on its face. With a locale given, the game runs in it: one that does not exist
# (xx_YY.UTF-8) still composes, from the C.UTF-8 compose table.
BINARY=$1
ARTEFACTS=$2
LOCALE=${3:-}
source "$(dirname "$0")/lib.sh"
[[ -n "$LOCALE" ]] && GAME_ENV+=(LANG="$LOCALE" LANGUAGE= LC_ALL= LC_MESSAGES= LC_CTYPE=)
need setxkbmap convert pdftotext
source "$(dirname "$0")/printer.sh"

start_x
start_private_printer
setxkbmap -display "$DISPLAY" -layout us -variant intl || fail "setxkbmap"
hold_clock_still
start_game "$BINARY"
wait_for_title "Velquist Presents:"

# The Help caption: its darkest pixels are near black, not white on a light face.
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
screenshot title-screen.png
darkest=$(convert "$ARTEFACTS/title-screen.png" -crop "61x15+$((X + 203))+$((Y + 109))" -colorspace Gray \
          -format '%[fx:int(255*minima)]' info:)
((darkest < 80)) || fail "the Help caption is not dark (darkest grey $darkest)"

keys Return
expect_title "Quorvel - Your Name"
# Two letters: Delete adds none, so this Enter is refused and the name goes on being typed
# (had it been taken, the report below would not read "José").
keys j o Delete Return
keys s dead_acute e        # composed: "José"
keys Return
expect_title "Quorvel - Subjects"

choose_addition_to_five 260 28   # 30 seconds
close_box "Information"

read -r a b < <(frozen_operands $((10 * 3600)) 5)
right=$((a + b))
xdotool windowfocus --sync "$WINDOW"
xdotool type --delay 30 -- "$right"
keys Delete KP_Delete Return    # judged as typed: no conversion error box
expect_title "Quorvel - Question #2"
xdotool search --onlyvisible --name '^Quorvel 3.1$' >/dev/null 2>&1 && fail "an error box opened"
keys Escape
expect_title "Quorvel - Results"
screenshot results-screen.png

click_at 67 116          # Print
pdf=$(wait_for_pdf) || exit 1
cp "$pdf" "$ARTEFACTS/composed-name-report.pdf"
page2=$(pdftotext -f 2 -l 2 -raw "$pdf" -)
for text in "Quorvel Results for José!" "Correct Answers: 1" "$a + $b = $right"; do
    [[ "$page2" == *"$text"* ]] || fail "'$text' missing from the printed report: $page2"
done
grep -q "^Answer1=$right"$'\r'"\$" "$GAME_DIR/tolvek.dat" || fail "results file: $(cat -A "$GAME_DIR/tolvek.dat")"

keys Return              # the closing screen's OK
expect_exit_code 0
echo PASS
