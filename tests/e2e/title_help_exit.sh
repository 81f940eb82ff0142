#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real game in a real X server: the title screen appears (a stale results file beside
# the program is gone by then) with its icon at every size, Help and back by real key presses,
# Escape ends it with 0.
BINARY=$1
ARTEFACTS=$2
source "$(dirname "$0")/lib.sh"

start_x
mkdir -p "$E2E_TMP/game"
printf '[RESULTS]\r\n1Question=1 + 1\r\n' >"$E2E_TMP/game/tolvek.dat"
start_game "$BINARY"
wait_for_title "Velquist Presents:"
[[ -e "$GAME_DIR/tolvek.dat" ]] && fail "the stale results file is still there"
screenshot title-screen.png
# The window system is handed the icon at every size the game carries, once the window is up.
icon_sizes() {
    xprop -len 1000000 -id "$WINDOW" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr -dc '0-9x\n' |
        sort -n | paste -sd' '
}
all_icon_sizes() { [[ "$(icon_sizes)" == "16x16 24x24 32x32 48x48 64x64 128x128 256x256" ]]; }
poll_until 5 all_icon_sizes || fail "the window's icon sizes are '$(icon_sizes)'"
# The desktop entry finds the window by its class's name (StartupWMClass).
wm_class=$(xprop -id "$WINDOW" WM_CLASS 2>/dev/null)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../resources/org.quorvel.Quorvel.desktop")
[[ -n "$startup_class" && "$wm_class" == *"= \"$startup_class\","* ]] ||
    fail "the window's class is '$wm_class', the desktop entry expects '$startup_class'"

keys Tab space                     # Start -> Help, then press it
expect_title "Quorvel - Help"
screenshot help-screen.png
keys Return Escape a b c           # nothing on the help screen answers these
expect_title "Quorvel - Help"
kill -0 "$GAME_PID" || fail "the game ended on the help screen"
keys Tab space                     # the help screen's Exit
expect_title "Velquist Presents:"

keys Escape
expect_exit_code 0
echo "PASS"
