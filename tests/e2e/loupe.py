#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Reads the loupe that picking shows as the X pointer's image (XFixes), as a user sees it.
    loupe.py cell SCALE DX DY   the color of the cell DX, DY from the middle one, as #RRGGBB
    loupe.py side SCALE         where the magnified square is: "right below", "left above" ...
Both fail (status 1) while the pointer is no loupe. SCALE is the device pixels per logical
pixel of the screen the pointer is on; the square's cells are 9 logical pixels wide behind a
1-pixel border, 24 logical pixels from the pointer."""
import ctypes
import math
import sys


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XFree.argtypes = [ctypes.c_void_p]
xfixes = ctypes.CDLL("libXfixes.so.3")
xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
found = xfixes.XFixesGetCursorImage(display)
if not found:
    sys.exit("no pointer image")
image = found.contents
command, scale = sys.argv[1], float(sys.argv[2])
device = lambda logical: math.ceil(logical * scale)
width, height = device(9 * 11 + 2), device(9 * 11 + 2 + 18)
if image.width < width or image.height < height:
    sys.exit(f"the pointer is no loupe: {image.width}x{image.height}")
left = image.xhot >= width
above = image.yhot >= height
square_x = 0 if left else image.xhot + device(24)
square_y = 0 if above else image.yhot + device(24)
if command == "side":
    print(("left" if left else "right") + " " + ("above" if above else "below"))
elif command == "cell":
    dx, dy = int(sys.argv[3]), int(sys.argv[4])
    x = square_x + int((1 + (5 + dx) * 9 + 4.5) * scale)
    y = square_y + int((1 + (5 + dy) * 9 + 4.5) * scale)
    pixel = image.pixels[y * image.width + x] & 0xFFFFFFFF
    print(f"#{pixel & 0xFFFFFF:06X}" if pixel >> 24 == 0xFF else f"transparent #{pixel:08X}")
else:
    sys.exit(f"unknown command: {command}")
x11.XFree(found)
