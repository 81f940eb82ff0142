# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A private session bus with its own accessibility bus, for the tests that read the game
# the way assistive tools do. Source after lib.sh; start_a11y_bus skips the test (exit 77)
# where the buses cannot run. The EXIT trap of lib.sh stops them.

A11Y_DIR=
A11Y_LAUNCHER_PID=
A11Y_BUS_PID=

a11y_skip() { echo "SKIP: $*"; exit 77; }

a11y_bus_answers() {
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

start_a11y_bus() {
    [[ -x /usr/libexec/at-spi-bus-launcher ]] || a11y_skip "not installed: at-spi2-core (no AT-SPI bus launcher)"
    command -v dbus-daemon >/dev/null || a11y_skip "not installed: dbus-daemon"
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || a11y_skip "not installed: python3-pyatspi"
    A11Y_DIR="$E2E_TMP/a11y"
    mkdir -m 700 -p "$A11Y_DIR"
    dbus-daemon --session --address="unix:path=$A11Y_DIR/bus.sock" --print-address=4 --print-pid=5 --fork \
        4>"$A11Y_DIR/bus.addr" 5>"$A11Y_DIR/bus.pid" || a11y_skip "no session bus"
    A11Y_BUS_PID=$(cat "$A11Y_DIR/bus.pid")
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$A11Y_DIR/bus.addr")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$A11Y_DIR/launcher.log" 2>&1 &
    A11Y_LAUNCHER_PID=$!
    poll_until 5 a11y_bus_answers || true
    dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true || a11y_skip "the accessibility bus did not start"
}

stop_a11y_bus() {
    [[ -n "$A11Y_LAUNCHER_PID" ]] && kill "$A11Y_LAUNCHER_PID" 2>/dev/null || true
    [[ -n "$A11Y_BUS_PID" ]] && kill "$A11Y_BUS_PID" 2>/dev/null || true
    A11Y_LAUNCHER_PID=
    A11Y_BUS_PID=
}

# Every accessible name the game shows now, one a line (message boxes included).
a11y_names() { PYTHONIOENCODING=utf-8 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/a11y_tree.py" names; }

# Types a text into the game's window key by key and waits until a label reads it (its
# trailing blanks aside). xdotool types a character that no key of the keyboard has by
# remapping a key, which now and then loses it: then the entry is emptied and the text typed
# once more, slower.
type_until_shown() {
    local text=$1
    xdotool windowfocus --sync "$WINDOW"
    xdotool type --delay 40 -- "$text"
    poll_until 3 label_reads "$text" && return 0
    echo "typing '$text' lost a key: typed again" >&2
    keys BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace \
        BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
    xdotool type --delay 80 -- "$text"
    poll_until 3 label_reads "$text" || fail "'$text' does not show: $(a11y_names | tr '\n' '|')"
}
label_reads() { a11y_names | sed 's/ *$//' | grep -qxF -- "$1"; }

# An X server, the private printer (printer.sh) and the accessibility bus: a desktop where
# the game is read as assistive tools read it, and what it prints can be looked at.
start_readable_desktop() {
    trap 'stop_a11y_bus; e2e_cleanup' EXIT
    start_a11y_bus
    start_x
    start_private_printer
    GAME_ENV+=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
}
