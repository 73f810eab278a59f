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

// Where a helper was called from, for failures at the caller's line. It stands in for
// SourceLocation, whose libstdc++ 12 form clang 14 (Debian 12) cannot compile: it lacks
// __builtin_source_location. Both compilers give __builtin_FILE and __builtin_LINE the
// caller's place when they stand in a default argument.
class SourceLocation
{
public:
    static constexpr SourceLocation current(const char *file = __builtin_FILE(),
                                            unsigned line = __builtin_LINE()) noexcept
    {
        return SourceLocation(file, line);
    }
    constexpr const char *file_name() const noexcept { return m_file; }
    constexpr unsigned line() const noexcept { return m_line; }

private:
    constexpr SourceLocation(const char *file, unsigned line) : m_file(file), m_line(line) {}
    const char *m_file;
    unsigned m_line;
};

// Colors by name, packed as the swatch holds them (0x00BBGGRR).
inline constexpr qint32 Azure = 16744448; // red 0, green 128, blue 255
inline constexpr qint32 PureRed = 255;

void reportMissingChild(const QObject *parent, const QString &objectName, const char *type,
                        const SourceLocation &where);

// The child of parent named objectName. Where there is none, the test fails at the caller's
// line with a message naming what is missing, and a stand-in that belongs to nothing comes
// back, so a test that goes on fails on its checks instead of crashing the whole test program.
// Outside a test (a benchmark) the program stops there with the same message.
template <typename T>
T *child(const QObject *parent, const QString &objectName,
         const SourceLocation &where = SourceLocation::current())
{
    if (T *found = parent->findChild<T *>(objectName))
        return found;
    reportMissingChild(parent, objectName, T::staticMetaObject.className(), where);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        return new T; // leaked on purpose: the test has failed already
    else
        return nullptr;
}

// Runs action on the color dialog once it is open (call it before the code that opens the
// dialog). A dialog that is still open afterwards, because a check in action failed, is
// cancelled, so a failed check never leaves the test waiting.
void whenDialogOpens(std::function<void(ColorDialog *)> action);

// Whether the refresh timer ("Timer1") of window ticks ticks times more before long; for tests
// that show what a number of refreshes leave unchanged.
bool waitForTicks(const QObject *window, int ticks,
                  const SourceLocation &where = SourceLocation::current());

// The hex field of the color dialog or its editor.
QLineEdit *hexEdit(const QWidget *dialogOrEditor,
                   const SourceLocation &where = SourceLocation::current());

// The process's resident memory now.
qint64 residentBytes();

} // namespace tovrin::test
