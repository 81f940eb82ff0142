#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures, side by side under Xvfb, the time from launch to the first mapped window and
# the peak resident memory of the game and of a minimal Qt Widgets window with one label in
# the default face (and, for scale, of the bare window without it, and of one with four
# lines in the four faces of the title screen).
# Usage: bench/startup.sh [runs]   (after a build with the default preset; default 7 runs)
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
RUNS=${1:-7}
GAME="$ROOT/build/default/src/app/quorvel"
MINIMAL="$ROOT/build/default/bench/minimal_window"
[[ -x "$GAME" && -x "$MINIMAL" ]] || { echo "build first: scripts/test or cmake --build --preset default" >&2; exit 1; }
# Debian's Python, which has the X library (python3-xlib).
PYTHON=${PYTHON:-/usr/bin/python3}
"$PYTHON" -c 'import Xlib' 2>/dev/null || { echo "needs $PYTHON with python3-xlib" >&2; exit 1; }

TMP=$(mktemp -d /tmp/quorvel-bench.XXXXXX)
export XDG_RUNTIME_DIR="$TMP/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
mkfifo "$TMP/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$TMP/display" >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$TMP"' EXIT
read -r number <"$TMP/display"
export DISPLAY=":$number"
until xdpyinfo >/dev/null 2>&1; do sleep 0.05; done

# One run: prints "milliseconds-to-window peak-kilobytes". The X server tells first_map.py
# when the window is mapped, so no polling loop competes with the program being measured.
measure() {
    local binary=$1 title=$2
    "$PYTHON" "$ROOT/bench/first_map.py" "$title" "$binary" "${@:3}"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# The programs take turns, so that whatever else the machine does weighs on each alike.
game="" minimal="" labelled="" faces=""
measure "$GAME" "Velquist Presents:" >/dev/null # warm the file cache
measure "$MINIMAL" "Minimal Qt window" --label >/dev/null
for _ in $(seq "$RUNS"); do
    game+="$(measure "$GAME" "Velquist Presents:")"$'\n'
    minimal+="$(measure "$MINIMAL" "Minimal Qt window")"$'\n'
    labelled+="$(measure "$MINIMAL" "Minimal Qt window" --label)"$'\n'
    faces+="$(measure "$MINIMAL" "Minimal Qt window" --title-faces)"$'\n'
done
game=${game%$'\n'} minimal=${minimal%$'\n'} labelled=${labelled%$'\n'} faces=${faces%$'\n'}

game_ms=$(cut -d' ' -f1 <<<"$game" | median)
game_kb=$(cut -d' ' -f2 <<<"$game" | median)
min_ms=$(cut -d' ' -f1 <<<"$minimal" | median)
min_kb=$(cut -d' ' -f2 <<<"$minimal" | median)
lab_ms=$(cut -d' ' -f1 <<<"$labelled" | median)
lab_kb=$(cut -d' ' -f2 <<<"$labelled" | median)
faces_ms=$(cut -d' ' -f1 <<<"$faces" | median)
faces_kb=$(cut -d' ' -f2 <<<"$faces" | median)

printf '%-16s %14s %16s\n' "program" "to window (ms)" "peak RSS (KiB)"
printf '%-16s %14s %16s\n' "quorvel" "$game_ms" "$game_kb"
printf '%-16s %14s %16s\n' "minimal window" "$min_ms" "$min_kb"
printf '%-16s %14s %16s\n' "  with a label" "$lab_ms" "$lab_kb"
printf '%-16s %14s %16s\n' "  title's faces" "$faces_ms" "$faces_kb"
awk -v a="$game_ms" -v b="$min_ms" -v c="$game_kb" -v d="$min_kb" \
    'BEGIN {printf "ratio to bare    %14.2f %16.2f   (a window with no text at all)\n", a/b, c/d}'
awk -v a="$game_ms" -v b="$lab_ms" -v c="$game_kb" -v d="$lab_kb" -v runs="$RUNS" \
    'BEGIN {printf "ratio to label   %14.2f %16.2f   (target: at most 1.10 on both; median of %s runs)\n", a/b, c/d, runs}'
# Each round's own ratio, the game against the label window measured just after it: steadier
# where the machine's speed drifts from round to round.
paired=$(paste -d' ' <(cut -d' ' -f1 <<<"$game") <(cut -d' ' -f1 <<<"$labelled") | awk '{printf "%.4f\n", $1/$2}' | median)
printf 'round by round   %14.2f %16s   (median of the rounds'"'"' own time ratios)\n' "$paired" ""
awk -v a="$faces_ms" -v b="$lab_ms" -v c="$faces_kb" -v d="$lab_kb" \
    'BEGIN {printf "faces to label   %14.2f %16.2f   (four lines in the title screen'"'"'s four faces: the floor they set)\n", a/b, c/d}'
