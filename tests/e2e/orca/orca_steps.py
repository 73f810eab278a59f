#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Uses the running program from the keyboard (and one click) while Orca runs, and checks
what Orca said after each step: given phrases, and every color code whole and exactly once.
Arguments: the file the speech recorder writes, and its size before the program started.
Prints what was heard at each step (with ORCA_STEPS_RAW=1 also the record itself), and one
line per failure."""
import os
import re
import subprocess
import sys
import time

import pyatspi

RECORD = sys.argv[1]
START = int(sys.argv[2])
QUIET_SECONDS = 1.2  # Orca speaks in bursts; a step is over when the record rests this long
STEP_SECONDS = 20    # and it must be over within this

# keys to send (or a callable), what must be heard in this order, the code that must be heard
# once. What is heard is compared by content: the names and texts of the program, not the role
# words or punctuation of one Orca ("push button." in Orca 43, "button." in Orca 48).
STEPS = [
    ("start", None, ["Color code"], "0x000000FF"),
    # Two keys at once: a loaded Orca may skip the swatch passed on the way; the steps below
    # enter the swatch and the button one key at a time.
    ("Tab to the button", ["Tab", "Tab"], ["Choose color"], None),
    ("Space opens the dialog", ["space"], ["Color dialog", "Hex"], "#FF0000"),
    ("where am I in the hex field", ["KP_Enter"], ["Hex"], "#FF0000"),
    # Once the keys rest, the color's name follows.
    ("typing a code", ["numbersign", "0", "0", "8", "0", "F", "F"], ["Blue"], None),
    ("current line after typing", ["KP_Up"], [], "#0080FF"),
    # Orca 43 takes a clicked object as the focus without a word, when it sees the click first.
    ("a click on a well", "click well", [], None),
    ("Right to the next well", ["Right"],
     ["Basic color 22: #0000FF", "blue, row 3, column 6"], "#0000FF"),
    ("Alt+H back to the hex field", ["alt+h"], ["Hex"], "#0000FF"),
    ("Shift+Tab to the hue box", ["shift+Tab"] * 6, ["Hue"], None),
    # Keys in quick succession: the name is said once, after the last.
    ("PageDown four times in the hue box", ["Next"] * 4, ["notification", "Light blue"], None),
    ("Alt+H back to the hex field again", ["alt+h"], ["Hex"], "#00AAFF"),
    ("Enter picks", ["Return"], ["Choose color", "Chosen color: #00AAFF, light blue"],
     "#00AAFF"),
    ("Tab into the code box", ["Tab"], ["Color code", "light blue"], "0x00AAFFFF"),
    ("where am I in the code box", ["KP_Enter"], ["Color code"], "0x00AAFFFF"),
    ("current line in the code box", ["KP_Up"], [], "0x00AAFFFF"),
    # Into the button from outside the swatch it sits in, and from the swatch.
    ("Shift+Tab back to the button", ["shift+Tab"], ["Choose color"], "#00AAFF"),
    ("Shift+Tab to the swatch", ["shift+Tab"], ["Selected color", "light blue"], "#00AAFF"),
    ("Tab to the button from the swatch", ["Tab"], ["Choose color"], "#00AAFF"),
    # Opened again, the dialog is announced as at first, without the last name said in it.
    ("Space opens the dialog again", ["space"], ["Color dialog", "Hex"], "#FF0000"),
    ("Escape closes it", ["Escape"], ["Choose color"], "#00AAFF"),
]
# Steps in which no name is announced: the focus says it where it belongs.
NO_ANNOUNCEMENT = {"Space opens the dialog", "Space opens the dialog again"}
CODE = re.compile(r"0x[0-9A-Fa-f]+|#[0-9A-Fa-f]+")
WHOLE = re.compile(r"0x[0-9A-F]{8}|#[0-9A-F]{6}")

failures = []


def record_size():
    return os.path.getsize(RECORD)


def spoken_since(since):
    with open(RECORD, encoding="utf-8") as record:
        record.seek(since)
        lines = record.read().splitlines()
    return " | ".join(line.split("\t", 1)[1] for line in lines if line.startswith("speak\t"))


def heard_in_order(heard, phrases):
    """The phrases not heard in their order, each after the one before."""
    missing, start = [], 0
    for phrase in phrases:
        found = heard.find(phrase, start)
        if found < 0:
            missing.append(phrase)
        else:
            start = found + len(phrase)
    return missing


def wait_for_speech(since, needed):
    """Waits until everything needed has been said and the record has rested; returns what was
    said since `since`."""
    deadline = time.time() + STEP_SECONDS
    size, changed = record_size(), time.time()
    while time.time() < deadline:
        time.sleep(0.05)
        now = record_size()
        if now != size:
            size, changed = now, time.time()
        elif (size > since and time.time() - changed >= QUIET_SECONDS
              and all(part in spoken_since(since) for part in needed)):
            break
    return spoken_since(since)


def well_center(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "tovrin-color-picker":
            continue
        found = pyatspi.findDescendant(app, lambda node: node.name == name)
        if found is not None:
            box = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return box.x + box.width // 2, box.y + box.height // 2
    return None


def act(keys):
    if keys is None:
        return
    if keys == "click well":
        center = well_center("Basic color 21: #00FFFF")
        if center is None:
            failures.append("no well 'Basic color 21: #00FFFF' on the accessibility bus")
            return
        subprocess.run(["xdotool", "mousemove", str(center[0]), str(center[1])], check=True)
        time.sleep(0.1)  # let the pointer arrive before the click; nothing waits on it
        subprocess.run(["xdotool", "click", "1"], check=True)
        return
    subprocess.run(["xdotool", "key", "--delay", "60"] + keys, check=True)


for name, keys, phrases, code in STEPS:
    since = START if keys is None else record_size()
    began = time.time()
    act(keys)
    heard = wait_for_speech(since, phrases + ([code] if code else []))
    for phrase in heard_in_order(heard, phrases):
        failures.append(f"{name}: '{phrase}' not heard (in order) in: {heard}")
    # Every code whole, none twice, and the step's own code heard.
    tokens = CODE.findall(heard)
    for token in sorted(set(tokens)):
        if not WHOLE.fullmatch(token):
            failures.append(f"{name}: a code was cut short ('{token}') in: {heard}")
        elif tokens.count(token) > 1:
            failures.append(f"{name}: {token} heard {tokens.count(token)} times in: {heard}")
    # The color's name comes once the keys rest, never once per key.
    if heard.count("notification") > (0 if name in NO_ANNOUNCEMENT else 1):
        failures.append(f"{name}: {heard.count('notification')} names announced in: {heard}")
    if code is not None and code not in tokens:
        failures.append(f"{name}: {code} not heard in: {heard}")
    print(f"{name} ({time.time() - began:.1f} s): {heard}")
    if os.environ.get("ORCA_STEPS_RAW"):
        with open(RECORD, encoding="utf-8") as record:
            record.seek(since)
            print(record.read())

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
