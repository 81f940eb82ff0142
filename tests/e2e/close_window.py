#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Asks a window to close, as its close box or the window manager's close key would:
# a WM_DELETE_WINDOW message. Usage: close_window.py WINDOW_ID   (DISPLAY from the environment)
import sys

from Xlib import X, display
from Xlib.protocol import event

screen_display = display.Display()
window = screen_display.create_resource_object("window", int(sys.argv[1]))
protocols = screen_display.intern_atom("WM_PROTOCOLS")
delete = screen_display.intern_atom("WM_DELETE_WINDOW")
message = event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
screen_display.flush()
