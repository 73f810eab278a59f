#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""A hostile AT-SPI client: raw messages, built here with any signature, to every object of the
running program (the dialog's too) over the real accessibility bus, each with a deadline. Every
message must be answered, with a reply or a D-Bus error, the program must stay small, and no text
may gain characters nobody sent. Argument: the program's process id. Prints one line per
failure."""
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

PID = int(sys.argv[1])
DEADLINE_MS = 5000
INT_MIN, INT_MAX = -2**31, 2**31 - 1
ROOT = "/org/a11y/atspi/accessible/root"
ACCESSIBLE = "org.a11y.atspi.Accessible"
TEXT = "org.a11y.atspi.Text"
EDITABLE = "org.a11y.atspi.EditableText"
PROPERTIES = "org.freedesktop.DBus.Properties"
# Memory the program may gain over the run, in kB: a string built to a hostile length is GiBs.
GROWTH_KB = 150_000

failures = []

# The methods of each interface with their arguments, as AT-SPI defines them.
METHODS = {
    ACCESSIBLE: {"GetChildAtIndex": "i", "GetChildren": "", "GetIndexInParent": "",
                 "GetRelationSet": "", "GetRole": "", "GetRoleName": "",
                 "GetLocalizedRoleName": "", "GetState": "", "GetAttributes": "",
                 "GetApplication": "", "GetInterfaces": ""},
    "org.a11y.atspi.Application": {"GetLocale": "u"},
    "org.a11y.atspi.Component": {"Contains": "iiu", "GetAccessibleAtPoint": "iiu",
                                 "GetExtents": "u", "GetPosition": "u", "GetSize": "",
                                 "GetLayer": "", "GetMDIZOrder": "", "GetAlpha": "",
                                 "SetExtents": "iiiiu", "SetPosition": "iiu", "SetSize": "ii"},
    "org.a11y.atspi.Action": {"GetDescription": "i", "GetName": "i", "GetKeyBinding": "i",
                              "GetActions": "", "DoAction": "i"},
    TEXT: {"GetText": "ii", "SetCaretOffset": "i", "GetTextBeforeOffset": "iu",
           "GetTextAtOffset": "iu", "GetTextAfterOffset": "iu", "GetStringAtOffset": "iu",
           "GetCharacterAtOffset": "i", "GetAttributeValue": "is", "GetAttributes": "i",
           "GetAttributeRun": "ib", "GetDefaultAttributes": "", "GetDefaultAttributeSet": "",
           "GetCharacterExtents": "iu", "GetOffsetAtPoint": "iiu", "GetNSelections": "",
           "GetSelection": "i", "AddSelection": "ii", "RemoveSelection": "i",
           "SetSelection": "iii", "GetRangeExtents": "iiu", "GetBoundedRanges": "iiiiuuu",
           "ScrollSubstringTo": "iiu"},
    EDITABLE: {"SetTextContents": "s", "InsertText": "isi", "CopyText": "ii", "CutText": "ii",
               "DeleteText": "ii", "PasteText": "i"},
    "org.a11y.atspi.Value": {},
}
SAMPLE = {"i": 0, "u": 0, "s": "x", "b": False}


def check(ok, what):
    if not ok:
        failures.append(what)
    return ok


def memory_kb(field):
    with open(f"/proc/{PID}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                            GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, DEADLINE_MS,
                            None).unpack()[0]
bus = Gio.DBusConnection.new_for_address_sync(
    address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
    Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)


def program_name():
    names = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "ListNames", None, None, Gio.DBusCallFlags.NONE, DEADLINE_MS,
                          None).unpack()[0]
    for name in names:
        if not name.startswith(":"):
            continue
        try:
            pid = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE,
                                DEADLINE_MS, None).unpack()[0]
        except GLib.Error:
            continue
        if pid == PID:
            # The program's connection that serves the tree, not any other it may hold.
            try:
                bus.call_sync(name, ROOT, ACCESSIBLE, "GetRole", None, None,
                              Gio.DBusCallFlags.NONE, DEADLINE_MS, None)
                return name
            except GLib.Error:
                continue
    return None


def poll(probe, seconds=20):
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)


NAME = poll(program_name)
if NAME is None:
    sys.exit("FAIL: the program is not on the accessibility bus")


class Silent(Exception):
    """The program did not answer within the deadline, or is gone."""


calls = 0
slowest = 0.0


def call(path, interface, member, signature="", arguments=(), what=None):
    """The reply's values, or the D-Bus error's name; raises Silent when there is neither."""
    global calls, slowest
    parameters = GLib.Variant(f"({signature})", tuple(arguments)) if signature else None
    started = time.monotonic()
    calls += 1
    try:
        answer = bus.call_sync(NAME, path, interface, member, parameters, None,
                               Gio.DBusCallFlags.NO_AUTO_START, DEADLINE_MS, None).unpack()
        slowest = max(slowest, time.monotonic() - started)
        return answer
    except GLib.Error as error:
        remote = Gio.DBusError.get_remote_error(error)
        if remote and remote not in ("org.freedesktop.DBus.Error.NoReply",
                                     "org.freedesktop.DBus.Error.ServiceUnknown"):
            return remote
        took = time.monotonic() - started
        raise Silent(f"{what or member} on {path}: no answer after {took:.1f} s "
                     f"({error.message})") from None


def give_up(why):
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(f"FAIL: {why}")


def ask(path, interface, member, signature="", arguments=()):
    """call(), with a silence written down as a failure; ends the run if the program is gone."""
    try:
        answer = call(path, interface, member, signature, arguments)
        if not os.path.exists(f"/proc/{PID}"):
            give_up(f"the program ended on {member}{tuple(arguments)} to {interface} on {path}")
        return answer
    except Silent as silence:
        failures.append(str(silence))
        try:
            call(ROOT, ACCESSIBLE, "GetRole")
        except Silent:
            give_up("the program no longer answers")
        return None


def children(path):
    answer = ask(path, ACCESSIBLE, "GetChildren")
    return [child for _, child in answer[0]] if isinstance(answer, tuple) else []


def name_of(path):
    answer = ask(path, PROPERTIES, "Get", "ss", (ACCESSIBLE, "Name"))
    return answer[0] if isinstance(answer, tuple) else None


def role(path):
    """The role as AT-SPI numbers it: role names are each library's own words."""
    answer = ask(path, ACCESSIBLE, "GetRole")
    return answer[0] if isinstance(answer, tuple) else None


def walk(path):
    yield path
    for child in children(path):
        if child != "/org/a11y/atspi/null":
            yield from walk(child)


def find(wanted, name):
    return next((path for path in walk(ROOT) if role(path) == wanted and name_of(path) == name),
                None)


def text_of(path):
    answer = ask(path, TEXT, "GetText", "ii", (0, -1))
    return answer[0] if isinstance(answer, tuple) else None


def interfaces_of(path):
    answer = ask(path, ACCESSIBLE, "GetInterfaces")
    return set(answer[0]) if isinstance(answer, tuple) else set()


# The dialog holds the spin boxes and the hex field: open it through the button's action.
button = poll(lambda: find(Atspi.Role.PUSH_BUTTON, "Choose color"))
if not check(button is not None, "no button named 'Choose color'"):
    sys.exit("FAIL: " + failures[0])
actions = ask(button, "org.a11y.atspi.Action", "GetActions")[0]
ask(button, "org.a11y.atspi.Action", "DoAction", "i",
    ([name for name, _, _ in actions].index("Press"),))
if poll(lambda: find(Atspi.Role.DIALOG, "Color")) is None:
    sys.exit("FAIL: the button's Press action opened no dialog")

objects = list(walk(ROOT))
texts = [path for path in objects if TEXT in interfaces_of(path)]
spins = [path for path in objects if role(path) == Atspi.Role.SPIN_BUTTON]
check(len(spins) == 6 and all(path in texts for path in spins),
      f"expected six spin boxes with text, found {len(spins)}")
start_hwm = memory_kb("VmHWM")
start_rss = memory_kb("VmRSS")

# 1. Every method of every interface an object has, short of an argument and with arguments of
# a type no method takes; the Properties methods likewise, and GetAll for each interface.
for path in objects:
    offered = interfaces_of(path)
    for interface in offered:
        for member, signature in METHODS.get(interface, {}).items():
            if signature:
                ask(path, interface, member, signature[:-1],
                    tuple(SAMPLE[kind] for kind in signature[:-1]))
            # 64-bit integers, which no AT-SPI method takes.
            ask(path, interface, member, "x" * (len(signature) or 1),
                (0,) * (len(signature) or 1))
        answer = ask(path, PROPERTIES, "GetAll", "s", (interface,))
        check(isinstance(answer, tuple), f"GetAll({interface}) on {path} answered {answer}")
    for interface, member, signature, arguments in (
            (ACCESSIBLE, "GetChildAtIndex", "i", (INT_MAX,)),
            (ACCESSIBLE, "GetChildAtIndex", "i", (INT_MIN,)),
            ("org.a11y.atspi.Component", "GetExtents", "u", (99,)),
            ("org.a11y.atspi.Component", "GetAccessibleAtPoint", "iiu", (INT_MAX, INT_MIN, 0)),
            ("org.a11y.atspi.Action", "GetName", "i", (INT_MAX,)),
            ("org.a11y.atspi.Action", "DoAction", "i", (INT_MIN,))):
        ask(path, interface, member, signature, arguments)
    ask(path, PROPERTIES, "GetAll", "s", ("org.example.Nothing",))
    ask(path, PROPERTIES, "GetAll", "", ())
    ask(path, PROPERTIES, "Get", "s", (ACCESSIBLE,))
    ask(path, PROPERTIES, "Get", "ss", (TEXT, "RangeExtents"))
    ask(path, PROPERTIES, "Set", "ss", (ACCESSIBLE, "Name"))
    ask(path, PROPERTIES, "Set", "ssv", (ACCESSIBLE, "Name", GLib.Variant("s", "x")))
answer = ask(ROOT, PROPERTIES, "Set", "ssv", ("org.a11y.atspi.Application", "Id",
                                              GLib.Variant("i", 7)))
check(answer == (), f"Set of the application's Id answered {answer}")

# 2. Every boundary type at every offset of every text, and a few beyond: the piece answered
# must be the text's own.
for path in texts:
    text = text_of(path) or ""
    offsets = list(range(-3, len(text) + 4)) + [INT_MIN, INT_MAX]
    for offset in offsets:
        for member, kinds in (("GetTextAtOffset", range(8)), ("GetTextBeforeOffset", range(8)),
                              ("GetTextAfterOffset", range(8)), ("GetStringAtOffset", range(6))):
            for kind in kinds:
                answer = ask(path, TEXT, member, "iu", (offset, kind))
                if isinstance(answer, tuple):
                    piece, start, end = answer
                    check(start < 0 or piece == text[start:end],
                          f"{member}({offset}, {kind}) on '{text}' answered {answer}")

# 3. Absurd positions and lengths on every text; edits must leave no character nobody sent.
for path in texts:
    before = text_of(path) or ""
    for member, signature, arguments in (
            ("GetText", "ii", (INT_MIN, INT_MAX)),
            ("GetRangeExtents", "iiu", (INT_MIN, INT_MAX, 0)),
            ("GetRangeExtents", "iiu", (0, 1, 99)),
            ("GetCharacterExtents", "iu", (INT_MAX, 0)),
            ("GetCharacterAtOffset", "i", (INT_MAX,)),
            ("GetOffsetAtPoint", "iiu", (INT_MAX, INT_MIN, 0)),
            ("GetAttributes", "i", (INT_MAX,)),
            ("GetAttributeRun", "ib", (INT_MIN, True)),
            ("GetAttributeValue", "is", (INT_MAX, "weight")),
            ("GetSelection", "i", (INT_MAX,)),
            ("SetSelection", "iii", (INT_MAX, INT_MIN, INT_MAX)),
            ("AddSelection", "ii", (INT_MIN, INT_MAX)),
            ("RemoveSelection", "i", (INT_MAX,)),
            ("GetBoundedRanges", "iiiiuuu", (0, 0, 1000, 1000, 0, 0, 0)),
            ("SetCaretOffset", "i", (INT_MAX,))):
        ask(path, TEXT, member, signature, arguments)
    # Each edit starts from the text as it was; the copy puts the whole text on the clipboard,
    # for the paste to insert it again.
    for member, signature, arguments, sent in (
            ("InsertText", "isi", (0, "#", INT_MAX), "#"),
            ("InsertText", "isi", (INT_MAX, "1", 1), "1"),
            ("InsertText", "isi", (1, "0", 64), "0"),
            ("InsertText", "isi", (INT_MIN, "2", -7), "2"),
            ("CopyText", "ii", (INT_MIN, INT_MAX), ""),
            ("PasteText", "i", (INT_MAX,), before),
            ("DeleteText", "ii", (INT_MAX, INT_MAX), ""),
            ("CutText", "ii", (INT_MAX, INT_MIN), before)):
        ask(path, EDITABLE, "SetTextContents", "s", (before,))
        ask(path, EDITABLE, member, signature, arguments)
        after = text_of(path) or ""
        if member == "InsertText":
            # Taken as sent, clamped to the text and to the string, or refused; D-Bus cuts a
            # string at its first NUL, so garbage shows as a text cut short.
            position = min(max(arguments[0], 0), len(before))
            inserted = arguments[1][:max(arguments[2], 0)]
            expected = before[:position] + inserted + before[position:]
            taken = {before, expected}
            if path in spins and expected.isdigit():
                taken.add(str(int(expected)))  # a spin box drops leading zeros
            check(after in taken,
                  f"{member}{arguments} left '{after}' in a text that read '{before}'")
        check(set(after) <= set(before) | set(sent),
              f"{member}{arguments} left '{after}' in a text that read '{before}'")
        check(len(after) <= len(before) + len(sent),
              f"{member}{arguments} made '{before}' {len(after)} characters long")
    ask(path, EDITABLE, "SetTextContents", "s", (before,))

for path in spins:
    for value in (GLib.Variant("d", float("nan")), GLib.Variant("s", "12"),
                  GLib.Variant("d", 1e300)):
        ask(path, PROPERTIES, "Set", "ssv", ("org.a11y.atspi.Value", "CurrentValue", value))

growth = memory_kb("VmHWM") - start_hwm
check(growth < GROWTH_KB, f"the program's peak memory grew by {growth} kB")
check(memory_kb("VmRSS") - start_rss < GROWTH_KB, "the program's memory grew")
code_box = find(Atspi.Role.TEXT, "Color code")
check(code_box is not None and text_of(code_box) == "0x000000FF",
      "the read-only code box changed")
# The dialog goes as a user would leave it, so that the program can end cleanly.
cancel = find(Atspi.Role.PUSH_BUTTON, "Cancel")
if check(cancel is not None, "no Cancel button"):
    actions = ask(cancel, "org.a11y.atspi.Action", "GetActions")[0]
    ask(cancel, "org.a11y.atspi.Action", "DoAction", "i",
        ([name for name, _, _ in actions].index("Press"),))
print(f"atspi_hostile: {calls} messages to {len(objects)} objects ({len(texts)} texts), the "
      f"slowest answered in {slowest * 1000:.0f} ms, peak memory grew by {growth} kB")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
