#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Compares two screenshots of the main window's client area (raw RGB, 225 x 66), the swatch
unfocused and focused: the swatch's color must be the same pixels in both, the pixels that
focus changed must stand 3:1 (WCAG) from the unchanged pixels that touch them, and those that
changed 3:1 from before must go round the swatch.

Usage: focus_ring.py BEFORE.rgb AFTER.rgb WIDTH HEIGHT"""

import sys

WIDTH_ARG, HEIGHT_ARG = 3, 4
# The swatch: 8, 8, 81 x 25 with a 2-pixel border; the "..." button covers 25 x 21 at its left.
SWATCH = (8, 8, 81, 25)
COLOR = (8 + 2 + 25, 8 + 2, 81 - 4 - 25, 25 - 4)


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def load(path, width, height):
    data = open(path, "rb").read()
    assert len(data) == width * height * 3, f"{path}: {len(data)} bytes"
    return [[tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)]
            for y in range(height)]


def main():
    width, height = int(sys.argv[WIDTH_ARG]), int(sys.argv[HEIGHT_ARG])
    before = load(sys.argv[1], width, height)
    after = load(sys.argv[2], width, height)

    x0, y0, w, h = COLOR
    tinted = [(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)
              if before[y][x] != after[y][x]]
    if tinted:
        sys.exit(f"focus changed {len(tinted)} pixels of the swatch's color, "
                 f"{before[tinted[0][1]][tinted[0][0]]} -> {after[tinted[0][1]][tinted[0][0]]}")

    sx, sy, sw, sh = SWATCH
    button = (sx + 2, sy + 2, 25, 21)
    changed = {(x, y) for y in range(height) for x in range(width) if before[y][x] != after[y][x]}
    if not changed:
        sys.exit("focus on the swatch shows nowhere")
    weakest = 21.0
    for x, y in changed:
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if not (0 <= nx < width and 0 <= ny < height) or (nx, ny) in changed:
                continue
            if button[0] <= nx < button[0] + button[2] and button[1] <= ny < button[1] + button[3]:
                continue  # the button is a control of its own
            weakest = min(weakest, contrast(after[y][x], after[ny][nx]))
    if weakest < 3.0:
        sys.exit(f"the focus mark stands only {weakest:.2f}:1 from what it touches")
    # Focus shows as a change, not only as a new color: what changed 3:1 goes round the swatch.
    strong = [(x, y) for x, y in changed if contrast(before[y][x], after[y][x]) >= 3.0]
    if not strong or (max(x for x, _ in strong) - min(x for x, _ in strong) < sw * 3 // 4 or
                      max(y for _, y in strong) - min(y for _, y in strong) < sh * 3 // 4):
        strongest = max(contrast(before[y][x], after[y][x]) for x, y in changed)
        sys.exit(f"focus changes the swatch's look by {strongest:.2f}:1 at most, not 3:1 round it")
    print(f"focus ring: {len(changed)} pixels, at least {weakest:.2f}:1")


main()
