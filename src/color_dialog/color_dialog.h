// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

class ColorEditor;
class ColorWell;
class WellGrid;
class QButtonGroup;
class QLabel;
class QPushButton;
class ScreenColorPicker;
class QTimer;

// A full color dialog: basic colors, custom colors, and a section to define new ones (the
// editor) or take one from the screen. One dialog serves every pick of its owner, so the
// custom colors last as long as the owner.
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

    QColor currentColor() const;

    void accept() override;
    void done(int result) override;
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeBasicSection();
    QWidget *makeCustomSection();
    // A grid of wells, one per color: objectNamePrefix and label (with %1) take their number,
    // from 0 and from 1.
    QList<ColorWell *> addWells(WellGrid *grid, const QList<QColor> &colors,
                                const QString &objectNamePrefix, const QString &label);
    void setTabOrderByRows();
    void setDefineButtonEnabled(bool enabled);
    void expandCustomSection();
    void selectColor(const QColor &color);
    void takeDroppedColor(ColorWell *well, const QColor &color);
    void addToCustomColors();
    void pickScreenColor();
    void endScreenPick(const QString &failure);
    // A line on why a paste or a drop brought no color; empty hides it.
    void showTransferStatus(const QString &why);
    void announceColorName();
    // The height of the status line for text, at least two lines.
    int statusHeight(const QString &text) const;
    void reserveStatusLines();

    int m_nextCustomSlot = 0;

    QButtonGroup *m_wells;
    QList<ColorWell *> m_basicWells;
    QList<ColorWell *> m_customWells;
    QPushButton *m_defineButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QWidget *m_customSection = nullptr;
    ColorEditor *m_editor = nullptr;
    QPushButton *m_addButton = nullptr;

    ScreenColorPicker *m_screenPicker = nullptr;
    QPushButton *m_pickScreenButton = nullptr;
    QLabel *m_screenStatus = nullptr;
    QColor m_colorBeforeScreenPick;

    // The color's name is said once the keys rest, not at every step of a held arrow key.
    QTimer *m_nameAnnouncement;
    QString m_announcedName;
};
