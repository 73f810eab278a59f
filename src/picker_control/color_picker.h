// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "pick/picker_owner.h"

#include <QWidget>

class ColorChooser;
class Swatch;

// The picker as a control for a host window of the program: a swatch with a "..." button, its
// own chooser and its own stored color. Hosts read the color through the seven members.
class ColorPicker : public QWidget, public PickerOwner
{
    Q_OBJECT
public:
    static constexpr QSize DesignSize{81, 25};

    explicit ColorPicker(QWidget *parent = nullptr);
    // Takes ownership of chooser.
    ColorPicker(ColorChooser *chooser, QWidget *parent);

    QSize sizeHint() const override { return DesignSize; }

private:
    // Created in this order; their object names are dlg and Picture1.
    ColorChooser *m_chooser;
    Swatch *m_swatch;
};
