#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A test that hangs is stopped at its time limit and still cleans up: a script that starts
# the private print scheduler and then never ends runs under the same time limit as every
# script test (given as this script's arguments, with a limit of a few seconds); once it is
# stopped, its scheduler is gone and so is the scheduler's folder.
set -euo pipefail
((${#@} > 0)) || { echo "SKIP: not installed: timeout (coreutils)"; exit 77; }
source "$(dirname "$0")/wait.sh"
TMP=$(mktemp -d /tmp/quorvel-time-limit.XXXXXX)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The hung test: the private printer's user, with the traps every script test has, which
# writes where its scheduler runs and then waits for ever.
cat >"$TMP/hung.sh" <<HUNG
set -euo pipefail
source "$(dirname "$(readlink -f "$0")")/printer.sh"
trap printer_cleanup EXIT
trap 'exit 143' TERM
start_private_printer
echo "\$PRINTER_ROOT \$CUPSD_PID" >"$TMP/started"
sleep infinity &
wait
HUNG

status=0
"$@" bash "$TMP/hung.sh" || status=$?
[[ -s "$TMP/started" ]] || { [[ $status == 77 ]] && { echo "SKIP: the private printer cannot run here"; exit 77; }; fail "the hung test did not start its scheduler (status $status)"; }
read -r root cupsd <"$TMP/started"
echo "the hung test ended with status $status; its scheduler was $cupsd in $root"
[[ ! -e "$root" ]] || { rm -rf "$root"; fail "the scheduler's folder $root was left behind"; }
# The scheduler may take a moment to go after its signal.
poll_until 5 eval '! kill -0 "$cupsd" 2>/dev/null' || { kill "$cupsd"; fail "the scheduler $cupsd still runs"; }
[[ $status == 124 ]] || fail "the hung test was not stopped at its time limit (status $status, not 124)"
echo "PASS: stopped at its limit, no scheduler and no folder left"
