#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Prints what the program's color dialog shows, as a screen reader reads it through AT-SPI:
"hex=" and the hex field's text, then "label=" and each label's text, one a line. Prints
nothing while the dialog is not there.
  dialog_state.py [APPLICATION HEX_FIELD_NAME]: another program's color dialog instead."""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from atspi_tree import APP, text_of, walk  # noqa: E402


app_name, hex_name = sys.argv[1:3] if len(sys.argv) == 3 else (APP, "Hex")
for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.name != app_name:
        continue
    for window in app:
        if window is None or window.getRole() != pyatspi.ROLE_DIALOG:
            continue
        for node in walk(window):
            try:
                role = node.getRole()
                if role == pyatspi.ROLE_TEXT and node.name == hex_name:
                    print("hex=" + text_of(node))
                elif role == pyatspi.ROLE_LABEL and node.name:
                    print("label=" + node.name)
            except (NotImplementedError, RuntimeError):  # a node going away under us
                pass
