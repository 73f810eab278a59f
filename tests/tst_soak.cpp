#include "fakes.h"
#include "main_window/form1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

qint64 residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    qint64 pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryIsMeaningful = false; // the sanitizer's quarantine grows on purpose
#else
constexpr bool MemoryIsMeaningful = true;
#endif

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hourOfTicksAndTenThousandPicks();
};

void TestSoak::hourOfTicksAndTenThousandPicks()
{
    constexpr int Picks = 10'000;
    constexpr int TicksPerPick = 72'000 / Picks + 1; // at least an hour of 50 ms ticks
    auto *chooser = new FakeChooser;
    Form1 window(chooser);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *findColor = window.findChild<QPushButton *>(u"FindColor"_s);
    auto *timer = window.findChild<QTimer *>(u"Timer1"_s);
    auto *codeBox = window.findChild<QLineEdit *>(u"Label1"_s);
    timer->stop(); // the test drives the ticks itself

    qint32 lastConfirmed = 0;
    qint64 residentAfterWarmUp = 0;
    int ticks = 0;
    for (int pick = 0; pick < Picks; ++pick) {
        chooser->shows.clear(); // the fake's own record would grow otherwise
        chooser->failAt = FakeChooser::None;
        chooser->userChoice = (pick * 2654435761u) & 0xFFFFFF;
        switch (pick % 3) {
        case 0:
            lastConfirmed = static_cast<qint32>(*chooser->userChoice);
            break;
        case 1:
            chooser->userChoice.reset();
            break;
        default: // the chosen color cannot be read: everything stays as it was
            chooser->failAt = FakeChooser::ReadColor;
            chooser->failNumber = 5;
        }
        findColor->click();
        for (int tick = 0; tick < TicksPerPick; ++tick, ++ticks)
            QMetaObject::invokeMethod(timer, "timeout");
        QCoreApplication::processEvents();
        if (pick == 1000)
            residentAfterWarmUp = residentBytes();
    }

    QVERIFY(ticks >= 72'000);
    const QColor last(lastConfirmed & 0xFF, (lastConfirmed >> 8) & 0xFF, lastConfirmed >> 16);
    QCOMPARE(codeBox->text(), u"0x%1FF"_s.arg(last.name().mid(1).toUpper()));
    QCOMPARE(swatchColor(window.findChild<QWidget *>(u"Picture1"_s)), last);
    QCOMPARE(window.Dec_Blue_Color(), QString::number(last.blue()));

    const qint64 growth = residentBytes() - residentAfterWarmUp;
    qInfo("resident memory grew by %lld KiB over the last %d picks", growth / 1024, Picks - 1000);
    if (MemoryIsMeaningful)
        QVERIFY2(growth < 512 * 1024, qPrintable(QString::number(growth)));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
