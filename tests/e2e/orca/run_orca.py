#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Starts Orca's entry point as its launcher does, but with this folder's speech recorder as
its speech server, the settings folder given as the first argument, and without the launcher's
hunt for other processes named orca (it kills or refuses them: other users of the machine).
Orca's signal handlers run only when its GLib loop wakes, so a timer wakes it five times a
second and SIGTERM ends it within a second."""
import os
import sys

sys.path.insert(1, os.path.dirname(os.path.abspath(__file__)))

import gi  # noqa: E402

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, GLib  # noqa: E402

from orca import orca  # noqa: E402


def settings_manager():
    """Orca's settings manager and the folder it keeps its settings in, by the names of the Orca
    found: Orca 43 has them in orca.orca in camelCase, Orca 48 in a module of their own."""
    if hasattr(orca, "getSettingsManager"):  # Orca 43
        manager = orca.getSettingsManager()
        return manager, manager.getPrefsDir
    from orca import settings_manager as module  # Orca 48
    manager = module.get_manager()
    return manager, manager.get_prefs_dir


if Gdk.Display.get_default() is None:
    sys.exit("run_orca: no display")
manager, prefs_dir = settings_manager()
manager.activate(sys.argv[1], {
    "speechServerFactory": "speech_recorder",
    "speechFactoryModules": ["speech_recorder"],
})
sys.path.insert(0, prefs_dir())
GLib.timeout_add(200, lambda: True)
sys.exit(orca.main())
