#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The status line in a real X server: the pointer on Start shows Start's hint, on Exit
# Exit's, on the background the window's own; the clock on the right runs. Checked on
# screenshots of the status line's message and clock panels.
BINARY=$1
ARTEFACTS=$2
source "$(dirname "$0")/lib.sh"
need import compare convert

start_x
start_game "$BINARY"
wait_for_title "Velquist Presents:"
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"   # X, Y of the window on the screen

# A crop of the window's own pixels: crop NAME LEFT TOP WIDTH HEIGHT
crop() {
    import -window root -crop "$4x$5+$((X + $2))+$((Y + $3))" +repage "$E2E_TMP/$1.png"
}
differs() { # differs A B: the two crops are not the same picture
    local pixels
    pixels=$(compare -metric AE "$E2E_TMP/$1.png" "$E2E_TMP/$2.png" null: 2>&1 || true)
    [[ "${pixels%% *}" != 0 ]]
}
lime_pixels() {
    convert "$E2E_TMP/$1.png" -fuzz 25% -fill black +opaque 'rgb(0,255,0)' -fill white -opaque 'rgb(0,255,0)' \
        -format '%[fx:round(mean*w*h)]' info:
}
# Points at a spot and waits until the message panel shows something new.
point_and_capture() {
    local name=$1 x=$2 y=$3 previous=$4
    xdotool mousemove --window "$WINDOW" "$x" "$y"
    poll_until 5 panel_changed "$name" "$previous" || fail "the status line did not change when the pointer moved to $x,$y"
}
panel_changed() {
    crop "$1" 4 140 250 17
    [[ -z "$2" ]] || differs "$1" "$2"
}

point_and_capture background 237 70 ""
[[ $(lime_pixels background) -gt 20 ]] || fail "no hint text over the background"
point_and_capture start 67 116 background
point_and_capture quit 401 116 start
[[ $(lime_pixels start) -gt 20 ]] || fail "no hint text over Start"
# "Click here to START" and "Click here to EXIT" begin alike.
convert "$E2E_TMP/start.png" -crop 55x17+0+0 +repage "$E2E_TMP/start-left.png"
convert "$E2E_TMP/quit.png" -crop 55x17+0+0 +repage "$E2E_TMP/quit-left.png"
differs start-left quit-left && fail "the hints over Start and Exit do not begin alike"
xdotool mousemove --window "$WINDOW" 67 116
mkdir -p "$ARTEFACTS"
panel_shows() { crop "$1" 4 140 250 17; ! differs "$1" "$2"; }
poll_until 5 panel_shows back-on-start start || true
import -window root -crop "474x161+$X+$Y" +repage "$ARTEFACTS/status-line-on-start.png"
differs back-on-start start && fail "the hint over Start is not the same the second time"

# The clock panel runs: its picture changes within a few seconds.
crop clock1 380 140 90 17
[[ $(lime_pixels clock1) -gt 20 ]] || fail "no time of day on the status line"
clock_moved() { crop clock2 380 140 90 17; differs clock1 clock2; }
poll_until 5 clock_moved || fail "the clock did not move in 5 s"

keys Escape
expect_exit_code 0
echo PASS
