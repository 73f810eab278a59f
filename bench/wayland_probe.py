#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Measures the program on the headless sway desktop as a user sees it: launch to the window
mapped, and a click on "..." to the dialog mapped, once with the desktop portal not yet
started (cold) and once with it running (warm). Prints one line of figures.
Usage (inside the desktop of tests/wayland/session.sh): wayland_probe.py PROGRAM HELPER"""
import json
import queue
import signal
import subprocess
import sys
import threading
import time

signal.alarm(90)  # a probe that waits forever measures nothing

program, helper = sys.argv[1], sys.argv[2]
events = subprocess.Popen(["swaymsg", "-r", "-m", "-t", "subscribe", '["window"]'],
                          stdout=subprocess.PIPE, text=True)
event_lines = queue.Queue()  # sway's events, read as they come; None when it stops


def read_events():
    for line in events.stdout:
        event_lines.put(line)
    event_lines.put(None)


threading.Thread(target=read_events, daemon=True).start()
pointer = subprocess.Popen([helper], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
assert pointer.stdout.readline().strip() == "ready"


def send(line):
    pointer.stdin.write(line + "\n")
    pointer.stdin.flush()
    pointer.stdout.readline()


def click(x, y):
    send(f"move {x} {y} 1024 768")
    send("press")
    send("release")


def window_event(changes, title_start, seconds):
    """The container of the next event of one of the kinds changes for a window whose title
    starts so, within the time; None after it."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            line = event_lines.get(timeout=max(0.0, deadline - time.monotonic()))
        except queue.Empty:
            return None
        if line is None:
            raise SystemExit("sway stopped sending events")
        event = json.loads(line)
        container = event.get("container", {})
        if event.get("change") in changes and (container.get("name") or "").startswith(title_start):
            return container


def mapped(title_start, since):
    """Milliseconds from since until a window whose title starts so is new; and its rect."""
    container = window_event(("new", "title"), title_start, 30)
    if container is None:
        raise SystemExit(f"no window '{title_start}' appeared")
    return (time.monotonic() - since) * 1000, container["rect"]


def open_dialog(window):
    start = time.monotonic()
    click(window["x"] + 22, window["y"] + 20)
    elapsed, dialog = mapped("Color", start)
    if elapsed > 5000:
        raise SystemExit("the dialog took over 5 s: the click was lost")
    # Cancel; a click that comes before the new dialog takes input is lost: click again, as a
    # user would.
    for _ in range(5):
        click(dialog["x"] + 160, dialog["y"] + 258)
        if window_event(("close",), "Color", 2) is not None:
            return elapsed
    raise SystemExit("the dialog did not close on Cancel")


start = time.monotonic()
app = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
map_ms, window = mapped("Tovrin Color Picker", start)
time.sleep(1.0)  # let the window settle and take focus, as before a user's first click
cold_ms = open_dialog(window)
subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.portal.Desktop",
                "/org/freedesktop/portal/desktop", "org.freedesktop.DBus.Properties.Get",
                "string:org.freedesktop.portal.Screenshot", "string:version"],
               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False, timeout=40)
time.sleep(0.5)
warm_ms = open_dialog(window)
app.terminate()
app.wait()
events.terminate()
pointer.stdin.close()
print(f"wayland map_ms={map_ms:.1f} dialog_cold_ms={cold_ms:.1f} dialog_warm_ms={warm_ms:.1f}")
