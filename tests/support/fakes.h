// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "color/packed_color.h"
#include "pick/color_chooser.h"
#include "pick/pick_error.h"
#include "pick/swatch_surface.h"

#include <QList>
#include <optional>

// A chooser that plays the user (confirm a color or cancel) and can fail at one operation.
class FakeChooser : public ColorChooser
{
public:
    enum Operation { None, SetCancelError, SetColor, SetFlags, Show, ReadColor };

    // What the user does in the chooser; std::nullopt cancels.
    std::optional<qint64> userChoice = 0;
    Operation failAt = None;
    qint32 failNumber = 0;

    // What each show saw: CancelError, Color and Flags as set before it.
    struct Preset
    {
        bool cancelError;
        qint64 color;
        qint32 flags;
        bool operator==(const Preset &) const = default;
    };
    QList<Preset> shows;

    void setCancelError(bool cancelError) override
    {
        failIf(SetCancelError);
        m_cancelError = cancelError;
    }
    void setColor(qint32 packedColor) override
    {
        failIf(SetColor);
        m_color = packedColor;
    }
    void setFlags(qint32 flags) override
    {
        failIf(SetFlags);
        m_flags = flags;
    }
    void ShowColor() override
    {
        shows.append({m_cancelError, m_color, m_flags});
        failIf(Show);
        if (!userChoice) {
            if (m_cancelError)
                throw PickError(pick_errors::Cancel, "cancelled");
            return;
        }
        m_color = *userChoice;
    }
    qint64 Color() const override
    {
        failIf(ReadColor);
        return m_color;
    }

private:
    void failIf(Operation operation) const
    {
        if (failAt == operation)
            throw PickError(failNumber, "injected failure");
    }

    bool m_cancelError = false;
    qint64 m_color = 0;
    qint32 m_flags = 0;
};

// A swatch that remembers its color and can refuse to be written or read.
class FakeSwatch : public SwatchSurface
{
public:
    qint32 color = 0x00C8D0D4;
    bool failWrite = false;
    bool failRead = false;

    void setBackColor(qint32 packedColor) override
    {
        if (failWrite)
            throw PickError(380, "invalid property value");
        color = packedColor;
    }
    qint32 BackColor() const override
    {
        if (failRead)
            throw PickError(pick_errors::InternalError, "cannot read color");
        return color;
    }
};
