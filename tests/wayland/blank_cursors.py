#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Writes an Xcursor theme whose every cursor is one transparent pixel: the headless
compositor paints the cursor into screenshots and portal picks, and must paint nothing.
Usage: blank_cursors.py ICONS_DIR (the theme is ICONS_DIR/blank)."""
import pathlib
import struct
import sys

NAMES = """default left_ptr arrow top_left_arrow crosshair cross tcross text xterm ibeam pointer
hand hand1 hand2 pointing_hand grab grabbing openhand closedhand move fleur all-scroll wait
watch progress left_ptr_watch help question_arrow not-allowed crossed_circle no-drop copy
alias context-menu cell vertical-text col-resize row-resize n-resize s-resize e-resize
w-resize ne-resize nw-resize se-resize sw-resize ew-resize ns-resize nesw-resize nwse-resize
sb_h_double_arrow sb_v_double_arrow left_side right_side top_side bottom_side top_left_corner
top_right_corner bottom_left_corner bottom_right_corner size_hor size_ver size_bdiag
size_fdiag size_all split_h split_v zoom-in zoom-out dnd-none dnd-move dnd-copy dnd-link""".split()

IMAGE = 0xFFFD0002
SIZE = 24
image = struct.pack("<IIIIIIIII", 36, IMAGE, SIZE, 1, 1, 1, 0, 0, 0) + struct.pack("<I", 0)
header = struct.pack("<4sIII", b"Xcur", 16, 0x10000, 1)
toc = struct.pack("<III", IMAGE, SIZE, 16 + 12)
data = header + toc + image

theme = pathlib.Path(sys.argv[1]) / "blank"
(theme / "cursors").mkdir(parents=True, exist_ok=True)
(theme / "index.theme").write_text("[Icon Theme]\nName=blank\n")
for name in NAMES:
    (theme / "cursors" / name).write_bytes(data)
