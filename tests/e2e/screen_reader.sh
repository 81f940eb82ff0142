#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A blind player's game with a real screen reader: Orca on a private accessibility bus,
# its speech logged rather than spoken, the game in a real X server driven by real keys
# and clicks through a short game (name, setup, one right and one wrong answer, a time-out,
# results, closing). What Orca would have said is checked, in order, against what the
# player must hear. Skips (exit 77) where Orca cannot run.
BINARY=$1
ARTEFACTS=$2
source "$(dirname "$0")/lib.sh"
HERE=$(cd "$(dirname "$0")" && pwd)

source "$HERE/a11y.sh"
command -v orca >/dev/null || a11y_skip "Orca is not installed"
pgrep -u "$(id -u)" -x orca >/dev/null && a11y_skip "Orca already runs for this user"

start_a11y_bus
S="$A11Y_DIR"
mkdir -m 700 -p "$S/home" "$S/prefs"
ORCA_PID=
a11y_cleanup() {
    [[ -n "$ORCA_PID" ]] && { kill "$ORCA_PID" 2>/dev/null; sleep 1; kill -9 "$ORCA_PID" 2>/dev/null; } || true
    stop_a11y_bus
    e2e_cleanup
}
trap a11y_cleanup EXIT

start_x
export TZ=UTC
GAME_ENV=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb)
start_game "$BINARY"
wait_for_title "Velquist Presents:"

# Speech on, but no speech server to reach: every line Orca says lands in its debug log.
SPEECHD_CMD=/nonexistent SPEECHD_ADDRESS="unix_socket:$S/no-speechd.sock" HOME="$S/home" GSETTINGS_BACKEND=memory \
    orca -u "$S/prefs" -d braille --debug --debug-file "$S/orca.log" >"$S/orca.out" 2>&1 &
ORCA_PID=$!
# Orca's log is written in blocks, so its start cannot be watched there: give it time.
sleep 5
kill -0 "$ORCA_PID" 2>/dev/null || a11y_skip "Orca did not start: $(tail -n 5 "$S/orca.out")"

pause() { sleep 0.6; }
# The question on the screen, read from the accessible tree as a screen reader reads it.
question() {
    local _
    for _ in $(seq 50); do
        /usr/bin/python3 "$HERE/a11y_tree.py" question && return 0
        sleep 0.1
    done
    return 1
}

keys Return; pause
expect_title "Quorvel - Your Name"
keys a; pause; keys n; pause; keys n; pause
keys Return; pause
expect_title "Quorvel - Subjects"
click_at 182 28; click_at 233 116; pause          # Addition, OK
expect_title "Quorvel - Number Range"
click_at 118 28; click_at 233 116; pause          # Numbers 0 - 5, OK
expect_title "Quorvel - Time Limit"
click_at 132 30; click_at 233 116; pause          # 5 seconds, OK
expect_title "Quorvel - Question #1"
close_box "Information"; pause
xdotool windowfocus --sync "$WINDOW"

q1=$(question) || fail "no question in the accessible tree"
read -r a _ b _ <<<"$q1"
right=$((a + b))
keys $(sed 's/./& /g' <<<"$right") Return; pause
expect_title "Quorvel - Question #2"
q2=$(question)
keys 9 9 Return; pause                              # wrong
expect_title "Quorvel - Question #3"
q3=$(question)
sleep 6.5                                           # the third question times out
expect_title "Quorvel - Question #4"
q4=$(question)
keys Escape; pause
expect_title "Quorvel - Results"
keys Return; pause                                  # closing screen
sleep 1

kill "$ORCA_PID" 2>/dev/null; sleep 1; kill -9 "$ORCA_PID" 2>/dev/null || true
ORCA_PID=
mkdir -p "$ARTEFACTS"
grep -a 'SPEECH OUTPUT' "$S/orca.log" | sed "s/^.*SPEECH OUTPUT: //" >"$ARTEFACTS/orca-speech.txt" || true
cp "$S/orca.log" "$ARTEFACTS/orca-debug.log"
[[ -s "$ARTEFACTS/orca-speech.txt" ]] || fail "Orca said nothing"

# What the player must hear, in this order.
expected=(
    "Quorvel - Your Name"
    "A." "An." "Ann."
    "Quorvel - Subjects"
    "Quorvel - Number Range"
    "Quorvel - Time Limit"
    "Quorvel - Question #1"
    "Click OKAY when you are ready to begin!"
    "$q1"
    "$right."
    "Correct: 1, Score: 100%, Grade: A+"
    "Quorvel - Question #2" "$q2"
    "99."
    "Wrong: 1, Score: 50%, Grade: F"
    "Quorvel - Question #3" "$q3"
    "Wrong: 2, Score: 33%"
    "Quorvel - Question #4" "$q4"
    "Quorvel - Results"
    "Try again, Ann. I know you can do better!"
    "Thanks for playing Quorvel!"
)
spoken=$(tr '\n' ' ' <"$ARTEFACTS/orca-speech.txt")
rest=$spoken
for text in "${expected[@]}"; do
    [[ "$rest" == *"$text"* ]] || fail "Orca did not say '$text' where expected; it said: $(cat "$ARTEFACTS/orca-speech.txt")"
    rest=${rest#*"$text"}
done
echo PASS
