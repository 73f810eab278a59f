#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Paints the desktop of the display's default screen (DISPLAY=:N.S picks the screen) as a
wallpaper setter does: a pixmap that becomes the root window's background and is named in
_XROOTPMAP_ID and ESETROOT_PMAP_ID, where compositing managers look for it, and that outlives
this program. Each argument paints over the ones before:
    fill  '#RRGGBB'                     the whole screen
    rect  X Y W H '#RRGGBB'             a rectangle
    checker X Y W H '#RRGGBB' '#RRGGBB'  single pixels, the first color where x + y is even
    row   X Y W H '#RRGGBB'...          columns of W pixels side by side, one per color
"""
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
for name in ("XDefaultDepth", "XDisplayWidth", "XDisplayHeight"):
    getattr(x11, name).argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XRootWindow.restype = ctypes.c_ulong
x11.XRootWindow.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCreatePixmap.restype = ctypes.c_ulong
x11.XCreatePixmap.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_uint,
                              ctypes.c_uint]
x11.XCreateGC.restype = ctypes.c_void_p
x11.XCreateGC.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_void_p]
x11.XSetForeground.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_ulong]
x11.XFillRectangle.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p, ctypes.c_int,
                               ctypes.c_int, ctypes.c_uint, ctypes.c_uint]
x11.XDrawPoint.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p, ctypes.c_int,
                           ctypes.c_int]
x11.XSetWindowBackgroundPixmap.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
x11.XClearWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XSetCloseDownMode.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
screen = x11.XDefaultScreen(display)
root = x11.XRootWindow(display, screen)
width, height = x11.XDisplayWidth(display, screen), x11.XDisplayHeight(display, screen)
if x11.XDefaultDepth(display, screen) != 24:
    sys.exit("only 24-bit screens are painted")
pixmap = x11.XCreatePixmap(display, root, width, height, 24)
gc = x11.XCreateGC(display, pixmap, 0, None)


def color(text):
    return int(text.lstrip("#"), 16)  # 24-bit TrueColor: the pixel is 0xRRGGBB


def fill(x, y, w, h, pixel):
    x11.XSetForeground(display, gc, pixel)
    x11.XFillRectangle(display, pixmap, gc, x, y, w, h)


args = sys.argv[1:]
while args:
    kind = args.pop(0)
    if kind == "fill":
        fill(0, 0, width, height, color(args.pop(0)))
    elif kind == "rect":
        x, y, w, h = (int(args.pop(0)) for _ in range(4))
        fill(x, y, w, h, color(args.pop(0)))
    elif kind == "checker":
        x, y, w, h = (int(args.pop(0)) for _ in range(4))
        even, odd = color(args.pop(0)), color(args.pop(0))
        fill(x, y, w, h, odd)
        x11.XSetForeground(display, gc, even)
        for py in range(y, y + h):
            for px in range(x + (x + py) % 2, x + w, 2):
                x11.XDrawPoint(display, pixmap, gc, px, py)
    elif kind == "row":
        x, y, w, h = (int(args.pop(0)) for _ in range(4))
        while args and args[0].startswith("#"):
            fill(x, y, w, h, color(args.pop(0)))
            x += w
    else:
        sys.exit(f"unknown paint: {kind}")

x11.XSetWindowBackgroundPixmap(display, root, pixmap)
x11.XClearWindow(display, root)
PIXMAP, PROP_MODE_REPLACE, RETAIN_PERMANENT = 20, 0, 1
value = ctypes.c_ulong(pixmap)
for name in (b"_XROOTPMAP_ID", b"ESETROOT_PMAP_ID"):
    x11.XChangeProperty(display, root, x11.XInternAtom(display, name, 0), PIXMAP, 32,
                        PROP_MODE_REPLACE, ctypes.byref(value), 1)
# The pixmap must outlive this connection, or the desktop goes blank under a compositor.
x11.XSetCloseDownMode(display, RETAIN_PERMANENT)
x11.XCloseDisplay(display)
