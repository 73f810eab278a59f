// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "screen_picking/screen_color_picker_factory.h"

#include "screen_picking/live_screen_color_picker.h"
#include "screen_picking/portal_color_picker.h"
#include "screen_picking/x11_pixel_reader.h"

using namespace Qt::StringLiterals;

ScreenColorPicker *screenColorPickerFor(const QString &platformName, QObject *parent)
{
    if (platformName == u"xcb"_s)
        return new LiveScreenColorPicker(std::make_unique<X11PixelReader>(), parent);
    if (platformName.startsWith(u"wayland"_s) && PortalColorPicker::available())
        return new PortalColorPicker(parent);
    return nullptr;
}
