#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Without any font face the font configuration reaches, every text shows as boxes: the game
# says so on the standard error, names the packages that give faces, and plays on. With the
# machine's faces it says nothing of the kind.
BINARY=$1
ARTEFACTS=$2
source "$(dirname "$0")/lib.sh"
MESSAGE="no installed font face draws the game's texts"

start_x
start_game "$BINARY"
wait_for_title "Velquist Presents:"
keys Escape
expect_exit_code 0
grep -q "$MESSAGE" "$E2E_TMP/game.log" && fail "the message came though the machine has faces"

# A font configuration of its own that names no font folder.
mkdir -p "$E2E_TMP/fonts"
cat >"$E2E_TMP/fonts/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$E2E_TMP/fonts/cache</cachedir></fontconfig>
CONF
GAME_ENV+=(FONTCONFIG_FILE="$E2E_TMP/fonts/fonts.conf")
start_game "$BINARY"
wait_for_title "Velquist Presents:"
said() { grep -q "$MESSAGE" "$E2E_TMP/game.log"; }
poll_until 10 said || fail "no word of the missing faces: $(cat "$E2E_TMP/game.log")"
grep -q 'fonts-freefont-ttf' "$E2E_TMP/game.log" || fail "the message names no package"
keys Return
expect_title "Quorvel - Your Name"
echo "PASS"
