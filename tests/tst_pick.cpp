#include "fakes.h"
#include "picking/picker_owner.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Owner : PickerOwner
{
    using PickerOwner::Pick;
    using PickerOwner::RGB_Parts;
    QList<float> components() const { return {Red_Color, Green_Color, Blue_Color}; }
};

constexpr qint32 InitialSwatch = 0x00C8D0D4;
constexpr qint32 Orange = 0x000080FF; // red 255, green 128, blue 0
constexpr qint32 Azure = 16744448;    // red 0, green 128, blue 255

struct Failure
{
    FakeChooser::Operation chooserOperation = FakeChooser::None;
    qint32 number = 0;
    bool swatchWrite = false;
    bool swatchRead = false;
};

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestPick : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void outcomes_data();
    void outcomes();
    void unreadablePartKeepsOnlyItsComponent();
    void everyPickPresetsTheChooser();
    void secondPickReplacesParts();
};

void TestPick::outcomes_data()
{
    QTest::addColumn<bool>("pickedBefore");
    QTest::addColumn<std::optional<qint64>>("userChoice");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<qint32>("reported"); // the error the pick throws, 0 for none
    QTest::addColumn<qint32>("swatch");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QList<float>>("components");

    const QList<float> zero{0, 0, 0};
    const QList<float> orange{255, 128, 0};
    const QStringList orangeParts{u"255"_s, u"128"_s, u"0"_s};
    const std::optional<qint64> cancel;
    const std::optional<qint64> azure = Azure;
    using Op = FakeChooser::Operation;

    QTest::newRow("confirm") << false << azure << Failure{} << 0 << Azure
                             << QStringList{u"0"_s, u"128"_s, u"255"_s}
                             << QList<float>{0, 128, 255};
    QTest::newRow("confirm preset")
        << false << std::optional<qint64>(255) << Failure{} << 0 << 255
        << QStringList{u"255"_s, u"0"_s, u"0"_s} << QList<float>{255, 0, 0};
    QTest::newRow("confirm black") << true << std::optional<qint64>(0) << Failure{} << 0 << 0
                                   << QStringList{u"0"_s, u"0"_s, u"0"_s} << zero;
    QTest::newRow("cancel first") << false << cancel << Failure{} << 0 << InitialSwatch
                                  << QStringList{} << zero;
    QTest::newRow("cancel later") << true << cancel << Failure{} << 0 << Orange << orangeParts
                                  << orange;
    for (const auto &[name, operation] :
         {std::pair{"set CancelError", Op::SetCancelError}, std::pair{"set Color", Op::SetColor},
          std::pair{"set Flags", Op::SetFlags}}) {
        QTest::addRow("setup fails: %s, first", name)
            << false << azure << Failure{operation, 28} << 28 << InitialSwatch << QStringList{}
            << zero;
        QTest::addRow("setup fails: %s, later", name)
            << true << azure << Failure{operation, 28} << 28 << Orange << orangeParts << orange;
    }
    // A chooser that fails chose nothing, not its preset.
    QTest::newRow("show fails otherwise, first") << false << azure << Failure{Op::Show, 32765}
                                                 << 32765 << InitialSwatch << QStringList{} << zero;
    QTest::newRow("show fails otherwise, later")
        << true << azure << Failure{Op::Show, 32765} << 32765 << Orange << orangeParts << orange;
    // Later failures leave swatch and components in agreement, and are reported.
    QTest::newRow("chooser color beyond 32 bits")
        << true << std::optional<qint64>(qint64(1) << 40) << Failure{} << pick_errors::Overflow
        << Orange << orangeParts << orange;
    QTest::newRow("chooser color unreadable")
        << true << azure << Failure{Op::ReadColor, 5} << 5 << Orange << orangeParts << orange;
    QTest::newRow("swatch refuses the color, first")
        << false << azure << Failure{Op::None, 0, true} << 380 << InitialSwatch
        << QStringList{u"212"_s, u"208"_s, u"200"_s} << QList<float>{212, 208, 200};
    QTest::newRow("swatch unreadable, first")
        << false << azure << Failure{Op::None, 0, false, true} << pick_errors::SubscriptOutOfRange
        << Azure << QStringList{} << zero;
    QTest::newRow("swatch unreadable, later")
        << true << azure << Failure{Op::None, 0, false, true} << pick_errors::InternalError << Azure
        << orangeParts << orange;
}

void TestPick::outcomes()
{
    QFETCH(bool, pickedBefore);
    QFETCH(std::optional<qint64>, userChoice);
    QFETCH(Failure, failure);
    QFETCH(qint32, reported);

    Owner owner;
    FakeChooser chooser;
    FakeSwatch swatch;
    swatch.color = InitialSwatch;
    if (pickedBefore) {
        chooser.userChoice = Orange;
        owner.Pick(chooser, swatch);
    }

    chooser.userChoice = userChoice;
    chooser.failAt = failure.chooserOperation;
    chooser.failNumber = failure.number;
    swatch.failWrite = failure.swatchWrite;
    swatch.failRead = failure.swatchRead;
    qint32 thrown = 0;
    try {
        owner.Pick(chooser, swatch);
    } catch (const PickError &error) {
        thrown = error.number;
    }

    QCOMPARE(thrown, reported);
    QTEST(swatch.color, "swatch");
    QTEST(owner.RGB_Parts, "parts");
    QTEST(owner.components(), "components");
}

void TestPick::unreadablePartKeepsOnlyItsComponent()
{
    Owner owner;
    FakeChooser chooser;
    FakeSwatch swatch;
    chooser.userChoice = Orange;
    owner.Pick(chooser, swatch);

    // With the swatch unreadable the pick works from the parts it already holds.
    owner.RGB_Parts = {u"12"_s, u"not a number"_s, u"34"_s};
    swatch.failRead = true;
    QVERIFY_THROWS_EXCEPTION(PickError, owner.Pick(chooser, swatch));
    QCOMPARE(owner.components(), (QList<float>{12, 128, 34}));

    owner.RGB_Parts = {u"1e39"_s, u"7"_s};
    QVERIFY_THROWS_EXCEPTION(PickError, owner.Pick(chooser, swatch));
    QCOMPARE(owner.components(), (QList<float>{12, 7, 34}));
}

void TestPick::everyPickPresetsTheChooser()
{
    Owner owner;
    FakeChooser chooser;
    FakeSwatch swatch;
    for (std::optional<qint64> choice : {std::optional<qint64>(Azure), std::optional<qint64>()}) {
        chooser.userChoice = choice;
        owner.Pick(chooser, swatch);
    }
    const FakeChooser::Preset preset{true, 255, 3};
    QCOMPARE(chooser.shows, (QList<FakeChooser::Preset>{preset, preset}));
}

void TestPick::secondPickReplacesParts()
{
    Owner owner;
    FakeChooser chooser;
    FakeSwatch swatch;
    chooser.userChoice = Orange;
    owner.Pick(chooser, swatch);
    chooser.userChoice = 16777215;
    owner.Pick(chooser, swatch);
    QCOMPARE(owner.RGB_Parts, (QStringList{u"255"_s, u"255"_s, u"255"_s}));
    QCOMPARE(owner.components(), (QList<float>{255, 255, 255}));
}

QTEST_APPLESS_MAIN(TestPick)
#include "tst_pick.moc"
