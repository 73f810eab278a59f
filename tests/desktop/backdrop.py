#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""A window of one solid color, "backdrop", for a desktop that paints no wallpaper of its own
(KWin without Plasma), so that a pick from the screen has a known color to find."""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402

window = Gtk.Window(title="backdrop")
style = Gtk.CssProvider()
style.load_from_data(("window { background: %s; }" % sys.argv[1]).encode())
Gtk.StyleContext.add_provider_for_screen(
    Gdk.Screen.get_default(), style, Gtk.STYLE_PROVIDER_PRIORITY_APPLICATION)
window.set_decorated(False)
window.set_default_size(1024, 768)
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
