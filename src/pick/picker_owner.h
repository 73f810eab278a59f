// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "color/color_components.h"
#include "pick/color_chooser.h"
#include "support/handler_guard.h"

#include <QStringList>

class QObject;
class SwatchSurface;

// The state of one picker owner (the main window or one ColorPicker) and the pick that
// fills it: chooser -> swatch -> RGB text -> RGB_Parts -> components.
class PickerOwner : public ColorComponents
{
protected:
    PickerOwner() = default;
    ~PickerOwner() = default;

    static constexpr qint32 PresetColor = 255; // pure red
    static constexpr qint32 PresetFlags = ColorChooser::FlagRgbInit | ColorChooser::FlagFullOpen;

    // Sets up the chooser without protection, so a chooser that cannot be set up throws to
    // the caller. A chooser that fails other than by a cancel changes nothing and throws.
    // After a confirmed choice a failure skips only the rest of its own step, so swatch and
    // components still agree; the pick then throws the last failure, so that it is reported.
    // When the owner goes away while the chooser is open, the pick ends at once and touches
    // nothing more. While the chooser is open, a further pick does nothing.
    void Pick(ColorChooser &dlg, SwatchSurface &Picture1);

    // Pick as the "..." button's handler on owner: a failure is reported, never thrown.
    void pickFromButton(QObject &owner, ColorChooser &dlg, SwatchSurface &Picture1);

    // Empty until the first pick; afterwards the red, green and blue texts.
    QStringList RGB_Parts;

private:
    HandlerGuard m_pickGuard{"pick"};
    bool m_picking = false;
};
