#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# At twice the size (QT_SCALE_FACTOR=2) the window is 948 x 322 and its corner pictures
# are drawn from the pictures made at twice the size, not from the small ones scaled up.
BINARY=$1
ARTEFACTS=$2
RESOURCES=$3
source "$(dirname "$0")/lib.sh"
need convert compare

start_x
GAME_ENV=(QT_SCALE_FACTOR=2)
start_game "$BINARY"
wait_for_title "Velquist Presents:"
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
[[ "${WIDTH}x${HEIGHT}" == 948x322 ]] || fail "the window is ${WIDTH}x${HEIGHT}, not 948x322"
# The left picture shows its left 105 columns: 210 at twice the size.
convert "$RESOURCES/corner@2x.png" -crop 210x110+0+0 +repage "$E2E_TMP/sharp.png"
convert "$RESOURCES/corner.png" -filter point -resize 200% -crop 210x110+0+0 +repage "$E2E_TMP/blocky.png"
differs() { { compare -metric AE -fuzz 6% "$1" "$2" null: 2>&1 || true; } | cut -d' ' -f1; }
# The window maps before its first paint: look again until the picture is there.
sharp=
shows_sharp_picture() {
    screenshot scale-2.png
    convert "$ARTEFACTS/scale-2.png" -crop "210x110+$X+$Y" +repage "$E2E_TMP/shown.png"
    sharp=$(differs "$E2E_TMP/shown.png" "$E2E_TMP/sharp.png")
    ((sharp < 50))
}
poll_until 10 shows_sharp_picture || true
blocky=$(differs "$E2E_TMP/shown.png" "$E2E_TMP/blocky.png")
echo "pixels unlike the 2x picture: $sharp; unlike the 1x picture scaled up: $blocky"
((sharp < 50)) || fail "the picture is not the 2x one ($sharp pixels differ)"
((blocky > 1000)) || fail "the picture looks like the 1x one scaled up"

keys Escape
expect_exit_code 0
echo PASS
