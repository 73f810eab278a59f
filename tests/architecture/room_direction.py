#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Proves that the rooms keep one direction: a scratch project with cmake/rooms.cmake
configures where rooms use rooms above them and stops, naming both, where one uses a room
below or itself; the include check stops, naming them, at a cycle in a room graph that did
not come through the build.

    room_direction.py SOURCE_DIR"""
import json
import pathlib
import subprocess
import sys
import tempfile

source = pathlib.Path(sys.argv[1])
failures = []

def check(what, ok, output):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
        print("  " + output.replace("\n", "\n  "))

# name, the rooms' links after declaring low, middle, high in that order, the message or None
CONFIGURE_CASES = [
    ("links down the list configure", "middle PUBLIC low\nhigh PRIVATE middle low", None),
    ("an upward PRIVATE link is refused", "low PRIVATE high",
     "room 'low' links room 'high', which is not declared above it"),
    ("an upward PUBLIC link is refused", "middle PUBLIC low\nlow PUBLIC middle",
     "room 'low' links room 'middle', which is not declared above it"),
    ("a room that links itself is refused", "middle PRIVATE middle",
     "room 'middle' links room 'middle', which is not declared above it"),
]
with tempfile.TemporaryDirectory() as scratch:
    scratch = pathlib.Path(scratch)
    (scratch / "room.cpp").write_text("int room() { return 0; }\n")
    for name, links, message in CONFIGURE_CASES:
        project = scratch / "project"
        project.mkdir(exist_ok=True)
        link_lines = ""
        for line in links.splitlines():
            room, scope, *used = line.split()
            link_lines += (f"target_link_libraries(tovrin_{room} {scope} "
                           + " ".join(f"tovrin_{other}" for other in used) + ")\n")
        (project / "CMakeLists.txt").write_text(f"""cmake_minimum_required(VERSION 3.25)
project(scratch LANGUAGES CXX)
include({source}/cmake/rooms.cmake)
foreach(room low middle high)
    add_room(${{room}} {scratch}/room.cpp)
endforeach()
{link_lines}write_room_graph(${{PROJECT_BINARY_DIR}}/rooms.json)
""")
        build = scratch / "build"
        result = subprocess.run(["cmake", "-S", project, "-B", build], capture_output=True,
                                text=True)
        output = result.stdout + result.stderr
        if message is None:
            graph = json.loads((build / "rooms.json").read_text()) if result.returncode == 0 else {}
            check(name, graph.get("high", {}).get("links") == ["middle", "low"] and
                  graph.get("middle", {}).get("passes_on") == ["low"], output)
        else:
            check(name, result.returncode != 0 and message in " ".join(output.split()), output)
        # The build folder stays, with the compiler found once for all the cases.
        (build / "rooms.json").unlink(missing_ok=True)

    # name, the room graph, a file of each room that includes the next, the message or None
    GRAPH_CASES = [
        ("a graph with one direction passes", {"a": ["b"], "b": []}, None),
        ("a cycle of two rooms is refused", {"a": ["b"], "b": ["a"]},
         "rooms link round in a cycle: a -> b -> a"),
        ("a cycle through a third room is refused", {"a": ["b"], "b": ["c"], "c": ["a"], "d": []},
         "rooms link round in a cycle: a -> b -> c -> a"),
    ]
    for name, links, message in GRAPH_CASES:
        src = scratch / "src"
        for room in links:
            (src / room).mkdir(parents=True, exist_ok=True)
            (src / room / "part.h").write_text("#pragma once\n")
        graph = scratch / "rooms.json"
        graph.write_text(json.dumps(
            {room: {"links": used, "passes_on": []} for room, used in links.items()}))
        result = subprocess.run(
            [sys.executable, source / "tests/architecture/check_includes.py", src, graph,
             scratch / "generated"], capture_output=True, text=True)
        output = result.stdout + result.stderr
        if message is None:
            check(name, result.returncode == 0, output)
        else:
            check(name, result.returncode == 1 and message in output, output)
        subprocess.run(["rm", "-rf", src], check=True)

sys.exit(1 if failures else 0)
