#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Checks that src/ keeps its rooms apart: no chain of links between rooms comes back to where
it started, a file includes only its own room and the rooms that its room links, and no chain
of includes comes back to where it started. A header and
its .cpp count as one component, so a .cpp that includes what includes its own header is a
cycle. The link graph is the build's own, as src/CMakeLists.txt writes it to rooms.json.

    check_includes.py SRC_DIR ROOMS_JSON GENERATED_DIR

GENERATED_DIR holds the headers that the build makes for the rooms, in the same layout."""
import json
import pathlib
import re
import sys

src = pathlib.Path(sys.argv[1])
graph_links = json.loads(pathlib.Path(sys.argv[2]).read_text())
generated = pathlib.Path(sys.argv[3])

def room_cycles():
    """Each cycle in the rooms' links, as the rooms round it. The build refuses them already;
    this catches a graph that did not come through it."""
    found, state = [], {}
    def visit(room, trail):
        state[room] = "open"
        for other in graph_links.get(room, {}).get("links", []):
            if state.get(other) == "open":
                found.append(trail[trail.index(other):] + [other])
            elif other not in state:
                visit(other, trail + [other])
        state[room] = "done"
    for room in graph_links:
        if room not in state:
            visit(room, [room])
    return found

cycles = room_cycles()
if cycles:
    for cycle in cycles:
        print("rooms link round in a cycle: " + " -> ".join(cycle))
    print(f"{len(cycles)} problems")
    sys.exit(1)

def passed_on(room, seen=None):
    """The rooms a room's users may include through it: those it links PUBLIC, and theirs."""
    seen = set() if seen is None else seen
    for other in graph_links[room]["passes_on"]:
        if other not in seen:
            seen.add(other)
            passed_on(other, seen)
    return seen

# Each room may use the rooms it links and what those pass on.
ALLOWED = {}
for room, entry in graph_links.items():
    ALLOWED[room] = set(entry["links"])
    for other in entry["links"]:
        ALLOWED[room] |= passed_on(other)
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
files = sorted(p for p in src.rglob("*") if p.suffix in {".h", ".cpp"})
graph = {}
problems = []
for path in files:
    name = path.relative_to(src).as_posix()
    room = name.split("/")[0]
    if room not in ALLOWED:
        problems.append(f"{name}: room '{room}' is not in the architecture")
        continue
    component = name.rsplit(".", 1)[0]
    graph.setdefault(component, [])
    for target in include.findall(path.read_text()):
        target_room = target.split("/")[0]
        if not (src / target).exists() and not (generated / target).exists():
            problems.append(f"{name}: includes {target}, which is not in src/")
            continue
        if target.rsplit(".", 1)[0] != component:
            graph[component].append(target.rsplit(".", 1)[0])
        if target_room != room and target_room not in ALLOWED[room]:
            problems.append(f"{name}: room '{room}' may not use '{target_room}' ({target})")

# Depth-first search for a cycle among the files.
state = {}
def visit(node, trail):
    state[node] = "open"
    for nxt in graph.get(node, []):
        if state.get(nxt) == "open":
            cycle = trail[trail.index(nxt):] + [nxt]
            problems.append("include cycle: " + " -> ".join(cycle))
        elif nxt not in state:
            visit(nxt, trail + [nxt])
    state[node] = "done"
for node in graph:
    if node not in state:
        visit(node, [node])

for problem in problems:
    print(problem)
print(f"{len(graph)} components in {len({n.split('/')[0] for n in graph})} rooms, "
      f"{sum(map(len, graph.values()))} includes, {len(problems)} problems")
sys.exit(1 if problems else 0)
