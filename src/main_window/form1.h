// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "pick/picker_owner.h"

#include <QWidget>
#include <array>
#include <optional>

class ColorChooser;
class CodeBox;
class QLabel;
class QTimer;
class Swatch;

// The program's one window: the swatch with its "..." button, the read-only code box that a
// 50 ms refresh keeps up to date, and the credit line.
class Form1 : public QWidget, public PickerOwner
{
    Q_OBJECT
public:
    static constexpr QSize ClientSize{225, 66};
    static constexpr int RefreshIntervalMs = 50;

    // Takes ownership of chooser; without one the window makes its own color dialog.
    explicit Form1(ColorChooser *chooser = nullptr);

private:
    void refreshCode();
    void showColorName();

    // Created in this order; their object names are Picture1, Label1, Timer1, dlg and Label2.
    Swatch *m_swatch;
    CodeBox *m_codeBox;
    QTimer *m_refreshTimer;
    ColorChooser *m_chooser;
    QLabel *m_credits;

    HandlerGuard m_refreshGuard{"refresh"};
    // The components the code box shows: a tick that finds them unchanged has nothing to do.
    std::optional<std::array<float, 3>> m_shownComponents;
};
