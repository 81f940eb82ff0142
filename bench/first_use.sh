#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The first use of the question screen and of the printer, each in a fresh process (see
# first_use.cpp), with the report sent to the default printer of a private print scheduler
# where CUPS is installed, and to no printer otherwise. Prints the medians.
# Usage: bench/first_use.sh [runs]   (after a build with the default preset; default 15 runs)
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
RUNS=${1:-15}
PROBE=${QUORVEL_FIRST_USE:-"$ROOT/build/default/src/app/first_use"}
[[ -x "$PROBE" ]] || { echo "build first: cmake --build --preset default" >&2; exit 1; }

TMP=$(mktemp -d /tmp/quorvel-first-use.XXXXXX)
export XDG_RUNTIME_DIR="$TMP/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printer="none"
if command -v cupsd >/dev/null && command -v lpadmin >/dev/null; then
    source "$ROOT/tests/e2e/printer.sh"
    trap 'printer_cleanup; rm -rf "$TMP"' EXIT
    start_private_printer
    printer="a private queue"
else
    trap 'rm -rf "$TMP"' EXIT
fi

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
"$PROBE" "$TMP" >/dev/null # warm the file cache
runs=""
for _ in $(seq "$RUNS"); do
    rm -f "$TMP/tolvek.dat"
    runs+="$("$PROBE" "$TMP")"$'\n'
done
runs=${runs%$'\n'}
printf 'time screen OK to the first question painted: %s ms\n' "$(cut -d' ' -f1 <<<"$runs" | median)"
printf 'Print to the report handed to %s:   %s ms   (median of %s runs)\n' "$printer" "$(cut -d' ' -f2 <<<"$runs" | median)" "$RUNS"
