#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Closing the window (what its close box does) ends the program with exit code 0 from any
# screen, here the name screen and the quiz, and leaves no results file from the run.
BINARY=$1
ARTEFACTS=$2
source "$(dirname "$0")/lib.sh"
CLOSE="$(dirname "$0")/close_window.py"
/usr/bin/python3 -c "import Xlib" 2>/dev/null || skip "not installed: python3-xlib"

start_x
start_game "$BINARY"
wait_for_title "Velquist Presents:"
keys Return
expect_title "Quorvel - Your Name"
"$CLOSE" "$WINDOW"
expect_exit_code 0

start_game "$BINARY"
wait_for_title "Velquist Presents:"
keys Return
xdotool type --delay 30 -- "ann"
keys Return
click_at 182 28          # Addition
click_at 233 116         # OK
click_at 118 28          # Numbers 0 - 5
click_at 233 116         # OK
click_at 260 28          # 30 seconds
click_at 233 116         # OK
close_box "Information"
expect_title "Quorvel - Question #1"
xdotool windowfocus --sync "$WINDOW"
xdotool type --delay 30 -- "1"
keys Return
expect_title "Quorvel - Question #2"
"$CLOSE" "$WINDOW"
expect_exit_code 0
[[ -e "$GAME_DIR/tolvek.dat" ]] && fail "closing the window wrote a results file"
echo PASS
