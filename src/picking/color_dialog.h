#pragma once

#include "picking/color_dialog_chooser.h"

#include <QDialog>

class ColorWell;
class HueSaturationField;
class QFrame;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

// A full color dialog: basic colors, custom colors and a section to define new ones by hue,
// saturation and value, by red, green and blue, or by a typed hexadecimal code.
// The color the user sets in any one way is kept exactly; the other controls follow it.
class ColorDialog : public QDialog
{
    Q_OBJECT
public:
    // customColors and nextCustomSlot belong to the chooser, so they outlive the dialog.
    ColorDialog(QWidget *parent, const QColor &initial, bool customSectionExpanded,
                ColorDialogChooser::CustomColors &customColors, int &nextCustomSlot);

    QColor currentColor() const { return m_current; }
    void setCurrentColor(const QColor &color);

    // Accepts #RRGGBB, RRGGBB and this program's 0xRRGGBBFF code, in either case.
    static bool parseColorText(const QString &text, QColor *color);

    void accept() override;

private:
    enum class Source { Other, HueSatValue, HexField };

    QWidget *makeBasicSection();
    QWidget *makeCustomSection();
    void expandCustomSection();
    void setFromHueSatValue(int hue, int saturation, int value);
    void present(const QColor &color, Source source);
    void addToCustomColors();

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
};
