#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Presses "Pick Screen Color" in the open dialog through AT-SPI, which works whatever another
program holds, and prints the line the dialog then shows about it, as a screen reader reads
it. Fails when no such line appears."""
import sys
import time

import pyatspi

APP = "tovrin-color-picker"


def poll(probe, seconds=10):
    deadline = time.time() + seconds
    while True:
        try:
            value = probe()
        except Exception:  # the tree may be changing under us
            value = None
        if value or time.time() > deadline:
            return value
        time.sleep(0.05)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(root, role, name):
    return next((node for node in walk(root) if node.getRoleName() == role and node.name == name),
                None)


def application():
    return next((app for app in pyatspi.Registry.getDesktop(0)
                 if app is not None and app.name == APP), None)


def showing_labels(dialog):
    return [node.name for node in walk(dialog) if node.getRoleName() == "label" and node.name
            and pyatspi.STATE_SHOWING in node.getState().getStates()]


app = poll(application, 20)
dialog = app and poll(lambda: find(app, "dialog", "Color"))
if dialog is None:
    sys.exit(f"FAIL: no dialog of {APP} on the accessibility bus")
before = set(showing_labels(dialog))
button = find(dialog, "push button", "Pick Screen Color")
if button is None:
    sys.exit("FAIL: the dialog has no Pick Screen Color button")
actions = button.queryAction()
actions.doAction([actions.getName(i) for i in range(actions.nActions)].index("Press"))
line = poll(lambda: [name for name in showing_labels(dialog) if name not in before])
if not line:
    sys.exit("FAIL: no line appeared in the dialog")
print(line[0])
