# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Finding the program and its controls on the accessibility bus, for the tests that act and
read as a screen reader does."""
import time

import pyatspi

APP = "tovrin-color-picker"


def poll(probe, seconds=10):
    """The first true value of probe() within the time, or the last value."""
    deadline = time.time() + seconds
    while True:
        try:
            value = probe()
        except Exception:  # the tree may be changing under us
            value = None
        if value or time.time() > deadline:
            return value
        time.sleep(0.05)


def application():
    return next((app for app in pyatspi.Registry.getDesktop(0)
                 if app is not None and app.name == APP), None)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(root, role, name):
    """The first node of the role (a pyatspi.ROLE_* number) and name. Roles are compared by
    number: libatspi's names for them change (2.56 calls a push button "button")."""
    return next((node for node in walk(root) if node.getRole() == role and node.name == name),
                None)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)
