// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "pick/color_chooser.h"

#include <QPointer>

class ColorDialog;
class LostWindowWatch;

// The chooser an owner uses for real: shows our ColorDialog, modal to the owner's window.
// The dialog is made at the first pick and kept, with its custom colors, for the owner's life,
// unless another program destroys its window: then the pick ends as cancelled and the next
// pick makes a new dialog.
class ColorDialogChooser : public ColorChooser
{
    Q_OBJECT
public:
    // parent is the owner widget: the dialog belongs to it and opens over its window.
    explicit ColorDialogChooser(QObject *parent = nullptr);
    ~ColorDialogChooser() override;

    void setCancelError(bool cancelError) override { m_cancelError = cancelError; }
    void setColor(qint32 packedColor) override { m_color = packedColor; }
    void setFlags(qint32 flags) override { m_flags = flags; }
    void ShowColor() override;
    qint64 Color() const override { return m_color; }

private:
    ColorDialog &dialog();
    void dropLostDialog();

    bool m_cancelError = false;
    qint32 m_color = 0;
    qint32 m_flags = 0;
    // Watched: deleting the owner's window deletes it too.
    QPointer<ColorDialog> m_dialog;
    LostWindowWatch *m_watch;
};

// The chooser an owner keeps as its child "dlg": the given one, or a new ColorDialogChooser.
ColorChooser *adoptChooser(ColorChooser *given, QObject *owner);
