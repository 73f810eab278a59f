// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "picker_control/color_picker.h"

#include "accessibility/roles.h"
#include "color_dialog/color_dialog_chooser.h"
#include "swatch/swatch.h"

#include <QPushButton>

ColorPicker::ColorPicker(QWidget *parent) : ColorPicker(nullptr, parent) {}

ColorPicker::ColorPicker(ColorChooser *chooser, QWidget *parent)
    : QWidget(parent), m_chooser(adoptChooser(chooser, this)), m_swatch(new Swatch(this))
{
    // A client area, as Qt shows it, that lists the swatch's button beside the swatch.
    presentWidgetsAs(staticMetaObject, QAccessible::Client);
    // No layout: a host that resizes the control only shows more or less of the swatch.
    m_swatch->setGeometry(QRect(QPoint(0, 0), DesignSize));
    resize(DesignSize);
    connect(m_swatch->findColorButton(), &QPushButton::clicked, this,
            [this] { pickFromButton(*this, *m_chooser, *m_swatch); });
}
