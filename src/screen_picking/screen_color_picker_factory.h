// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QObject;
class ScreenColorPicker;

// The way to pick screen colors on the running platform, or nullptr where there is none.
ScreenColorPicker *screenColorPickerFor(const QString &platformName, QObject *parent);
