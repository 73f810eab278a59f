// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

// The modal color chooser a pick drives. Colors are packed 0x00BBGGRR. Any operation may throw
// PickError; with CancelError set, ShowColor throws pick_errors::Cancel when the user closes
// the chooser without confirming.
class ColorChooser : public QObject
{
    Q_OBJECT
public:
    // Flags: open with Color selected, and with the custom-color section expanded.
    static constexpr qint32 FlagRgbInit = 1;
    static constexpr qint32 FlagFullOpen = 2;

    using QObject::QObject;

    virtual void setCancelError(bool cancelError) = 0;
    virtual void setColor(qint32 packedColor) = 0;
    virtual void setFlags(qint32 flags) = 0;
    // Blocks until the user closes the chooser. When the chooser itself is destroyed
    // meanwhile (its owner went away), it returns without touching anything.
    virtual void ShowColor() = 0;
    // Wider than 32 bits on purpose: the pick itself checks that the value fits.
    virtual qint64 Color() const = 0;
};
