// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

class ColorPreview;
class ColorWell;
class HueSaturationField;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;
class ScreenColorPicker;

// A full color dialog: basic colors, custom colors and a section to define new ones by hue,
// saturation and value, by red, green and blue, or by a typed hexadecimal code.
// The color the user sets in any one way is kept exactly; the other controls follow it.
// One dialog serves every pick of its owner, so the custom colors last as long as the owner.
class ColorDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int CustomColorCount = 16;

    // Without a screenPicker (which the dialog takes over) the screen cannot be picked from.
    explicit ColorDialog(QWidget *parent, ScreenColorPicker *screenPicker = nullptr);

    // Readies the dialog for a new pick: initial selected, the hex field focused, and the
    // custom section shown or folded.
    void prepare(const QColor &initial, bool customSectionExpanded);

    QColor currentColor() const { return m_current; }

    void accept() override;
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Source { Other, HueSatValue, HexField };

    QWidget *makeBasicSection();
    QWidget *makeCustomSection();
    void setTabOrderByRows();
    void connectWell(ColorWell *well);
    void setDefineButtonEnabled(bool enabled);
    void expandCustomSection();
    void setFromHueSatValue(int hue, int saturation, int value);
    void present(const QColor &color, Source source);
    void addToCustomColors();
    void pickScreenColor();
    void endScreenPick(const QString &failure);

    QColor m_current;
    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 0;
    int m_nextCustomSlot = 0;

    QButtonGroup *m_wells = nullptr;
    QList<QWidget *> m_basicWells;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_addButton = nullptr;
    QList<ColorWell *> m_customWells;
    QPushButton *m_defineButton = nullptr;
    QWidget *m_customSection = nullptr;
    HueSaturationField *m_hueSatField = nullptr;
    QSlider *m_valueSlider = nullptr;
    ColorPreview *m_preview = nullptr;
    QSpinBox *m_hueSpin = nullptr;
    QSpinBox *m_satSpin = nullptr;
    QSpinBox *m_valSpin = nullptr;
    QSpinBox *m_redSpin = nullptr;
    QSpinBox *m_greenSpin = nullptr;
    QSpinBox *m_blueSpin = nullptr;
    QLineEdit *m_hexEdit = nullptr;

    ScreenColorPicker *m_screenPicker = nullptr;
    QPushButton *m_pickScreenButton = nullptr;
    QLabel *m_screenStatus = nullptr;
    QColor m_colorBeforeScreenPick;
};
