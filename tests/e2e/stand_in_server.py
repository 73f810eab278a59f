#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""A server that takes connections and then does not do its job, for start-up tests: it stays
silent, hangs up at once, or answers nonsense; or, as bare-compositor, answers a Wayland
client's first registry round trip as a compositor that leaves title bars to its clients
(no xdg-decoration) and then stays silent. Prints "ready" once it listens; runs until it is
killed.

    stand_in_server.py silent|hangup|nonsense|bare-compositor unix:PATH | tcp:PORT"""
import os
import socket
import struct
import sys
import threading

behaviour, where = sys.argv[1], sys.argv[2]
kind, _, place = where.partition(":")
if kind == "unix":
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    if os.path.exists(place):
        os.unlink(place)
    server.bind(place)
else:
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", int(place)))
server.listen(16)
print("ready", flush=True)
held = []


def registry_answer(interfaces):
    """wl_registry.global (object 2) for each interface, then wl_callback.done (object 3): the
    answer to a client's get_registry and sync, in the host's byte order."""
    events = b""
    for name, interface in enumerate(interfaces, 1):
        text = interface.encode() + b"\0"
        text += b"\0" * (-len(text) % 4)
        body = struct.pack("=II", name, len(interface) + 1) + text + struct.pack("=I", 1)
        events += struct.pack("=II", 2, (8 + len(body)) << 16) + body
    return events + struct.pack("=III", 3, 12 << 16, 0)


def serve(client):
    if behaviour == "hangup":
        client.close()
        return
    try:
        if client.recv(4096):
            if behaviour == "nonsense":
                client.sendall(b"\x07" * 64)
            elif behaviour == "bare-compositor":
                client.sendall(registry_answer(["wl_compositor", "wl_shm", "xdg_wm_base"]))
    except OSError:
        pass
    held.append(client)  # silent: keep it open, say nothing


while True:
    connection, _ = server.accept()
    threading.Thread(target=serve, args=(connection,), daemon=True).start()
