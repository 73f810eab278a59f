// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QList>

class QPainter;
class QPalette;
class QRect;
class QWidget;

// How wide a focus ring is: it takes this many pixels inside the edge of the rectangle given.
inline constexpr int FocusRingWidth = 2;

// A tone for a mark that must stand out 3:1 from against: the theme's highlight where it does,
// else its text color, else black or white. Given the colors the mark covers, the first of
// those, black, white or a middle grey that also stands 3:1 from each of them, where one does.
QColor focusTone(const QPalette &palette, const QColor &against, const QList<QColor> &covered = {});

// Keyboard focus as a ring of two one-pixel lines along the inside of ring's edge: the outer
// line stands out from outside (what lies around the control), the inner one from inside (what
// the ring encloses). It paints nothing within the ring, so a color shown there stays exact.
// Where the control shows other colors there without focus (covered), focus must show as a
// change too: where the outer line is no change of 3:1, the inner one is.
void drawFocusRing(QPainter *painter, const QRect &ring, const QPalette &palette,
                   const QColor &outside, const QColor &inside, const QList<QColor> &covered = {});
// The same in two given tones.
void drawFocusRing(QPainter *painter, const QRect &ring, const QColor &outerTone,
                   const QColor &innerTone);

// Keeps the selected text of widget (a line edit) readable at 4.5:1: where the theme's
// highlighted text falls short on its highlight, black or white takes its place. Follows
// palette changes.
void keepSelectionReadable(QWidget *widget);
