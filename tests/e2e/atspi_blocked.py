#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""With the color dialog open, the main window's controls as an assistive tool finds them:
not enabled, as they are to the mouse, and a press on "Choose color" changes nothing of the
open dialog, which goes on to confirm the user's color. Roles are compared by number. Prints
one line per failure."""
import sys
import time

import pyatspi

from atspi_tree import APP, application, poll, text_of, walk

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
    return ok


def find(root, role, name):
    return next((node for node in walk(root) if node.getRole() == role and node.name == name),
                None)


def states(node):
    return set(node.getState().getStates())


def press(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if check(action in names, f"'{node.name}' offers no {action} action (it has {names})"):
        actions.doAction(names.index(action))


app = poll(application, 20)
if app is None:
    sys.exit(f"FAIL: {APP} is not on the accessibility bus")
window = find(app, pyatspi.ROLE_FRAME, "Tovrin Color Picker")
controls = [find(window, role, name) for role, name in (
    (pyatspi.ROLE_PUSH_BUTTON, "Choose color"), (pyatspi.ROLE_IMAGE, "Selected color"),
    (pyatspi.ROLE_TEXT, "Color code"))]
if not all(controls):
    sys.exit(f"FAIL: the main window's controls are not all there: {controls}")
button, _, code_box = controls
REACHABLE = {pyatspi.STATE_ENABLED, pyatspi.STATE_SENSITIVE}


def reachable(expected):
    """Whether every control tells it is enabled (or every one that it is not)."""
    return all((REACHABLE <= states(node)) == expected for node in controls)


check(reachable(True), "before the dialog, a control is not enabled")
press(button, "Press")
dialog = poll(lambda: find(app, pyatspi.ROLE_DIALOG, "Color"))
if dialog is None:
    sys.exit("FAIL: the button's Press action opened no dialog")
hex_field = find(dialog, pyatspi.ROLE_TEXT, "Hex")
press(find(dialog, pyatspi.ROLE_RADIO_BUTTON, "Basic color 22: #0000FF"), "Toggle")
check(poll(lambda: text_of(hex_field) == "#0000FF"), "the well's toggle did not pick it")
check(poll(lambda: reachable(False)),
      "with the dialog open, the main window's controls tell they are enabled: " +
      str([(node.name, sorted(map(str, states(node) & REACHABLE))) for node in controls]))

# The dialog blocks the button as it does the mouse: a press must not reopen it on red.
for action in ("Press", "SetFocus"):
    press(button, action)
time.sleep(1)  # Qt's own button clicks 100 ms after the press
check(text_of(hex_field) == "#0000FF",
      f"a press on the blocked button set the open dialog to {text_of(hex_field)}")
check(pyatspi.STATE_ACTIVE in states(dialog), "a press on the blocked button closed the dialog")

press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press")
check(poll(lambda: text_of(code_box) == "0x0000FFFF"),
      f"after OK the code box reads {text_of(code_box)}, not 0x0000FFFF")
check(poll(lambda: reachable(True)), "after the dialog, a control is still not enabled")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
