#pragma once

#include "picking/picker_owner.h"

#include <QWidget>
#include <array>
#include <optional>

class ColorChooser;
class QLabel;
class QLineEdit;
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
    void Timer1_Timer();
    void FindColor_Click();

    Swatch *Picture1;
    QLineEdit *Label1;
    QTimer *Timer1;
    ColorChooser *dlg;
    QLabel *Label2;

    // The components the code box shows: a tick that finds them unchanged has nothing to do.
    std::optional<std::array<float, 3>> m_shownComponents;
};
