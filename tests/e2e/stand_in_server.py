#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""A server that takes connections and then does not do its job, for start-up tests: it stays
silent, hangs up at once, or answers nonsense. Prints "ready" once it listens; runs until it
is killed.

    stand_in_server.py silent|hangup|nonsense unix:PATH | tcp:PORT"""
import os
import socket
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


def serve(client):
    if behaviour == "hangup":
        client.close()
        return
    try:
        if client.recv(4096) and behaviour == "nonsense":
            client.sendall(b"\x07" * 64)
    except OSError:
        pass
    held.append(client)  # silent: keep it open, say nothing


while True:
    connection, _ = server.accept()
    threading.Thread(target=serve, args=(connection,), daemon=True).start()
