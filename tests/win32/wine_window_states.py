#!/usr/bin/env python3
"""The one thing a window manager does that Wine waits for, in a test's Xvfb.

Wine hands its top-level windows to the window manager and, before it
takes one off the screen or puts it back, waits until the manager has said
(in the window's WM_STATE) that it took the last change; with none to say
it, every window closed costs two seconds. This sets WM_STATE as the
manager would, NormalState on a map and none on an unmap, and does nothing
else: no frame, no placement, no focus, so the screen stays as Wine draws
it alone.

    wine_window_states.py    (with DISPLAY set)

It prints "ready" once it hears every map and unmap, and runs until the X
server goes.
"""

import ctypes
import sys

x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                              ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x.XDeleteProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
UNMAP_NOTIFY, MAP_NOTIFY = 18, 19
PROP_MODE_REPLACE = 0
NORMAL_STATE = 1

# A window can go between its event and the answer to it; the error that
# follows is no fault here, where Xlib's default would end the process.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
ignore_errors = ERROR_HANDLER(lambda display, error: 0)
x.XSetErrorHandler(ignore_errors)

display = x.XOpenDisplay(None)
if not display:
    sys.exit("wine_window_states.py: cannot open the display")
root = x.XDefaultRootWindow(display)
wm_state = x.XInternAtom(display, b"WM_STATE", 0)
x.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
x.XSync(display, 0)
print("ready", flush=True)

# XMapEvent and XUnmapEvent on x86-64, in longs: type, serial, send_event,
# display, event, window, then override_redirect or from_configure.
event = (ctypes.c_long * 24)()
state = (ctypes.c_long * 2)(NORMAL_STATE, 0)  # the state and no icon window
while True:
    x.XNextEvent(display, event)
    kind, window = event[0] & 0xFFFFFFFF, ctypes.c_ulong(event[5]).value
    if kind == MAP_NOTIFY and not event[6] & 0xFFFFFFFF:  # override-redirect windows are no manager's
        x.XChangeProperty(display, window, wm_state, wm_state, 32, PROP_MODE_REPLACE, state, 2)
    elif kind == UNMAP_NOTIFY:
        x.XDeleteProperty(display, window, wm_state)
    x.XFlush(display)
