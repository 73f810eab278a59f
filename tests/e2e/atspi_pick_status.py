#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Presses "Pick Screen Color" in the open dialog through AT-SPI, which works whatever another
program holds, and prints the line the dialog then shows about it, as a screen reader reads
it. Fails when no such line appears."""
import sys

import pyatspi

from atspi_tree import APP, application, find, poll, walk


def showing_labels(dialog):
    return [node.name for node in walk(dialog)
            if node.getRole() == pyatspi.ROLE_LABEL and node.name
            and pyatspi.STATE_SHOWING in node.getState().getStates()]


app = poll(application, 20)
dialog = app and poll(lambda: find(app, pyatspi.ROLE_DIALOG, "Color"))
if dialog is None:
    sys.exit(f"FAIL: no dialog of {APP} on the accessibility bus")
before = set(showing_labels(dialog))
button = find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Pick Screen Color")
if button is None:
    sys.exit("FAIL: the dialog has no Pick Screen Color button")
actions = button.queryAction()
actions.doAction([actions.getName(i) for i in range(actions.nActions)].index("Press"))
line = poll(lambda: [name for name in showing_labels(dialog) if name not in before])
if not line:
    sys.exit("FAIL: no line appeared in the dialog")
print(line[0])
