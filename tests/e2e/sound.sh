#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's sounds on a desktop's sound server: a private PulseAudio server (run by an
# ordinary user) with a sink that plays to nothing, whose monitor is recorded as it plays. A
# short game in a real X server: nothing sounds while the player types the name and sets the
# game up; a right answer sounds the right-answer sound, a wrong answer and a time-out the
# wrong-answer sound, and the two sounds are not the same: each is the one of the sound
# theme (bell for a right answer, dialog-warning for a wrong one), told apart by length. Then the server is stopped in
# the middle of the game, and the game goes on silently: no error box, no hang, exit code 0.
BINARY=$1
ARTEFACTS=$2
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/a11y.sh"
need pulseaudio parec setpriv python3
HERE=$(cd "$(dirname "$0")" && pwd)
/usr/bin/python3 -c 'import ctypes.util, sys; sys.exit(0 if ctypes.util.find_library("canberra") else 1)' \
    || skip "not installed: libcanberra0"
compgen -G "/usr/lib/*/libcanberra-*/libcanberra-pulse.so" >/dev/null || skip "not installed: libcanberra-pulse"
THEME=/usr/share/sounds/freedesktop/stereo
[[ -f "$THEME/bell.oga" && -f "$THEME/dialog-warning.oga" ]] || skip "not installed: sound-theme-freedesktop"

# The sound server, as an ordinary user where the test runs as root.
as_user=()
if [[ $(id -u) -eq 0 ]]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chmod 755 "$E2E_TMP"
fi
PA="$E2E_TMP/pulse"
mkdir -p "$PA/home" "$PA/run"
chmod 700 "$PA/run"
printf 'load-module module-null-sink sink_name=out\nset-default-sink out\nload-module module-native-protocol-unix socket=%s/run/native auth-anonymous=1\n' \
    "$PA" >"$PA/default.pa"
[[ $(id -u) -eq 0 ]] && chown -R 65534:65534 "$PA/home" "$PA/run"
PULSE_PID=
RECORDER_PID=
start_sound_server() {
    (exec "${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$PA/home" XDG_RUNTIME_DIR="$PA/run" \
        pulseaudio -n -F "$PA/default.pa" --daemonize=no --exit-idle-time=-1 >"$PA/server.log" 2>&1) &
    PULSE_PID=$!
    poll_until 10 sound_server_up || skip "PulseAudio did not start in 10 s"
}
sound_server_up() {
    [[ -S "$PA/run/native" ]] && return 0
    kill -0 "$PULSE_PID" 2>/dev/null || skip "PulseAudio cannot run here: $(grep -v 'system bus' "$PA/server.log" | tail -n 3)"
    return 1
}
sound_cleanup() {
    [[ -n "$RECORDER_PID" ]] && kill "$RECORDER_PID" 2>/dev/null
    [[ -n "$PULSE_PID" ]] && kill "$PULSE_PID" 2>/dev/null
    stop_a11y_bus
    e2e_cleanup
}
trap sound_cleanup EXIT
start_sound_server
export PULSE_SERVER="unix:$PA/run/native"
LOG="$E2E_TMP/loudness"
/usr/bin/python3 "$HERE/sound_recorder.py" record out.monitor "$LOG" &
RECORDER_PID=$!

now() { date +%s.%N; }
# The sounds heard after a moment: start, end, length, loudness, one a line.
sounds_since() { /usr/bin/python3 "$HERE/sound_recorder.py" sounds "$LOG" "$1"; }
# Waits for a whole sound after the moment (it has ended when 0.5 s passed in silence) and
# prints its length.
sound_after() {
    poll_until 10 whole_sound_after "$1" || fail "waited 10 s for a sound after ${2:-the answer}"
}
whole_sound_after() {
    local heard
    heard=$(sounds_since "$1" | head -n 1)
    [[ -n "$heard" ]] && awk -v end="${heard#* }" -v now="$(now)" 'BEGIN { exit !(now - end > 0.5) }' \
        && [[ "$(sounds_since "$1" | head -n 1)" == "$heard" ]] || return 1
    echo "$heard" | cut -d' ' -f3
}

