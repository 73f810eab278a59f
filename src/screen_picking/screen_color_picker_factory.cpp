// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "screen_picking/screen_color_picker_factory.h"

#include "screen_picking/live_screen_color_picker.h"
#include "screen_picking/portal_color_picker.h"
#include "screen_picking/x11_pixel_reader.h"
#include "session/desktop_session.h"

using namespace Qt::StringLiterals;

ScreenColorPicker *screenColorPickerFor(const QString &platformName, QObject *parent)
{
    // On a Wayland desktop only the portal sees the screen, also for a program that runs as
    // an X11 client of Xwayland: X there reads nothing and misses the pointer.
    if (isWaylandSession() || platformName.startsWith(u"wayland"_s))
        return new PortalColorPicker(parent);
    if (platformName == u"xcb"_s)
        return new LiveScreenColorPicker(std::make_unique<X11PixelReader>(), parent);
    return nullptr;
}
