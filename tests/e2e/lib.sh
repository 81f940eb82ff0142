# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared helpers for the end-to-end tests: a private X server and a game under it.
# Each test sources this file, calls start_x, start_game, and drives the window with xdotool.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

E2E_TMP=$(mktemp -d /tmp/quorvel-e2e.XXXXXX)
export XDG_RUNTIME_DIR="$E2E_TMP/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
# The game's texts in English whatever language the machine speaks; a test of another
# language sets its own locale for the game.
export LANGUAGE= LC_MESSAGES=C
[[ "${LC_ALL:-}" == "" || "${LC_ALL:-}" == C* ]] || export LC_ALL=C.UTF-8
# What the tests type and read is UTF-8 (xdotool converts what it types with the locale's
# character set), also where the environment names no locale at all.
[[ "$(locale charmap 2>/dev/null)" == UTF-8 ]] || export LC_ALL=C.UTF-8
XVFB_PID=
GAME_PID=
GAME_ENV=()   # extra environment of the game, NAME=value words

# Every process the test started goes with it: the game, the X server, and any other
# background job (a recorder, a compositor, a screen reader), also when the
# test is stopped at its time limit (SIGTERM, see tests/CMakeLists.txt).
e2e_cleanup() {
    [[ -n "$GAME_PID" ]] && kill "$GAME_PID" 2>/dev/null || true
    [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
    if declare -F printer_cleanup >/dev/null; then printer_cleanup; fi
    local job
    for job in $(jobs -p); do kill "$job" 2>/dev/null || true; done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# ctest's skip code: an outside program the test needs is missing. The test never fails
# for that; it says what is missing.
skip() {
    echo "SKIP: $*"
    exit 77
}

# Skips the test unless every program named is installed (a name or a full path).
need() {
    local missing=() program
    for program in "$@"; do
        command -v "$program" >/dev/null 2>&1 || missing+=("$program")
    done
    ((${#missing[@]} == 0)) || skip "not installed: ${missing[*]}"
}

# The game writes the results file a key at a time: it is whole once the check mark of
# the last question is in it.
results_written() { # FILE LAST-QUESTION
    [[ -f "$1" ]] && grep -qa "^Check$2=" "$1"
}
wait_for_results() { # FILE LAST-QUESTION
    wait_until 10 "the results file $1 up to Check$2" results_written "$1" "$2"
}

fail() {
    echo "FAIL: $*" >&2
    if [[ -s "$E2E_TMP/game.log" ]]; then
        echo "--- the game's output:" >&2
        tail -n 60 "$E2E_TMP/game.log" >&2
    fi
    exit 1
}

# Starts Xvfb on a display that nobody holds: the server picks it and tells us.
start_x() {
    need Xvfb xdpyinfo xdotool
    local fifo="$E2E_TMP/display"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    local number
    read -r -t 20 number <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=":$number"
    wait_until 10 "Xvfb on $DISPLAY to answer" xdpyinfo_quiet
}
xdpyinfo_quiet() { xdpyinfo >/dev/null 2>&1; }

# Copies the game, the program and its printer module, into a folder of its own (its results
# file goes beside it) and starts it.
start_game() {
    local binary=$1
    GAME_DIR="$E2E_TMP/game"
    mkdir -p "$GAME_DIR"
    cp "$binary" "$GAME_DIR/quorvel"
    cp "$(dirname "$binary")/quorvel-printer.so" "$GAME_DIR/"
    (cd "$E2E_TMP" && exec env "${GAME_ENV[@]}" "$GAME_DIR/quorvel" >"$E2E_TMP/game.log" 2>&1) &
    GAME_PID=$!
}

# The game's shown window whose title is exactly this text (titles compared as UTF-8
# strings: xdotool's own name search cannot match letters beyond ASCII).
# A window's title as it looks: without the invisible marks that keep a text's direction.
window_name() {
    xdotool getwindowname "$1" 2>/dev/null | LC_ALL=C sed -e 's/\xe2\x80[\x8e\x8f\xaa-\xae]//g' \
        -e 's/\xe2\x81[\xa6-\xa9]//g' -e 's/\xd8\x9c//g' || true
}

window_titled() {
    local title=$1 id
    for id in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
        if [[ "$(window_name "$id")" == "$title" ]]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Waits (at most 20 s) for the game window with exactly this title; sets WINDOW.
wait_for_title() {
    wait_until 20 "a window titled '$1'" game_window_titled "$1"
}
game_window_titled() {
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting for '$1'"
    WINDOW=$(window_titled "$1") || return 1
}

# Waits (at most 5 s) until the game window's title becomes the given text.
expect_title() {
    poll_until 5 title_is "$1" || fail "title is '$(window_name "$WINDOW")', expected '$1'"
}
title_is() { [[ "$(window_name "$WINDOW")" == "$1" ]]; }

# The library that holds a program's clock still (libfaketime), wherever the machine's
# architecture keeps it; empty where it is not installed.
faketime_library() {
    dpkg -L libfaketime 2>/dev/null | grep -m 1 '/faketime/libfaketime\.so\.1$' || true
}

# The game's clock standing still at 10:00:00 UTC on 15 December 2026, or the test skips.
hold_clock_still() {
    local library
    library=$(faketime_library)
    [[ -n "$library" ]] || skip "libfaketime is not installed"
    export TZ=UTC
    GAME_ENV+=(LD_PRELOAD="$library" "FAKETIME=2026-12-15 10:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1)
}

# A clock the test sets: the game reads its time of day, in whole seconds, from a file
# (libfaketime), so that the questions can be worked out; set_clock moves it, and
# run_clock_until lets it run with the real time. The test skips without libfaketime.
CLOCK_ENV=()
use_settable_clock() {
    local library
    library=$(faketime_library)
    [[ -n "$library" ]] || skip "libfaketime is not installed"
    CLOCK="$E2E_TMP/clock"
    set_clock "$1"
    chmod 644 "$CLOCK"
    export TZ=UTC
    CLOCK_ENV=(LD_PRELOAD="$library" FAKETIME_TIMESTAMP_FILE="$CLOCK" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 TZ=UTC)
}
set_clock() { # SECONDS of the day, 15 December 2026
    printf '2026-12-15 %02d:%02d:%02d\n' $(($1 / 3600)) $(($1 / 60 % 60)) $(($1 % 60)) >"$CLOCK.new"
    mv "$CLOCK.new" "$CLOCK"
}
run_clock_until() { # FROM-SECONDS COMMAND...: the clock runs from there until the command succeeds
    local from=$1 start=$SECONDS
    shift
    poll_until 30 clock_runs_and "$from" "$start" "$@"
}
clock_runs_and() {
    set_clock $(($1 + SECONDS - $2))
    "${@:3}"
}

keys() {
    xdotool windowfocus --sync "$WINDOW"
    xdotool key --delay 30 "$@"
}

# Waits for the game to end and checks its exit code.
expect_exit_code() {
    local expected=$1 code=0
    wait_until 10 "the game to end" game_ended
    wait "$GAME_PID" || code=$?
    GAME_PID=
    [[ "$code" == "$expected" ]] || fail "exit code $code, expected $expected"
}

game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }

screenshot() {
    need import
    mkdir -p "$ARTEFACTS"
    import -window root "$ARTEFACTS/$1"
}

# Clicks at a point of the game window (client coordinates).
click_at() {
    xdotool mousemove --window "$WINDOW" "$1" "$2" click 1
}

# The setup screens by mouse: addition, numbers 0 - 5, and the time box at the given
# point of the time screen (260 28 is 30 seconds, 132 30 is 5 seconds), each with its OK.
choose_addition_to_five() {
    click_at 182 28          # Addition ( + )
    click_at 233 116         # OK
    expect_title "Quorvel - Number Range"
    click_at 118 28          # Numbers 0 - 5
    click_at 233 116         # OK
    expect_title "Quorvel - Time Limit"
    click_at "$1" "$2"       # the time limit
    click_at 233 116         # OK
    expect_title "Quorvel - Question #1"
}

# Waits for a message box with this caption and closes it with Enter.
close_box() {
    wait_until 5 "a message box '$1'" window_titled "$1" >/dev/null
    xdotool windowfocus --sync "$(window_titled "$1")"
    xdotool key Return
}

# Waits until no window of the game has this caption any more (a message box closed).
wait_box_closed() {
    wait_until 5 "the box '$1' to close" no_window_titled "$1"
}
no_window_titled() {
    ! window_titled "$1" >/dev/null
}

# The two operands the game draws while its clock stands still at a whole UTC second: the
# generator, seeded with the milliseconds since midnight, is stepped (x 134775813 + 1,
# modulo 2^32) and scaled to the range for each of them.
frozen_operands() {
    local seconds=$1 range=$2 seed a b
    seed=$(( seconds * 1000 ))
    seed=$(( (seed * 134775813 + 1) & 0xFFFFFFFF )); a=$(( (seed * range) >> 32 ))
    seed=$(( (seed * 134775813 + 1) & 0xFFFFFFFF )); b=$(( (seed * range) >> 32 ))
    echo "$a $b"
}
