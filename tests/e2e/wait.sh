# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Waiting in the end-to-end tests: for a deadline on the clock, never for a number of loop
# passes. wait_until needs a fail function (lib.sh has one).

# Microseconds on the wall clock.
now_us() { echo "${EPOCHREALTIME/./}"; }

# Runs the command every 10 ms until it succeeds (true) or SECONDS have passed on the
# clock (false): a deadline, not a count of passes, so a slow command does not stretch it.
poll_until() { # SECONDS COMMAND...
    local deadline=$(( $(now_us) + $1 * 1000000 ))
    shift
    while true; do
        "$@" && return 0
        (( $(now_us) < deadline )) || return 1
        sleep 0.01
    done
}

# As poll_until, and the test fails saying what it waited for when the time is up.
wait_until() { # SECONDS WHAT COMMAND...
    local seconds=$1 what=$2
    shift 2
    poll_until "$seconds" "$@" || fail "waited ${seconds} s for $what"
}
