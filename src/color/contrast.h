// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <initializer_list>

// Relative luminance of an sRGB color, 0 for black to 1 for white (WCAG 2.x).
double relativeLuminance(const QColor &color);

// How far apart two colors stand for the eye, 1:1 (the same) to 21:1 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// Text needs this much contrast against what lies behind it ...
inline constexpr double TextContrast = 4.5;
// ... and marks that are no text (focus rings, markers) this much against what they touch.
inline constexpr double MarkContrast = 3.0;

// The first of candidates that stands at least minimum apart from against, else black or white,
// whichever stands farther (one of them always reaches 4.58:1).
QColor firstContrasting(const QColor &against, double minimum,
                        std::initializer_list<QColor> candidates);