# The clock runs (a program whose clock stands still plays no sound): each question is read
# from the accessible tree, as a screen reader reads it.
question() {
    wait_until 5 "a question in the accessible tree" tree_question
}
tree_question() { PYTHONIOENCODING=utf-8 /usr/bin/python3 "$HERE/a11y_tree.py" question; }
sum_of() { local a b; read -r a _ b _ <<<"$1"; echo $((a + b)); }

start_a11y_bus
start_x
export TZ=UTC
GAME_ENV=(PULSE_SERVER="$PULSE_SERVER" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
start_game "$BINARY"
wait_for_title "Velquist Presents:"

quiet_from=$(now)
keys Return
expect_title "Quorvel - Your Name"
xdotool type --delay 30 -- "ann"
keys BackSpace n Return
expect_title "Quorvel - Subjects"
choose_addition_to_five 132 52   # 10 seconds: room for a busy machine between answers
close_box "Information"
wait_box_closed "Information"
xdotool windowfocus --sync "$WINDOW"

right_from=$(now)
xdotool type --delay 30 -- "$(sum_of "$(question)")"
keys Return
expect_title "Quorvel - Question #2"
right=$(sound_after "$right_from" "the right answer")
# Nothing sounded before the first answer: typing the name and setting up are silent.
[[ -z "$(sounds_since "$quiet_from" | awk -v until="$right_from" '$1 < until')" ]] \
    || fail "a sound while typing or setting up: $(sounds_since "$quiet_from")"

wrong_from=$(now)
xdotool type --delay 30 -- "$(($(sum_of "$(question)") + 1))"
keys Return
expect_title "Quorvel - Question #3"
wrong=$(sound_after "$wrong_from" "the wrong answer")

timeout_from=$(now)
# 10 seconds to answer: the third question times out.
wait_until 20 "the third question to time out" title_is "Quorvel - Question #4"
timed_out=$(sound_after "$timeout_from" "the time-out")

echo "lengths: right $right s, wrong $wrong s, time-out $timed_out s"
sounds_since "$quiet_from" >"$ARTEFACTS/sounds.txt" 2>/dev/null || true
differ_by_a_fifth() { awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d > 0.2 * (a > b ? a : b)) }'; }
differ_by_a_fifth "$right" "$wrong" || fail "the right and the wrong answers sound the same ($right s, $wrong s)"
differ_by_a_fifth "$wrong" "$timed_out" && fail "the time-out does not sound as a wrong answer ($timed_out s, $wrong s)"
# Which of the two is longer comes from the theme's files, so the two sounds swapped fail.
bell=$(/usr/bin/python3 "$HERE/sound_recorder.py" length "$THEME/bell.oga")
warning=$(/usr/bin/python3 "$HERE/sound_recorder.py" length "$THEME/dialog-warning.oga")
echo "theme: bell $bell s, dialog-warning $warning s"
shorter() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }
shorter "$bell" "$warning" && ! shorter "$right" "$wrong" \
    && fail "the right answer sounds the longer sound ($right s) though the bell is the shorter file"
shorter "$warning" "$bell" && ! shorter "$wrong" "$right" \
    && fail "the wrong answer sounds the longer sound ($wrong s) though the warning is the shorter file"

# The sound server goes away in the middle of the game: the game goes on, silent.
kill "$RECORDER_PID" 2>/dev/null || true
RECORDER_PID=
kill "$PULSE_PID"
wait "$PULSE_PID" 2>/dev/null || true
PULSE_PID=
keys 1 Return
expect_title "Quorvel - Question #5"
keys 2 Return
expect_title "Quorvel - Question #6"
xdotool search --onlyvisible --name '^Quorvel 3.1$' >/dev/null 2>&1 && fail "an error box opened"
keys Escape
expect_title "Quorvel - Results"
keys Return Return       # OK, then the closing screen's OK
expect_exit_code 0
echo PASS
