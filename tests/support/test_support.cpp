// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "test_support.h"

#include "color_dialog/color_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <fstream>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tovrin::test {

void reportMissingChild(const QObject *parent, const QString &objectName, const char *type)
{
    const QString message = u"%1 has no %2 named '%3': adapt this test"_s.arg(
        parent->objectName(), QString::fromLatin1(type), objectName);
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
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

QLineEdit *hexEdit(const QWidget *dialogOrEditor)
{
    return child<QLineEdit>(dialogOrEditor, u"hexEdit"_s);
}

qint64 residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    qint64 pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace tovrin::test
