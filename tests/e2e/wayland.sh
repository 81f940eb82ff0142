#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game on a real Wayland compositor (headless sway, run by an ordinary user) against the
# same game in a real X server. On Wayland the window is a native xdg-shell toplevel, centred,
# floating because its least and greatest sizes are one size, its caption following the
# screens. A whole game by keyboard alone (a name with a dead key, setup, a right and a wrong
# answer, a time-out, results, print, closing) writes byte for byte the results file and
# prints the report the same game writes and prints under X11; the title screen looks the
# same inside the window's client area, and the status line's hint follows a pointer (a
# virtual one: a headless seat has none) as it does under X11.
# Usage: wayland.sh BINARY ARTEFACTS VIRTUAL-POINTER
BINARY=$1
ARTEFACTS=$2
POINTER=${3:-}
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/printer.sh"
need sway swaymsg wtype grim setpriv compare convert pdftotext python3
[[ -n "$POINTER" && -x "$POINTER" ]] || skip "the virtual pointer helper is not built (no wayland-client development files)"
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null || skip "not installed: qt6-wayland"
mkdir -p "$ARTEFACTS"

# The games' clock: a time of day the test sets.
T0=$((10 * 3600))
use_settable_clock "$T0"

# What the game must write: question 1 answered right, 2 wrong, 3 timed out.
read -r a1 b1 < <(frozen_operands "$T0" 5)
read -r a2 b2 < <(frozen_operands $((T0 + 1)) 5)
read -r a3 b3 < <(frozen_operands $((T0 + 2)) 5)
printf '[RESULTS]\r\nQuestion1=%s\r\nAnswer1=%s\r\nCheck1=\r\nQuestion2=%s\r\nAnswer2=%s\r\nCheck2=x\r\nQuestion3=%s\r\nAnswer3=-1\r\nCheck3=x\r\n' \
    "$a1 + $b1" $((a1 + b1)) "$a2 + $b2" $((a2 + b2 + 1)) "$a3 + $b3" >"$E2E_TMP/expected.dat"

# One game by keyboard alone, through the platform's functions: press KEY..., type TEXT,
# caption_is TEXT (waits), and the platform's title and hint pictures.
play() {
    local platform=$1
    set_clock "$T0"
    wait_caption "Velquist Presents:"
    title_picture "$E2E_TMP/$platform-title.png"
    hint_picture "$E2E_TMP/$platform-hint.png"
    press Return
    wait_caption "Quorvel - Your Name"
    type_text jos
    press dead_acute
    type_text e
    press Return
    wait_caption "Quorvel - Subjects"
    press Tab space Return          # Addition
    wait_caption "Quorvel - Number Range"
    press Tab space Return          # Numbers 0 - 5
    wait_caption "Quorvel - Time Limit"
    press Tab space Return          # 5 seconds
    wait_caption "Information"
    press Return
    wait_caption "Quorvel - Question #1"
    set_clock $((T0 + 1))           # the next question is drawn at this time
    type_text $((a1 + b1))
    press Return
    wait_caption "Quorvel - Question #2"
    set_clock $((T0 + 2))
    type_text $((a2 + b2 + 1))
    press Return
    wait_caption "Quorvel - Question #3"
    # The clock runs with the real time until the third question times out.
    run_clock_until $((T0 + 2)) caption_now_is "Quorvel - Question #4" || fail "$platform: no time-out"
    wait_caption "Quorvel - Question #4"
    press Escape
    wait_caption "Quorvel - Results"
    rm -f "$PRINTED_PDF"
    press Tab Tab space             # Print
    local pdf
    pdf=$(wait_for_pdf) || exit 1
    pdftotext -f 2 -l 2 -raw "$pdf" "$E2E_TMP/$platform-report.txt"
    cp "$pdf" "$ARTEFACTS/$platform-report.pdf"
    wait_for_results "$GAME_DIR/tolvek.dat" 3
    cp "$GAME_DIR/tolvek.dat" "$E2E_TMP/$platform.dat"
    press Return                    # the closing screen's OK
    expect_exit_code 0
}

caption_now_is() { [[ "$(caption)" == "$1" ]]; }

start_private_printer

