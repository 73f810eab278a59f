#pragma once

#include "picking/color_dialog_chooser.h"

#include <QDialog>

class ColorWell;
class HueSaturationField;
class QFrame;
class QLineEdit;
class QPushButton;
class QSlider;
class QLabel;
class QSpinBox;
class QWidget;
class ScreenColorSource;

// A full color dialog: basic colors, custom colors and a section to define new ones by hue,
// saturation and value, by red, green and blue, or by a typed hexadecimal code.
// The color the user sets in any one way is kept exactly; the other controls follow it.
class ColorDialog : public QDialog
{
    Q_OBJECT
public:
    // customColors and nextCustomSlot belong to the chooser, so they outlive the dialog.
    // Without a screenSource (which the dialog takes over) the screen cannot be picked from.
    ColorDialog(QWidget *parent, const QColor &initial, bool customSectionExpanded,
                ColorDialogChooser::CustomColors &customColors, int &nextCustomSlot,
                ScreenColorSource *screenSource = nullptr);

    QColor currentColor() const { return m_current; }

    // Accepts #RRGGBB, RRGGBB and this program's 0xRRGGBBFF code, in either case.
    static bool parseColorText(const QString &text, QColor *color);

    void accept() override;
    void done(int result) override;

protected:
    // While picking from the screen the dialog holds the pointer and the keyboard.
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Source { Other, HueSatValue, HexField };

    QWidget *makeBasicSection();
    QWidget *makeCustomSection();
    void expandCustomSection();
    void setFromHueSatValue(int hue, int saturation, int value);
    void present(const QColor &color, Source source);
    void addToCustomColors();
    void pickScreenColor();
    void followPointer(const QPointF &globalPosition);
    void finishPickingFromScreen();

    QColor m_current;
    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 0;
    ColorDialogChooser::CustomColors &m_customColors;
    int &m_nextCustomSlot;

    QList<ColorWell *> m_customWells;
    QPushButton *m_defineButton = nullptr;
    QWidget *m_customSection = nullptr;
    HueSaturationField *m_hueSatField = nullptr;
    QSlider *m_valueSlider = nullptr;
    QFrame *m_preview = nullptr;
    QSpinBox *m_hueSpin = nullptr;
    QSpinBox *m_satSpin = nullptr;
    QSpinBox *m_valSpin = nullptr;
    QSpinBox *m_redSpin = nullptr;
    QSpinBox *m_greenSpin = nullptr;
    QSpinBox *m_blueSpin = nullptr;
    QLineEdit *m_hexEdit = nullptr;

    ScreenColorSource *m_screenSource = nullptr;
    QPushButton *m_pickScreenButton = nullptr;
    QLabel *m_screenStatus = nullptr;
    bool m_pickingFromScreen = false;
    QColor m_colorBeforePicking;
};
