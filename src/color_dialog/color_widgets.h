// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QImage>
#include <QLabel>

class QGridLayout;

// One clickable color cell of the basic or custom color grid.
class ColorWell : public QAbstractButton
{
    Q_OBJECT
public:
    ColorWell(const QColor &color, const QString &accessibleLabel, QWidget *parent);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // Where the well lies in its grid, counted from 0, said after its color's name.
    void setPlace(int row, int column);
    QSize sizeHint() const override { return {22, 18}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void describe();

    QColor m_color;
    QString m_label;
    int m_row = -1;
    int m_column = -1;
};

// The wells of one color grid, row by row. To assistive tools it is a table by its role alone:
// Orca 43 looks over every control of a dialog as it opens, four times, for loose labels to
// read, and passes over tables; with a table's interface Orca would read all eight wells of a
// row at each Up or Down, so the wells stay the radio buttons they are and say their place.
class WellGrid : public QWidget
{
    Q_OBJECT
public:
    WellGrid(int columns, QWidget *parent);
    void addWell(ColorWell *well);

private:
    int m_columns;
    QGridLayout *m_layout;
};

// A field of hues (left to right) and saturations (full at the top), chosen by mouse or arrows.
class HueSaturationField : public QWidget
{
    Q_OBJECT
public:
    explicit HueSaturationField(QWidget *parent);

    // The colors lie this far inside the edge: a frame, and room for the focus ring around it.
    static constexpr int FieldMargin = 3;
    static constexpr int MarkerArm = 8;

    void setHueSaturation(int hue, int saturation);
    QSize sizeHint() const override { return QSize(200, 160) + QSize(2, 2) * FieldMargin; }

Q_SIGNALS:
    void hueSaturationChosen(int hue, int saturation);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateGradient();
    void describe();
    QRect colorArea() const;
    QPoint markerPosition() const;
    QColor markerTone() const;
    QRect markerArea() const;
    void chooseAt(QPoint position);
    void choose(int hue, int saturation);

    int m_hue = 0;
    int m_saturation = 0;
    QImage m_gradient;
};

// The sunken preview of the color being defined.
class ColorPreview : public QFrame
{
    Q_OBJECT
public:
    explicit ColorPreview(QWidget *parent);
    void setColor(const QColor &color);
};

// What screen readers read out when the name changes from the keyboard: a notification,
// hidden but while it announces, that draws nothing.
class ColorNameAnnouncement : public QWidget
{
    Q_OBJECT
public:
    explicit ColorNameAnnouncement(QWidget *parent);
};

// The line under the preview that names the color being defined.
class ColorNameLine : public QLabel
{
    Q_OBJECT
public:
    explicit ColorNameLine(QWidget *parent);
    void setName(const QString &name);
    void announce();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    ColorNameAnnouncement *m_announcement;
};
