#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Uses the running program as a screen reader's tools do, through AT-SPI: reads the tree,
opens the dialog through the button's action, sets a code as text, confirms through OK's
action, and reads the code back from the code box. Prints one line per failure."""
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_tree import application, find, poll, text_of, walk

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
    return ok


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def act(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if check(action in names, f"'{node.name}' offers no {action} action (it has {names})"):
        actions.doAction(names.index(action))


# role, name, states it must have, states it must not have
MAIN_WINDOW = [
    (pyatspi.ROLE_FRAME, "Tovrin Color Picker", {"showing"}, set()),
    (pyatspi.ROLE_IMAGE, "Selected color", {"focusable"}, set()),
    (pyatspi.ROLE_PUSH_BUTTON, "Choose color", {"focusable", "enabled"}, set()),
    (pyatspi.ROLE_TEXT, "Color code", {"read only", "focusable"}, {"editable"}),
    (pyatspi.ROLE_LABEL, "Made by the Tovrin team", set(), set()),
]
DIALOG = [
    (pyatspi.ROLE_DIALOG, "Color", {"modal", "active"}, set()),
    # Each grid of wells one table, which a screen reader's look over the dialog passes over.
    (pyatspi.ROLE_TABLE, "Basic colors", {"showing"}, set()),
    (pyatspi.ROLE_TABLE, "Custom colors", {"showing"}, set()),
    (pyatspi.ROLE_TEXT, "Hex", {"editable", "focused"}, set()),
    (pyatspi.ROLE_PUSH_BUTTON, "Define Custom Colors >>", set(), {"focusable", "enabled"}),
    (pyatspi.ROLE_IMAGE, "Hue and saturation", {"focusable"}, set()),
    (pyatspi.ROLE_SLIDER, "Value slider", {"focusable"}, set()),
    (pyatspi.ROLE_IMAGE, "New color", set(), {"focusable"}),
    (pyatspi.ROLE_SPIN_BUTTON, "Value", {"focusable"}, set()),
    (pyatspi.ROLE_PUSH_BUTTON, "OK", {"focusable", "is default"}, set()),
]


def check_widest_range(node, what):
    """Qt 6.4's bridge asks for the rectangle of every offset of a range itself: the widest
    range must still be answered at once, with the rectangle of the whole text."""
    text = node.queryText()
    started = time.monotonic()
    try:
        widest = text.getRangeExtents(-2**31, 2**31 - 1, 0)
    except Exception as error:  # the call timed out: the program is deaf to the rest too
        sys.exit(f"FAIL: {what}: GetRangeExtents(INT_MIN, INT_MAX) got no answer: {error}")
    took = time.monotonic() - started
    check(took < 2, f"{what}: GetRangeExtents(INT_MIN, INT_MAX) took {took:.1f} s")
    whole = text.getRangeExtents(0, text.characterCount, 0)
    check(widest == whole, f"{what}: the widest range is {widest}, the whole text {whole}")


# What the program tells of its windows, focus, text and descriptions, as a screen reader hears
# it: (event type, name of its source), in order.
news = []


def listen(*kinds):
    pyatspi.Registry.registerEventListener(
        lambda event: news.append((event.type, event.source.name)), *kinds)


listen("window:activate", "window:deactivate", "object:text-changed",
       "object:property-change:accessible-description")
# Registered last: once the program tells this, it has learned of every kind above.
listen("object:state-changed:focused")


def hear(seconds, until=lambda: False):
    """Takes in the events that come within the time, or until the condition holds."""
    deadline = time.time() + seconds
    while time.time() < deadline and not until():
        if not GLib.MainContext.default().iteration(False):
            time.sleep(0.01)


def told(kind):
    return any(k.startswith(kind) for k, _ in news)


def check_activated(when, activated):
    """The window that became active is told so once; no other is told so."""
    # Under load the window manager may activate the window seconds after it shows.
    hear(20, until=lambda: told("window:activate"))
    hear(1)
    heard = [name for kind, name in news if kind == "window:activate"]
    check(heard == [activated], f"{when}, the windows told {news}")
    news.clear()


def program_tells_listeners(one, other):
    """The program learns of listeners through the bus, in its own time: it has once it tells of
    a focus change. Moves the focus between two controls until it does."""
    for attempt in range(20):
        unfocused = one if "focused" not in states(one) else other
        unfocused.queryComponent().grabFocus()
        hear(1, until=lambda: told("object:state-changed:focused"))
        if told("object:state-changed:focused"):
            if attempt:
                print(f"note: the program told of its focus at attempt {attempt + 1}",
                      file=sys.stderr)
            return True
        # Qt 6.4's bridge reads the listeners before it subscribes to news of new ones: one
        # registered in between stays unknown to it until another is registered.
        pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused")
    return False


def check_table(root, table):
    for role, name, present, absent in table:
        node = find(root, role, name)
        if not check(node is not None, f"no {role} named '{name}'"):
            continue
        have = states(node)
        check(present <= have, f"{role} '{name}' lacks {sorted(present - have)}")
        check(not absent & have, f"{role} '{name}' has {sorted(absent & have)}")


app = poll(application, 20)
if app is None:
    sys.exit(f"FAIL: {APP} is not on the accessibility bus")
window = find(app, pyatspi.ROLE_FRAME, "Tovrin Color Picker")
check_table(app, MAIN_WINDOW)
code_box = find(app, pyatspi.ROLE_TEXT, "Color code")
button = find(app, pyatspi.ROLE_PUSH_BUTTON, "Choose color")
check(poll(lambda: text_of(code_box) == "0x000000FF"), "the code box does not read 0x000000FF")
check_widest_range(code_box, "the code box")
try:
    code_box.queryEditableText()
    failures.append("the code box offers its text for editing")
except NotImplementedError:
    pass

check(program_tells_listeners(code_box, button), "the program tells nobody of its focus")

# Open the dialog through the button's action, set a code as text, confirm through OK.
news.clear()
act(button, "Press")
dialog = poll(lambda: find(app, pyatspi.ROLE_DIALOG, "Color"))
if dialog is None:
    sys.exit("FAIL: the button's Press action opened no dialog")
check_activated("as the dialog opened", "Color")
check_table(dialog, DIALOG)
names = [node.name for node in walk(dialog) if "focusable" in states(node)]
shared = sorted({name for name in names if names.count(name) > 1})
check(not shared, f"controls share a name: {shared}")
check(all(names), "a focusable control has no name")

hex_field = find(dialog, pyatspi.ROLE_TEXT, "Hex")
check(text_of(hex_field) == "#FF0000", f"the dialog opened on {text_of(hex_field)}")
check_widest_range(hex_field, "the hex field")
hex_field.queryEditableText().setTextContents("#0080FF")
spins = {name: find(dialog, pyatspi.ROLE_SPIN_BUTTON, name) for name in ("Red", "Green", "Blue")}
check(poll(lambda: [int(spins[n].queryValue().currentValue) for n in ("Red", "Green", "Blue")]
           == [0, 128, 255]), "the code set as text did not reach Red, Green and Blue")

# A well's toggle picks its color, and a value set through Value is taken as typed.
well = find(dialog, pyatspi.ROLE_RADIO_BUTTON, "Basic color 22: #0000FF")
act(well, "Toggle")
check(poll(lambda: text_of(hex_field) == "#0000FF"), "the well's toggle did not pick it")
spins["Green"].queryValue().currentValue = 128.0
check(poll(lambda: text_of(hex_field) == "#0080FF"), "Green set through Value was not taken")

act(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"), "Press")
check(poll(lambda: text_of(code_box) == "0x0080FFFF"),
      f"the code box reads {text_of(code_box)} after OK, not 0x0080FFFF")
check(poll(lambda: "#0080FF" in button.description),
      f"the button does not tell the chosen color: '{button.description}'")
check_activated("as the dialog closed", "Tovrin Color Picker")

# Opened again on the color it showed when cancelled, the dialog has nothing new to tell of its
# controls.
for opening in ("first", "second"):
    news.clear()
    act(button, "Press")
    check(poll(lambda: "active" in states(dialog)), "the button's Press action did not reopen it")
    hear(1)
    changes = [(kind, name) for kind, name in news
               if kind.startswith(("object:text-changed", "object:property-change"))]
    check(opening == "first" or not changes,
          f"opened again on the same color, the controls told {changes}")
    act(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Cancel"), "Press")
    check(poll(lambda: "active" in states(window)),
          "Cancel's Press action did not close the dialog")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
