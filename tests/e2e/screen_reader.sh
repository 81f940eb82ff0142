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
ORCA_WRAPPER=
# Orca, found in the session that script opened for the command it runs.
orca_pid() {
    local session
    session=$(pgrep -P "$ORCA_WRAPPER" | head -n 1)
    [[ -n "$session" ]] && pgrep -s "$session" -x orca || true
}
# Gives a process a second to end, then kills it.
process_gone() { ! kill -0 "$1" 2>/dev/null; }
kill_after_a_second() {
    poll_until 1 process_gone "$1" || kill -9 "$1" 2>/dev/null || true
}
stop_orca() {
    [[ -n "$ORCA_WRAPPER" ]] || return 0
    local pid
    pid=$(orca_pid)
    if [[ -n "$pid" ]]; then
        kill "$pid" 2>/dev/null || true
        kill_after_a_second "$pid"        # Orca may ignore SIGTERM while idle
    fi
    kill_after_a_second "$ORCA_WRAPPER"   # script ends with Orca; it is never waited for
    wait "$ORCA_WRAPPER" 2>/dev/null || true
    ORCA_WRAPPER=
}
a11y_cleanup() {
    stop_orca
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
# Orca writes that log through a terminal of its own (script), so that each line arrives as
# it is said and the test can wait for it. script runs the command in whatever shell SHELL
# names (sh where nothing is set, as under CI, and sh keeps itself between script and Orca):
# exec puts Orca in the shell's place.
command -v script >/dev/null || a11y_skip "script (util-linux) is not installed"
SPEECHD_CMD=/nonexistent SPEECHD_ADDRESS="unix_socket:$S/no-speechd.sock" HOME="$S/home" GSETTINGS_BACKEND=memory \
    script -q -f -e -c "exec orca -u '$S/prefs' -d braille --debug --debug-file /dev/tty" "$S/orca.log" \
    </dev/null >"$S/orca.out" 2>&1 &
ORCA_WRAPPER=$!

SAID_FROM=0
orca_said() {
    local line
    line=$({ grep -a -n -F "SPEECH OUTPUT: '$1" "$S/orca.log" 2>/dev/null || true; } \
           | awk -F: -v from="$SAID_FROM" '$1 > from {print $1; exit}')
    kill -0 "$ORCA_WRAPPER" 2>/dev/null || a11y_skip "Orca ended: $(tail -n 5 "$S/orca.out")"
    [[ -n "$line" ]] || return 1
    SAID_FROM=$line
}
# Waits (at most the given seconds, 10 by default) until Orca has said a line holding the
# text, after what it said before; the next wait looks after that line.
wait_said() {
    local text=$1 seconds=${2:-10}
    poll_until "$seconds" orca_said "$text" && return 0
    fail "Orca did not say '$text'; it said: $(grep -a 'SPEECH OUTPUT' "$S/orca.log" | tail -n 5)"
}
wait_said "Screen reader on." 30

# The question on the screen, read from the accessible tree as a screen reader reads it.
question() {
    poll_until 5 /usr/bin/python3 "$HERE/a11y_tree.py" question
}

keys Return
expect_title "Quorvel - Your Name"
wait_said "notification Quorvel - Your Name"
keys a; wait_said "notification A."
keys n; wait_said "notification An."
keys n; wait_said "notification Ann."
keys Return
expect_title "Quorvel - Subjects"
wait_said "notification Quorvel - Subjects"
click_at 182 28; click_at 233 116                  # Addition, OK
expect_title "Quorvel - Number Range"
wait_said "notification Quorvel - Number Range"
click_at 118 28; click_at 233 116                  # Numbers 0 - 5, OK
expect_title "Quorvel - Time Limit"
wait_said "notification Quorvel - Time Limit"
click_at 132 30; click_at 233 116                  # 5 seconds, OK
expect_title "Quorvel - Question #1"
wait_said "Click OKAY when you are ready to begin!"
close_box "Information"
wait_box_closed "Information"
xdotool windowfocus --sync "$WINDOW"

q1=$(question) || fail "no question in the accessible tree"
wait_said "notification $q1"
read -r a _ b _ <<<"$q1"
right=$((a + b))
keys $(sed 's/./& /g' <<<"$right") Return
expect_title "Quorvel - Question #2"
wait_said "notification Correct: 1"
q2=$(question)
keys 9 9 Return                                     # wrong
expect_title "Quorvel - Question #3"
wait_said "notification Wrong: 1"
q3=$(question)
wait_said "notification Wrong: 2" 15                # the third question times out
expect_title "Quorvel - Question #4"
q4=$(question)
keys Escape
expect_title "Quorvel - Results"
wait_said "notification Quorvel - Results"
keys Return                                         # closing screen
wait_said "notification Thanks for playing Quorvel!"

stop_orca
mkdir -p "$ARTEFACTS"
grep -a 'SPEECH OUTPUT' "$S/orca.log" | tr -d '\r' | sed "s/^.*SPEECH OUTPUT: //" >"$ARTEFACTS/orca-speech.txt" || true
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
