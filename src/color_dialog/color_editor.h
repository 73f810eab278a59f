// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QWidget>

class ColorNameLine;
class ColorPreview;
class HueSaturationField;
class QLineEdit;
class QSlider;
class QSpinBox;

// Defines a color by hue and saturation (a field) and value (a slider), by hue, saturation and
// value or red, green and blue in number boxes, or by a typed hexadecimal code, with a preview.
// The color set in any one way is kept exactly; the other controls follow it. setColor emits
// nothing; colorEdited tells of each change the user makes.
class ColorEditor : public QWidget
{
    Q_OBJECT
public:
    // The most the hex field holds.
    static constexpr int HexFieldLength = 32;

    explicit ColorEditor(QWidget *parent);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // Puts the keyboard in the hex field with its text selected, ready to type over.
    void focusHexField();
    QLineEdit *hexField() const;
    QWidget *preview() const;
    // Whether the hex field holds a color, as typed or as the editor wrote it.
    bool hexFieldHoldsColor() const;
    // Has screen readers say the color's name.
    void announceName();
    // The controls in reading order, row by row, for the dialog's tab order.
    QList<QWidget *> controlsInReadingOrder() const;

Q_SIGNALS:
    void colorEdited(const QColor &color);
    // Something dropped on the editor was no color: why, in a line for the user.
    void transferRefused(const QString &why);

private:
    enum class Source { Other, HueSatValue, HexField };

    void edit(const QColor &color, Source source);
    void editHueSatValue(int hue, int saturation, int value);
    void display(const QColor &color, Source source);

    QColor m_color;
    // Kept apart from m_color: a grey has no hue, and the user's hue must outlast it.
    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 0;
    // Set while the editor writes its own controls, whose change signals are then no edits.
    bool m_showing = false;

    HueSaturationField *m_hueSatField;
    QSlider *m_valueSlider;
    ColorPreview *m_preview;
    QSpinBox *m_hueSpin;
    QSpinBox *m_satSpin;
    QSpinBox *m_valSpin;
    QSpinBox *m_redSpin;
    QSpinBox *m_greenSpin;
    QSpinBox *m_blueSpin;
    QLineEdit *m_hexEdit;
    ColorNameLine *m_nameLine;
};
