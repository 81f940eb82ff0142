#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""One start-up: starts a program under the X server of $DISPLAY and prints the
milliseconds from its start to the mapping of its window with the given title, and the
program's peak resident memory in KiB half a second later.

The map is seen as it happens, from the X server's own notification: nothing polls, so
nothing competes with the program for the processor while it starts.
Usage: first_map.py TITLE PROGRAM [ARGUMENT...]"""

import select
import subprocess
import sys
import time

from Xlib import X, display


def window_title(connection, window):
    try:
        title = window.get_full_text_property(connection.intern_atom("_NET_WM_NAME"))
        return title if title is not None else window.get_wm_name()
    except Exception:  # the window is gone already
        return None


def main():
    title, command = sys.argv[1], sys.argv[2:]
    connection = display.Display()
    connection.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    connection.sync()
    start = time.monotonic()
    program = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    mapped = None
    deadline = start + 20
    while mapped is None:
        if program.poll() is not None:
            sys.exit(f"{command[0]} ended before its window appeared:\n{program.stderr.read().decode(errors='replace')}")
        if time.monotonic() > deadline:
            program.kill()
            sys.exit(f"no window titled '{title}' from {command[0]} in 20 s")
        while connection.pending_events():
            event = connection.next_event()
            if event.type == X.MapNotify and window_title(connection, event.window) == title:
                mapped = time.monotonic()
                break
        else:
            select.select([connection.fileno()], [], [], 0.1)
    # The first paint and whatever follows it count towards the peak.
    time.sleep(0.5)
    with open(f"/proc/{program.pid}/status") as status:
        peak = next(line.split()[1] for line in status if line.startswith("VmHWM:"))
    program.kill()
    program.wait()
    print(f"{(mapped - start) * 1000:.1f} {peak}")


if __name__ == "__main__":
    main()
