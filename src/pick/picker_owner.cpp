// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "pick/picker_owner.h"

#include "pick/pick_error.h"
#include "pick/swatch_surface.h"

#include <QPointer>
#include <QScopeGuard>
#include <limits>
#include <new>

using namespace Qt::StringLiterals;

namespace {

// Runs one step of a pick; a failure ends only that step and leaves its number behind.
template <typename Step> void resumeNext(qint32 &errorCode, Step &&step)
{
    try {
        step();
    } catch (const PickError &error) {
        errorCode = error.number;
    } catch (const std::bad_alloc &) {
        errorCode = pick_errors::OutOfMemory;
    } catch (const std::exception &) {
        errorCode = pick_errors::InternalError;
    }
}

qint32 toPackedColor(qint64 value)
{
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw PickError(pick_errors::Overflow, "chooser color does not fit 32 bits");
    return static_cast<qint32>(value);
}

const QString &element(const QStringList &parts, qsizetype index)
{
    if (index >= parts.size())
        throw PickError(pick_errors::SubscriptOutOfRange, "no such part of the color");
    return parts[index];
}

float toSingle(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        throw PickError(pick_errors::TypeMismatch, "color part is not a number");
    if (value > std::numeric_limits<float>::max() || value < std::numeric_limits<float>::lowest())
        throw PickError(pick_errors::Overflow, "color part is out of range");
    return static_cast<float>(value);
}

} // namespace

void PickerOwner::Pick(ColorChooser &dlg, SwatchSurface &Picture1)
{
    // The open chooser is the user's: presetting it again (a host's call, an assistive tool's
    // press on the button it blocks) would throw their choice away, and a second show returns
    // at once.
    if (m_picking)
        return;
    dlg.setCancelError(true);
    dlg.setColor(PresetColor);
    dlg.setFlags(PresetFlags);

    // The chooser is the owner's child: if it is gone, so is the owner.
    const QPointer<ColorChooser> chooserAlive(&dlg);
    m_picking = true;
    const auto shown = qScopeGuard([&] {
        if (chooserAlive)
            m_picking = false;
    });
    qint32 errorCode = 0;
    resumeNext(errorCode, [&] { dlg.ShowColor(); });
    if (!chooserAlive || errorCode == pick_errors::Cancel)
        return;
    // A chooser that failed chose nothing: going on would store its preset as if picked.
    if (errorCode != 0)
        throw PickError(errorCode, "the color dialog failed");

    // The components always come from what the swatch shows.
    resumeNext(errorCode, [&] { Picture1.setBackColor(toPackedColor(dlg.Color())); });
    resumeNext(errorCode, [&] {
        const qint32 swatchColor = Picture1.BackColor();
        RGB_Parts = LongToRGBString(swatchColor).split(u'|');
    });
    resumeNext(errorCode, [&] { Red_Color = toSingle(element(RGB_Parts, 0)); });
    resumeNext(errorCode, [&] { Green_Color = toSingle(element(RGB_Parts, 1)); });
    resumeNext(errorCode, [&] { Blue_Color = toSingle(element(RGB_Parts, 2)); });
    if (errorCode != 0)
        throw PickError(errorCode, "the picked color could not be stored");
}

void PickerOwner::pickFromButton(QObject &owner, ColorChooser &dlg, SwatchSurface &Picture1)
{
    const QPointer<QObject> ownerAlive(&owner);
    const auto failure = failureOf([&] { Pick(dlg, Picture1); });
    if (ownerAlive)
        m_pickGuard.record(failure);
}
