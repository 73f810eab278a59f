#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Holds the X pointer, the keyboard or both (the argument; the pointer without one), as a
screenshot tool, a drag in progress or a screen locker does, until its standard input closes.
Prints "grabbed" once it holds them."""
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint,
                             ctypes.c_int, ctypes.c_int, ctypes.c_ulong, ctypes.c_ulong,
                             ctypes.c_ulong]
x11.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_int, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

what = sys.argv[1] if len(sys.argv) > 1 else "pointer"
if what not in ("pointer", "keyboard", "both"):
    sys.exit(f"grab what? {what}")
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
root = x11.XDefaultRootWindow(display)
GRAB_MODE_ASYNC, GRAB_SUCCESS, BUTTON_PRESS_MASK = 1, 0, 1 << 2
if what in ("pointer", "both"):
    status = x11.XGrabPointer(display, root, 0, BUTTON_PRESS_MASK, GRAB_MODE_ASYNC,
                              GRAB_MODE_ASYNC, 0, 0, 0)
    if status != GRAB_SUCCESS:
        sys.exit(f"could not grab the pointer: {status}")
if what in ("keyboard", "both"):
    status = x11.XGrabKeyboard(display, root, 0, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC, 0)
    if status != GRAB_SUCCESS:
        sys.exit(f"could not grab the keyboard: {status}")
x11.XSync(display, 0)
print("grabbed", flush=True)
sys.stdin.read()
