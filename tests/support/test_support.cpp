// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "test_support.h"

#include "color_dialog/color_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tovrin::test {

void reportMissingChild(const QObject *parent, const QString &objectName, const char *type,
                        const SourceLocation &where)
{
    const QString message = u"%1 has no %2 named '%3': adapt this test"_s.arg(
        parent->objectName(), QString::fromLatin1(type), objectName);
    if (QTest::currentTestFunction()) {
        QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
        return;
    }
    // A benchmark has no test to fail, and would crash on the missing widget.
    std::fprintf(stderr, "%s:%u: %s\n", where.file_name(), unsigned(where.line()),
                 qPrintable(message));
    std::exit(EXIT_FAILURE);
}

void whenDialogOpens(std::function<void(ColorDialog *)> action)
{
    QTimer::singleShot(0, [action = std::move(action)] {
        QPointer<ColorDialog> dialog =
            qobject_cast<ColorDialog *>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "no color dialog is open");
        action(dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
}

bool waitForTicks(const QObject *window, int ticks, const SourceLocation &where)
{
    auto *timer = child<QTimer>(window, u"Timer1"_s, where);
    const QSignalSpy ticked(timer, &QTimer::timeout);
    // Four times as long as the ticks take, for a loaded machine.
    return QTest::qWaitFor([&] { return ticked.size() >= ticks; },
                           std::max(1000, 4 * ticks * timer->interval()));
}

QLineEdit *hexEdit(const QWidget *dialogOrEditor, const SourceLocation &where)
{
    return child<QLineEdit>(dialogOrEditor, u"hexEdit"_s, where);
}

qint64 residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    qint64 pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace tovrin::test
