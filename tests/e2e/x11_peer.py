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
  drop-target X Y [refuse] maps a 100 x 100 window there that takes drops (XDND 5): prints
                           "ready X Y" (where it is), then "dropped #rrggbb" for each drop of application/x-color
                           and "dropped nothing" for any other; with "refuse" it turns every
                           drag down (and says "refused" at a drop); runs until stdin closes
  drag-silent WINDOW X Y   drags application/x-color and text onto WINDOW at the screen's X,Y
                           by XDND messages alone and drops it, then answers no request for the
                           data; prints "dropped" once the drop is sent and "finished N" when
                           the target ends the drop (N: 1 taken, 0 not); runs until stdin closes
"""
import select
import struct
import sys
import time

from Xlib import X, Xatom, Xutil, display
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


def drop_target(x, y, refuse=False):
    d = display.Display()
    screen = d.screen()
    window = screen.root.create_window(x, y, 100, 100, 0, screen.root_depth,
                                       background_pixel=screen.white_pixel,
                                       event_mask=X.PropertyChangeMask | X.StructureNotifyMask)
    window.set_wm_name("drop target")
    window.change_property(atom(d, "XdndAware"), Xatom.ATOM, 32, [5])
    # A window manager places a window where it likes unless the user asked for the place.
    window.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.USSize, x=x, y=y, width=100,
                               height=100)
    window.map()
    wait_for(d, lambda e: e.type == X.MapNotify, TIMEOUT)
    d.sync()
    names = {name: atom(d, name) for name in (
        "XdndEnter", "XdndPosition", "XdndStatus", "XdndLeave", "XdndDrop", "XdndFinished",
        "XdndSelection", "XdndActionCopy", "application/x-color", "TOVRIN_DROP")}
    place = window.translate_coords(d.screen().root, 0, 0)
    print("ready %d %d" % (-place.x, -place.y), flush=True)
    source = None
    while True:
        readable, _, _ = select.select([d.fileno(), sys.stdin], [], [], 1)
        if sys.stdin in readable and not sys.stdin.readline():
            return
        while d.pending_events():
            e = d.next_event()
            if e.type != X.ClientMessage:
                continue
            kind, data = e.client_type, e.data[1]
            if kind == names["XdndEnter"]:
                source = data[0]
            elif kind == names["XdndPosition"] and source:
                reply = event.ClientMessage(
                    window=d.create_resource_object("window", source),
                    client_type=names["XdndStatus"],
                    data=(32, [window.id, 0 if refuse else 1, 0, 0,
                               0 if refuse else names["XdndActionCopy"]]))
                d.create_resource_object("window", source).send_event(reply, event_mask=0)
                d.flush()
            elif kind == names["XdndDrop"] and source and refuse:
                print("refused", flush=True)
                finished = event.ClientMessage(
                    window=d.create_resource_object("window", source),
                    client_type=names["XdndFinished"], data=(32, [window.id, 0, 0, 0, 0]))
                d.create_resource_object("window", source).send_event(finished, event_mask=0)
                d.flush()
                source = None
            elif kind == names["XdndDrop"] and source:
                window.convert_selection(names["XdndSelection"], names["application/x-color"],
                                         names["TOVRIN_DROP"], data[2])
                d.flush()
                notify = wait_for(d, lambda n: n.type == X.SelectionNotify, TIMEOUT)
                value = None
                if notify is not None and notify.property != X.NONE:
                    value = read_reply(d, window, names["TOVRIN_DROP"])
                if value and len(value) == 8:
                    red, green, blue, _ = struct.unpack("=4H", value)
                    print("dropped #%02x%02x%02x" % tuple(round(c / 257) for c in
                                                          (red, green, blue)), flush=True)
                else:
                    print("dropped nothing", flush=True)
                finished = event.ClientMessage(
                    window=d.create_resource_object("window", source),
                    client_type=names["XdndFinished"],
                    data=(32, [window.id, 1, names["XdndActionCopy"], 0, 0]))
                d.create_resource_object("window", source).send_event(finished, event_mask=0)
                d.flush()
                source = None
            elif kind == names["XdndLeave"]:
                source = None


def drag_silent(target_id, x, y):
    d = display.Display()
    window = own_window(d)
    target = d.create_resource_object("window", target_id)
    names = {name: atom(d, name) for name in (
        "XdndEnter", "XdndPosition", "XdndStatus", "XdndDrop", "XdndFinished", "XdndSelection",
        "XdndActionCopy", "application/x-color", "text/plain")}
    window.set_selection_owner(names["XdndSelection"], X.CurrentTime)

    def send(kind, data):
        target.send_event(event.ClientMessage(window=target, client_type=names[kind],
                                              data=(32, data)), event_mask=0)
        d.flush()

    stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
    send("XdndEnter", [window.id, 5 << 24, names["application/x-color"], names["text/plain"], 0])
    send("XdndPosition", [window.id, 0, (x << 16) | y, stamp, names["XdndActionCopy"]])
    status = wait_for(d, lambda e: e.type == X.ClientMessage and
                      e.client_type == names["XdndStatus"], TIMEOUT)
    if status is None or not status.data[1][1] & 1:
        sys.exit("the target did not take the drag")
    send("XdndDrop", [window.id, 0, stamp, 0, 0])
    print("dropped", flush=True)
    while True:
        readable, _, _ = select.select([d.fileno(), sys.stdin], [], [], 1)
        if sys.stdin in readable and not sys.stdin.readline():
            return
        while d.pending_events():
            e = d.next_event()
            if e.type == X.ClientMessage and e.client_type == names["XdndFinished"]:
                print("finished %d" % (e.data[1][1] & 1), flush=True)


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
    elif command == "drag-silent":
        drag_silent(int(arguments[0], 0), int(arguments[1]), int(arguments[2]))
    elif command == "drop-target":
        drop_target(int(arguments[0]), int(arguments[1]), arguments[2:] == ["refuse"])
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
