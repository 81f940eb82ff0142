#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The two commands refuse what they do not know, with their usage and exit code 2, before
# they install or build anything; their help is their usage.
#   flags.sh SOURCE-FOLDER
set -uo pipefail
ROOT=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
refused() {
    local command=$1 out code
    shift
    out=$("$ROOT/scripts/$command" "$@" 2>&1)
    code=$?
    [[ $code == 2 ]] || fail "scripts/$command $* exited $code, not 2: $out"
    [[ "$out" == *"scripts/$command"* && "$out" == *"--no-install"* ]] || fail "scripts/$command $* gave no usage: $out"
}
refused run --web --bogus
refused run --bogus
refused run --web 80x
refused run --web 8000 8001
refused run 8000
refused run --web -- -reverse
refused test --bogus
for command in run test; do
    out=$("$ROOT/scripts/$command" --help 2>&1) || fail "scripts/$command --help failed"
    [[ "$out" == *"--no-install"* ]] || fail "scripts/$command --help gave no usage"
done
echo PASS
