// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <functional>

class QWidget;

// Puts color on the clipboard as a drag carries it.
void copyColor(const QColor &color);

// Gives widget a context menu (the mouse's right button, the Menu key, Shift+F10) with Copy
// and, where paste is given, Paste, shown with their usual shortcuts as a color button's menu
// has them. Copy is offered while colorOf gives a valid color.
void addColorMenu(QWidget *widget, std::function<QColor()> colorOf,
                  std::function<void()> paste = {});
