// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

// What the tests and benchmarks share: finding widgets by their object names, driving the
// color dialog, named colors and the process's resident memory.

#include <QObject>
#include <QString>
#include <QTest>
#include <functional>
#include <type_traits>

class ColorDialog;
class QLineEdit;
class QWidget;

namespace tovrin::test {

// Colors by name, packed as the swatch holds them (0x00BBGGRR).
inline constexpr qint32 Azure = 16744448; // red 0, green 128, blue 255
inline constexpr qint32 PureRed = 255;

void reportMissingChild(const QObject *parent, const QString &objectName, const char *type);

// The child of parent named objectName. Where there is none, the test fails with a message
// naming what is missing, and a stand-in that belongs to nothing comes back, so a test that
// goes on fails on its checks instead of crashing the whole test program.
template <typename T> T *child(const QObject *parent, const QString &objectName)
{
    if (T *found = parent->findChild<T *>(objectName))
        return found;
    reportMissingChild(parent, objectName, T::staticMetaObject.className());
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        return new T; // leaked on purpose: the test has failed already
    else
        return nullptr;
}

// Runs action on the color dialog once it is open (call it before the code that opens the
// dialog). A dialog that is still open afterwards, because a check in action failed, is
// cancelled, so a failed check never leaves the test waiting.
void whenDialogOpens(std::function<void(ColorDialog *)> action);

// The hex field of the color dialog or its editor.
QLineEdit *hexEdit(const QWidget *dialogOrEditor);

// The process's resident memory now.
qint64 residentBytes();

} // namespace tovrin::test