# --- X11 ---
start_x
setxkbmap -display "$DISPLAY" -layout us -variant intl || fail "setxkbmap"
caption() { xdotool getwindowname "$(window_titled_any)" 2>/dev/null || true; }
window_titled_any() { xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | tail -n 1; }
wait_caption() {
    wait_until 10 "an X11 window titled '$1'" game_window_titled "$1"
    xdotool windowfocus --sync "$WINDOW"
}
press() { xdotool key --delay 30 "$@"; }
type_text() { xdotool type --delay 30 -- "$1"; }
title_picture() {
    xdotool mousemove 0 0
    import -window "$WINDOW" "$1"
}
x11_hint_shows() {
    import -window "$WINDOW" -crop 380x17+4+140 +repage "$1"
    [[ "$(compare -metric AE "$1" "$E2E_TMP/x11-no-hint.png" null: 2>&1 || true)" != 0* ]]
}
hint_picture() {
    convert "$E2E_TMP/x11-title.png" -crop 380x17+4+140 +repage "$E2E_TMP/x11-no-hint.png"
    xdotool mousemove --window "$WINDOW" 67 116      # over Start
    poll_until 5 x11_hint_shows "$1" || true
    xdotool mousemove 0 0
}
GAME_ENV=("${CLOCK_ENV[@]}")
start_game "$BINARY"
play x11
kill "$XVFB_PID" 2>/dev/null || true
XVFB_PID=

# --- Wayland: sway runs as an ordinary user, and so do the game and the tools ---
as_user=()
if [[ $(id -u) -eq 0 ]]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chmod 755 "$E2E_TMP"
fi
WL="$E2E_TMP/wayland"
mkdir -p "$WL/run" "$WL/game" "$WL/home"
chmod 700 "$WL/run"
printf 'output HEADLESS-1 resolution 1024x768\n' >"$WL/sway.conf"
cp "$BINARY" "$WL/game/quorvel"
cp "$(dirname "$BINARY")/quorvel-printer.so" "$WL/game/"
cp "$POINTER" "$WL/virtual_pointer"
[[ $(id -u) -eq 0 ]] && chown -R 65534:65534 "$WL"
user_env=(env -i PATH=/usr/bin:/bin HOME="$WL/home" XDG_RUNTIME_DIR="$WL/run" WAYLAND_DISPLAY=wayland-1)
# A sanitizer build's options go with the game.
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [[ -n "${!name:-}" ]] && user_env+=("$name=${!name}")
done
(cd "$WL" && exec "${as_user[@]}" "${user_env[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$WL/sway.conf" >"$WL/sway.log" 2>&1) &
SWAY_PID=$!
KEYBOARD_PID=
POINTER_PID=
wayland_cleanup() {
    [[ -n "$POINTER_PID" ]] && kill "$POINTER_PID" 2>/dev/null
    [[ -n "$KEYBOARD_PID" ]] && kill "$KEYBOARD_PID" 2>/dev/null
    [[ -n "$SWAY_PID" ]] && kill "$SWAY_PID" 2>/dev/null
    e2e_cleanup
}
trap wayland_cleanup EXIT
sway_up() {
    compgen -G "$WL/run/sway-ipc.*.sock" >/dev/null && [[ -S "$WL/run/wayland-1" ]] && return 0
    kill -0 "$SWAY_PID" 2>/dev/null || skip "sway cannot run here: $(tail -n 3 "$WL/sway.log")"
    return 1
}
poll_until 10 sway_up || true
compgen -G "$WL/run/sway-ipc.*.sock" >/dev/null || skip "sway did not start: $(tail -n 3 "$WL/sway.log")"
SWAYSOCK=$(compgen -G "$WL/run/sway-ipc.*.sock")
as() { "${as_user[@]}" "${user_env[@]}" SWAYSOCK="$SWAYSOCK" "$@"; }
# A headless seat has no keyboard: one is kept for the whole game, or the window never gets
# the keyboard focus.
(exec "${as_user[@]}" "${user_env[@]}" wtype -s 600000 -k Shift_L) &
KEYBOARD_PID=$!

# The game's window as sway sees it: name, app_id, shell, floating, rectangles.
window_json() {
    as swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node, floating):
    if node.get("app_id") == "org.quorvel.Quorvel" or (node.get("shell") == "xwayland" and "Quorvel" in (node.get("name") or "")):
        return dict(node, floating=floating)
    for child in node.get("nodes", []):
        found = walk(child, floating)
        if found: return found
    for child in node.get("floating_nodes", []):
        found = walk(child, True)
        if found: return found
    return None
