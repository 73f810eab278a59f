#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""While Orca runs with the recording speech server (timed): in the program that just started,
Tab to "Choose color", then RUNS times press Space and measure the time until Orca announces
the dialog's focused control, and Escape. Prints one line per press, the first one the
dialog's first open:
    orca_NAME_first|reopen announce_ms=... first_speech_ms=... dialog_ms=...
(to the focused control, to the first word, to the word "dialog")
Arguments: NAME, the record file, the number of presses, the record's size before the program
started, and what Orca says first of the focused control ("Hex")."""
import os
import subprocess
import sys
import time

NAME, RECORD, RUNS, FOCUSED = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[5]
QUIET_SECONDS = 1.0


def lines_since(since):
    with open(RECORD, encoding="utf-8") as record:
        record.seek(since)
        return [line.split("\t") for line in record.read().splitlines()]


def spoken(since):
    return [(float(t), text) for t, kind, *rest in lines_since(since) if kind == "speak"
            for text in rest]


def wait_for(since, phrase="", seconds=20):
    """Waits until the phrase (or anything) is heard and the record has rested; returns the
    speech."""
    deadline = time.time() + seconds
    size, changed = os.path.getsize(RECORD), time.time()
    while time.time() < deadline:
        time.sleep(0.02)
        now = os.path.getsize(RECORD)
        if now != size:
            size, changed = now, time.time()
        elif time.time() - changed >= QUIET_SECONDS and any(
                phrase in text for _, text in spoken(since)):
            return spoken(since)
    sys.exit(f"orca_probe: '{phrase}' not heard for {NAME}: {spoken(since)}")


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


start = int(sys.argv[4])
for _ in range(5):  # to the button, however many controls come first
    if any("Choose color push button" in text for _, text in wait_for(start)):
        break
    start = os.path.getsize(RECORD)
    key("Tab")
for run in range(RUNS):
    since = os.path.getsize(RECORD)
    pressed = time.monotonic()
    key("space")
    speech = wait_for(since, FOCUSED)
    announced = next(t for t, text in speech if FOCUSED in text)
    dialog = next((t for t, text in speech if "dialog" in text), float("nan"))
    print(f"orca_{NAME}_{'reopen' if run else 'first'} announce_ms={(announced - pressed) * 1000:.1f} "
          f"first_speech_ms={(speech[0][0] - pressed) * 1000:.1f} "
          f"dialog_ms={(dialog - pressed) * 1000:.1f}", flush=True)
    since = os.path.getsize(RECORD)
    key("Escape")
    wait_for(since, "Choose color")
