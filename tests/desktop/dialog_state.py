#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Prints what the program's color dialog shows, as a screen reader reads it through AT-SPI:
"hex=" and the hex field's text, then "label=" and each label's text, one a line. Prints
nothing while the dialog is not there."""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from atspi_tree import APP, text_of, walk  # noqa: E402


for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.name != APP:
        continue
    for window in app:
        if window is None or window.getRoleName() != "dialog":
            continue
        for node in walk(window):
            try:
                role = node.getRoleName()
                if role == "text" and node.name == "Hex":
                    print("hex=" + text_of(node))
                elif role == "label" and node.name:
                    print("label=" + node.name)
            except (NotImplementedError, RuntimeError):  # a node going away under us
                pass
