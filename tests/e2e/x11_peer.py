#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Another X client, well-behaved or not, for the tests of what the program asks of other
programs and answers them. One command a run:

  ping WINDOW SECONDS      how long the window's client takes to answer _NET_WM_PING, which Qt
                           answers on its main thread: prints milliseconds, or "no answer"
  multiple ATOMS           asks the clipboard for MULTIPLE with a list of ATOMS atoms (pairs of
                           UTF8_STRING and a property); prints "refused", "served TEXT" (the
                           first pair's text) or "no answer"
  convert TARGET           asks the clipboard for TARGET; prints "refused", "served TEXT" or
                           "no answer"
  own silent|incr TEXT     owns the clipboard, offering TEXT: "silent" never answers a request
                           for it, "incr" starts an incremental transfer and never sends a
                           chunk; TARGETS is answered. Prints "owned", runs until stdin closes
  own color R G B          owns the clipboard, offering application/x-color (8 bytes, as Qt
                           writes it); prints "owned", runs until stdin closes
"""
import select
import struct
import sys
import time

from Xlib import X, Xatom, display
from Xlib.protocol import event

TIMEOUT = 5.0


def atom(d, name):
    return d.intern_atom(name)


def wait_for(d, predicate, seconds):
    """Events until predicate takes one, or None after the time."""
    deadline = time.monotonic() + seconds
    while True:
        while d.pending_events():
            e = d.next_event()
            if predicate(e):
                return e
        left = deadline - time.monotonic()
        if left <= 0:
            return None
        select.select([d.fileno()], [], [], left)


def own_window(d):
    return d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                                         event_mask=X.PropertyChangeMask)


def ping(window_id, seconds):
    d = display.Display()
    root = d.screen().root
    # Qt sends the answer to the root window for StructureNotify and SubstructureRedirect.
    root.change_attributes(event_mask=X.StructureNotifyMask)
    protocols, ping_atom = atom(d, "WM_PROTOCOLS"), atom(d, "_NET_WM_PING")
    window = d.create_resource_object("window", window_id)
    stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
    message = event.ClientMessage(window=window, client_type=protocols,
                                  data=(32, [ping_atom, stamp, window_id, 0, 0]))
    started = time.monotonic()
    window.send_event(message, event_mask=0)
    d.flush()
    answer = wait_for(d, lambda e: e.type == X.ClientMessage and e.client_type == protocols
                      and e.data[1][0] == ping_atom and e.data[1][1] == stamp, seconds)
    print("no answer" if answer is None else "%d" % ((time.monotonic() - started) * 1000))


def read_reply(d, window, prop):
    value = window.get_full_property(prop, X.AnyPropertyType)
    return b"" if value is None else bytes(value.value)


def convert(target_name, property_atoms=None):
    d = display.Display()
    window = own_window(d)
    clipboard = atom(d, "CLIPBOARD")
    target = atom(d, target_name)
    prop = atom(d, "TOVRIN_PEER")
    if property_atoms is not None:
        window.change_property(prop, atom(d, "ATOM_PAIR"), 32, property_atoms)
    window.convert_selection(clipboard, target, prop, X.CurrentTime)
    d.flush()
    notify = wait_for(d, lambda e: e.type == X.SelectionNotify, TIMEOUT)
    if notify is None:
        print("no answer")
    elif notify.property == X.NONE:
        print("refused")
    elif property_atoms is not None:
        pairs = window.get_full_property(prop, X.AnyPropertyType)
        first = pairs.value[1] if pairs and len(pairs.value) > 1 else X.NONE
        text = read_reply(d, window, first) if first != X.NONE else b""
        print("served " + text.decode("utf-8", "replace"))
    else:
        print("served " + read_reply(d, window, notify.property).decode("utf-8", "replace"))


def multiple(count):
    d = display.Display()
    utf8 = atom(d, "UTF8_STRING")
    atoms = [utf8 if i % 2 == 0 else atom(d, "TOVRIN_PAIR_%d" % (i // 2)) for i in range(count)]
    d.close()
    convert("MULTIPLE", atoms)


def own(mode, arguments):
    d = display.Display()
    window = own_window(d)
    clipboard, targets = atom(d, "CLIPBOARD"), atom(d, "TARGETS")
    utf8, incr = atom(d, "UTF8_STRING"), atom(d, "INCR")
    if mode == "color":
        red, green, blue = (int(value) for value in arguments)
        offered = {atom(d, "application/x-color"):
                   struct.pack("=4H", red * 257, green * 257, blue * 257, 0xFFFF)}
    else:
        offered = {utf8: " ".join(arguments).encode()}
    window.set_selection_owner(clipboard, X.CurrentTime)
    d.flush()
    if d.get_selection_owner(clipboard) != window:
        sys.exit("could not own the clipboard")
    print("owned", flush=True)
    while True:
        readable, _, _ = select.select([d.fileno(), sys.stdin], [], [], 1)
        if sys.stdin in readable and not sys.stdin.readline():
            return
        while d.pending_events():
            e = d.next_event()
            if e.type != X.SelectionRequest:
                continue
            requestor, prop = e.requestor, e.property or e.target
            if e.target == targets:
                requestor.change_property(prop, Xatom.ATOM, 32, [targets] + list(offered))
            elif e.target in offered and mode == "color":
                requestor.change_property(prop, e.target, 16,
                                          list(struct.unpack("=4H", offered[e.target])))
            elif e.target in offered and mode == "incr":
                requestor.change_property(prop, incr, 32, [len(offered[e.target])])
            elif e.target in offered:
                continue  # silent: the requestor waits for an answer that never comes
            else:
                prop = X.NONE
            requestor.send_event(event.SelectionNotify(
                time=e.time, requestor=requestor, selection=e.selection, target=e.target,
                property=prop), event_mask=0)
            d.flush()


def main():
    command, arguments = sys.argv[1], sys.argv[2:]
    if command == "ping":
        ping(int(arguments[0], 0), float(arguments[1]))
    elif command == "multiple":
        multiple(int(arguments[0]))
    elif command == "convert":
        convert(arguments[0])
    elif command == "own":
        own(arguments[0], arguments[1:])
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
