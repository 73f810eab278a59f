// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_dialog/color_dialog.h"
#include "fakes.h"
#include "main_window/form1.h"
#include "swatch_color.h"
#include "test_support.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace tovrin::test;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryIsMeaningful = false; // the sanitizer's quarantine grows on purpose
constexpr int Picks = 1'000;               // and every pick is many times slower
#else
constexpr bool MemoryIsMeaningful = true;
constexpr int Picks = 10'000;
#endif
constexpr int WarmUpPicks = Picks / 10;

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hourOfTicksAndTenThousandPicks();
};

void TestSoak::hourOfTicksAndTenThousandPicks()
{
    constexpr int TicksPerPick = 72'000 / Picks + 1; // at least an hour of 50 ms ticks
    Form1 window;                                    // with the real dialog, as the user has it
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *findColor = child<QPushButton>(&window, u"FindColor"_s);
    auto *timer = child<QTimer>(&window, u"Timer1"_s);
    auto *codeBox = child<QLineEdit>(&window, u"Label1"_s);
    timer->stop(); // the test drives the ticks itself

    QColor lastConfirmed = Qt::black;
    qint64 residentAfterWarmUp = 0;
    int ticks = 0;
    for (int pick = 0; pick < Picks; ++pick) {
        const QColor typed = QColor::fromRgb((pick * 2654435761u) & 0xFFFFFF);
        // Confirm a typed code, cancel, or confirm the preset.
        whenDialogOpens([pick, typed](ColorDialog *dialog) {
            QLineEdit *hex = hexEdit(dialog);
            if (pick % 3 == 0)
                QTest::keyClicks(hex, typed.name());
            QTest::keyClick(hex, pick % 3 == 1 ? Qt::Key_Escape : Qt::Key_Return);
        });
        findColor->click();
        if (pick % 3 == 0)
            lastConfirmed = typed;
        else if (pick % 3 == 2)
            lastConfirmed = Qt::red;
        for (int tick = 0; tick < TicksPerPick; ++tick, ++ticks)
            QMetaObject::invokeMethod(timer, "timeout");
        QCoreApplication::processEvents();
        if (pick == WarmUpPicks)
            residentAfterWarmUp = residentBytes();
    }

    QVERIFY(ticks >= 72'000);
    QCOMPARE(codeBox->text(), u"0x%1FF"_s.arg(lastConfirmed.name().mid(1).toUpper()));
    QCOMPARE(swatchColor(child<QWidget>(&window, u"Picture1"_s)), lastConfirmed);
    QCOMPARE(window.Dec_Blue_Color(), QString::number(lastConfirmed.blue()));

    const qint64 growth = residentBytes() - residentAfterWarmUp;
    qInfo("resident memory grew by %lld KiB over the last %d real picks", growth / 1024,
          Picks - WarmUpPicks);
    if (MemoryIsMeaningful)
        QVERIFY2(growth < 512 * 1024, qPrintable(QString::number(growth)));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
