#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Holds the X pointer grab, as a screenshot tool or a drag in progress does, until its
standard input closes. Prints "grabbed" once it holds it."""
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
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
GRAB_MODE_ASYNC, GRAB_SUCCESS, BUTTON_PRESS_MASK = 1, 0, 1 << 2
status = x11.XGrabPointer(display, x11.XDefaultRootWindow(display), 0, BUTTON_PRESS_MASK,
                          GRAB_MODE_ASYNC, GRAB_MODE_ASYNC, 0, 0, 0)
x11.XSync(display, 0)
if status != GRAB_SUCCESS:
    sys.exit(f"could not grab the pointer: {status}")
print("grabbed", flush=True)
sys.stdin.read()
