#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""A client that fires the message that crashes Qt 6.4's AT-SPI bridge (Properties.GetAll with
its one argument, which the bridge reads as Get's two) at every connection that appears on the
accessibility bus, from the instant it appears, many at a time, until the program's accessible
tree has answered it properly for a while. Start it first; it writes READY_FILE once it watches
the bus, then start the program. Prints one line per failure.

Usage: atspi_first_messages.py READY_FILE"""
import sys
import time

from gi.repository import Gio, GLib

DEADLINE_MS = 5000
IN_FLIGHT = 512
# Answers to collect after the first proper one: the guard has long been in place by then.
ANSWERS = 2000
SECONDS = 60
ROOT = "/org/a11y/atspi/accessible/root"
ACCESSIBLE = "org.a11y.atspi.Accessible"

session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                            GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, DEADLINE_MS,
                            None).unpack()[0]
bus = Gio.DBusConnection.new_for_address_sync(
    address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
    Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

loop = GLib.MainLoop()
sent = 0
# Per connection: proper answers, and whether it fell silent (gone, or no reply in time).
answered = {}
silent = set()
errors = {}


def fire(name):
    global sent
    sent += 1
    bus.call(name, ROOT, "org.freedesktop.DBus.Properties", "GetAll",
             GLib.Variant("(s)", (ACCESSIBLE,)), None, Gio.DBusCallFlags.NO_AUTO_START,
             DEADLINE_MS, None, landed, name)


def landed(connection, result, name):
    try:
        reply = connection.call_finish(result).unpack()
        # Other peers may answer otherwise (the registry, with nothing).
        if reply and isinstance(reply[0], dict) and "Name" in reply[0]:
            answered[name] = answered.get(name, 0) + 1
    except GLib.Error as error:
        remote = Gio.DBusError.get_remote_error(error) or error.message
        errors[remote] = errors.get(remote, 0) + 1
        if remote in ("org.freedesktop.DBus.Error.ServiceUnknown",
                      "org.freedesktop.DBus.Error.NoReply"):
            silent.add(name)
            return
    if answered.get(name, 0) >= ANSWERS:
        loop.quit()
    elif name not in silent:
        fire(name)


def appeared(connection, sender, path, interface, signal, parameters):
    name, old, new = parameters.unpack()
    if name.startswith(":") and not old and new:
        for _ in range(IN_FLIGHT):
            fire(name)


bus.signal_subscribe("org.freedesktop.DBus", "org.freedesktop.DBus", "NameOwnerChanged",
                     "/org/freedesktop/DBus", None, Gio.DBusSignalFlags.NONE, appeared)
# The subscription is in place once the bus has answered a call made after it.
bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId",
              None, None, Gio.DBusCallFlags.NONE, DEADLINE_MS, None)
open(sys.argv[1], "w").close()
GLib.timeout_add_seconds(SECONDS, loop.quit)
started = time.monotonic()
loop.run()

program = max(answered, key=answered.get, default=None)
print(f"atspi_first_messages: {sent} sent, answers {answered}, errors {errors}, "
      f"{time.monotonic() - started:.1f} s")
failures = []
if program is None:
    failures.append("no connection's tree answered GetAll")
elif program in silent:
    failures.append(f"{program} fell silent after {answered[program]} answers")
elif answered[program] < ANSWERS:
    failures.append(f"only {answered[program]} answers from {program}")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