found = walk(json.load(sys.stdin), False)
print(json.dumps(found) if found else "")'
}
field() { python3 -c "import json, sys; node = json.load(sys.stdin); print($1)"; }
caption() { window_json | field 'node["name"]' 2>/dev/null || true; }
# A message box is a window of its own on Wayland: its caption counts as the one showing.
all_captions() {
    as swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == "org.quorvel.Quorvel": print(node.get("name"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []): walk(child)
walk(json.load(sys.stdin))'
}
wayland_hint_shows() { # X Y FILE
    as grim -g "$(($1 + 4)),$(($2 + 140)) 380x17" "$WL/hint.png"
    cp "$WL/hint.png" "$3"
    [[ "$(compare -metric AE "$3" "$E2E_TMP/wayland-no-hint.png" null: 2>&1 || true)" != 0* ]]
}
wait_caption() {
    poll_until 10 wayland_caption_shown "$1" || fail "Wayland: waited 10 s for a window titled '$1' (there are: $(all_captions | tr '\n' '|'))"
}
wayland_caption_shown() {
    kill -0 "$GAME_PID" 2>/dev/null || fail "Wayland: the game ended while waiting for '$1'"
    all_captions | grep -qxF -- "$1"
}
press() { local key; for key in "$@"; do as wtype -k "$key"; done; }
type_text() { as wtype "$1"; }
content_box() { # x,y of the window's client area on the output, and its size
    window_json | field '"%d,%d %dx%d" % (node["rect"]["x"] + node["window_rect"]["x"], node["rect"]["y"] + node["window_rect"]["y"], node["window_rect"]["width"], node["window_rect"]["height"])'
}
title_picture() {
    as grim -g "$(content_box)" "$WL/shot.png"
    cp "$WL/shot.png" "$1"
}
hint_picture() {
    local box x y
    box=$(content_box)
    x=${box%%,*}
    y=${box#*,}
    y=${y%% *}
    (exec "${as_user[@]}" "${user_env[@]}" VIRTUAL_POINTER_STAY=1 "$WL/virtual_pointer" $((x + 67)) $((y + 116)) 1024 768) &
    POINTER_PID=$!
    convert "$E2E_TMP/wayland-title.png" -crop 380x17+4+140 +repage "$E2E_TMP/wayland-no-hint.png"
    poll_until 5 wayland_hint_shows "$x" "$y" "$1" || true
    kill "$POINTER_PID" 2>/dev/null || true
    POINTER_PID=
}

GAME_DIR="$WL/game"
# Under the sanitizers the game draws without the system's GL driver: Qt's Wayland plugin
# would load it through EGL, although the window draws into shared memory, and the driver's
# own allocations, reported once it is unloaded at the end, name no library to suppress.
game_env=()
[[ -n "${ASAN_OPTIONS:-}" ]] && game_env+=(__EGL_VENDOR_LIBRARY_DIRS=/nonexistent)
(cd "$WL/game" && exec "${as_user[@]}" "${user_env[@]}" "${game_env[@]}" QT_QPA_PLATFORM=wayland CUPS_SERVER="$CUPS_SERVER" \
    LANGUAGE= LC_MESSAGES=C "${CLOCK_ENV[@]}" ./quorvel >"$E2E_TMP/game.log" 2>&1) &
GAME_PID=$!
wait_caption "Velquist Presents:"
window=$(window_json)
[[ -n "$window" ]] || fail "sway does not show the game's window"
[[ "$(field 'node["shell"]' <<<"$window")" == xdg_shell ]] || fail "not a native xdg-shell window: $window"
[[ "$(field 'node["floating"]' <<<"$window")" == True ]] || fail "sway does not float the window: $window"
[[ "$(field 'node["window_rect"]["width"], node["window_rect"]["height"]' <<<"$window")" == "474 161" ]] \
    || fail "the client area is not 474 x 161: $window"
centre=$(field 'abs(node["rect"]["x"] + node["rect"]["width"] / 2 - 512) <= 2 and abs(node["rect"]["y"] + node["rect"]["height"] / 2 - 384) <= 2' <<<"$window")
[[ "$centre" == True ]] || fail "the window is not centred: $window"
play wayland

# The same game, the same file and report; the same pictures up to font smoothing.
cmp "$E2E_TMP/expected.dat" "$E2E_TMP/x11.dat" || fail "X11 results file: $(cat -A "$E2E_TMP/x11.dat")"
cmp "$E2E_TMP/x11.dat" "$E2E_TMP/wayland.dat" || fail "Wayland results file: $(cat -A "$E2E_TMP/wayland.dat")"
grep -q "Quorvel Results for José!" "$E2E_TMP/wayland-report.txt" || fail "the dead key did not compose é: $(cat "$E2E_TMP/wayland-report.txt")"
diff "$E2E_TMP/x11-report.txt" "$E2E_TMP/wayland-report.txt" || fail "the reports differ"
for picture in title hint; do
    cp "$E2E_TMP/x11-$picture.png" "$E2E_TMP/wayland-$picture.png" "$ARTEFACTS/" 2>/dev/null || true
    pixels=$(compare -metric AE -fuzz 12% "$E2E_TMP/x11-$picture.png" "$E2E_TMP/wayland-$picture.png" null: 2>&1 || true)
    pixels=${pixels%% *}
    echo "$picture: $pixels pixels differ beyond font smoothing"
    [[ "$pixels" =~ ^[0-9]+$ ]] && ((pixels <= 150)) || fail "the $picture pictures differ: $pixels pixels"
done
echo PASS
