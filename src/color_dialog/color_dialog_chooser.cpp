// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_dialog/color_dialog_chooser.h"

#include "accessibility/updates.h"
#include "color/packed_color.h"
#include "color_dialog/color_dialog.h"
#include "pick/pick_error.h"
#include "screen_picking/screen_color_picker_factory.h"
#include "x11/lost_window_watch.h"

#include <QGuiApplication>
#include <QWidget>
#include <optional>

ColorDialogChooser::ColorDialogChooser(QObject *parent)
    : ColorChooser(parent), m_watch(new LostWindowWatch(this))
{
    connect(m_watch, &LostWindowWatch::windowLost, this, &ColorDialogChooser::dropLostDialog);
}

ColorDialogChooser::~ColorDialogChooser()
{
    delete m_dialog; // also when it is open: its exec() then returns as rejected
}

ColorDialog &ColorDialogChooser::dialog()
{
    if (!m_dialog) {
        auto *owner = qobject_cast<QWidget *>(parent());
        m_dialog =
            new ColorDialog(owner, screenColorPickerFor(QGuiApplication::platformName(), nullptr));
        m_watch->watch(m_dialog);
    }
    return *m_dialog;
}

void ColorDialogChooser::dropLostDialog()
{
    ColorDialog *lost = m_dialog;
    if (!lost)
        return;
    m_dialog = nullptr;
    lost->reject(); // ends a running exec() as Cancel does
    lost->deleteLater();
}

void ColorDialogChooser::ShowColor()
{
    // A dialog built now is on no screen reader's list yet: what building and preparing it
    // sets would only be events for them to sort through as it opens.
    std::optional<QuietAccessibilityUpdates> quiet;
    if (!m_dialog)
        quiet.emplace();
    ColorDialog &shown = dialog();
    shown.prepare((m_flags & FlagRgbInit) ? fromPacked(m_color) : QColor(Qt::black),
                  (m_flags & FlagFullOpen) != 0);
    quiet.reset();
    const QPointer<ColorDialogChooser> alive(this);
    const int result = shown.exec();
    if (!alive)
        return; // the owner went away while the dialog was open
    // Without a window manager the keyboard focus would stay with the closed dialog.
    if (auto *owner = qobject_cast<QWidget *>(parent()))
        owner->window()->activateWindow();
    if (result == QDialog::Accepted && m_dialog) {
        m_color = toPacked(m_dialog->currentColor());
    } else if (m_cancelError) {
        throw PickError(pick_errors::Cancel, "color dialog cancelled");
    }
}

ColorChooser *adoptChooser(ColorChooser *given, QObject *owner)
{
    ColorChooser *chooser = given ? given : new ColorDialogChooser;
    chooser->setParent(owner);
    chooser->setObjectName(QStringLiteral("dlg"));
    return chooser;
}
