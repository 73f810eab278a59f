// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "fakes.h"
#include "pick/picker_owner.h"
#include "test_support.h"

#include <QTest>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;
using tovrin::test::Azure;

namespace {

struct Owner : PickerOwner
{
    using PickerOwner::Pick;
    using PickerOwner::RGB_Parts;
    QList<float> components() const { return {Red_Color, Green_Color, Blue_Color}; }
};

// An owner with its fake chooser and swatch.
struct Rig
{
    Owner owner;
    FakeChooser chooser;
    FakeSwatch swatch;

    void pick(std::optional<qint64> choice)
    {
        chooser.userChoice = choice;
        owner.Pick(chooser, swatch);
    }
};

constexpr qint32 InitialSwatch = 0x00C8D0D4;
constexpr qint32 Orange = 0x000080FF; // red 255, green 128, blue 0

// Whether the owner has picked once before the pick under test.
enum class Earlier { NoPick, APick };

struct Failure
{
    FakeChooser::Operation chooserOperation = FakeChooser::None;
    qint32 number = 0;
    bool swatchWrite = false;
    bool swatchRead = false;
};

} // namespace

Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(Earlier)

class TestPick : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void outcomes_data();
    void outcomes();
    void unreadablePartKeepsOnlyItsComponent();
    void everyPickPresetsTheChooser();
    void secondPickReplacesParts();
    void pickWhileShownDoesNothing();
};

void TestPick::outcomes_data()
{
    QTest::addColumn<Earlier>("before");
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
    const Earlier first = Earlier::NoPick, later = Earlier::APick;

    QTest::newRow("confirm") << first << azure << Failure{} << 0 << Azure
                             << QStringList{u"0"_s, u"128"_s, u"255"_s}
                             << QList<float>{0, 128, 255};
    QTest::newRow("confirm preset")
        << first << std::optional<qint64>(255) << Failure{} << 0 << 255
        << QStringList{u"255"_s, u"0"_s, u"0"_s} << QList<float>{255, 0, 0};
    QTest::newRow("confirm black") << later << std::optional<qint64>(0) << Failure{} << 0 << 0
                                   << QStringList{u"0"_s, u"0"_s, u"0"_s} << zero;
    QTest::newRow("cancel first") << first << cancel << Failure{} << 0 << InitialSwatch
                                  << QStringList{} << zero;
    QTest::newRow("cancel later") << later << cancel << Failure{} << 0 << Orange << orangeParts
                                  << orange;
    for (const auto &[name, operation] :
         {std::pair{"set CancelError", Op::SetCancelError}, std::pair{"set Color", Op::SetColor},
          std::pair{"set Flags", Op::SetFlags}}) {
        QTest::addRow("setup fails: %s, first", name)
            << first << azure << Failure{operation, 28} << 28 << InitialSwatch << QStringList{}
            << zero;
        QTest::addRow("setup fails: %s, later", name)
            << later << azure << Failure{operation, 28} << 28 << Orange << orangeParts << orange;
    }
    // A chooser that fails chose nothing, not its preset.
    QTest::newRow("show fails otherwise, first") << first << azure << Failure{Op::Show, 32765}
                                                 << 32765 << InitialSwatch << QStringList{} << zero;
    QTest::newRow("show fails otherwise, later")
        << later << azure << Failure{Op::Show, 32765} << 32765 << Orange << orangeParts << orange;
    // Later failures leave swatch and components in agreement, and are reported.
    QTest::newRow("chooser color beyond 32 bits")
        << later << std::optional<qint64>(qint64(1) << 40) << Failure{} << pick_errors::Overflow
        << Orange << orangeParts << orange;
    QTest::newRow("chooser color unreadable")
        << later << azure << Failure{Op::ReadColor, 5} << 5 << Orange << orangeParts << orange;
    QTest::newRow("swatch refuses the color, first")
        << first << azure << Failure{.swatchWrite = true} << 380 << InitialSwatch
        << QStringList{u"212"_s, u"208"_s, u"200"_s} << QList<float>{212, 208, 200};
    QTest::newRow("swatch unreadable, first")
        << first << azure << Failure{.swatchRead = true} << pick_errors::SubscriptOutOfRange
        << Azure << QStringList{} << zero;
    QTest::newRow("swatch unreadable, later")
        << later << azure << Failure{.swatchRead = true} << pick_errors::InternalError << Azure
        << orangeParts << orange;
}

void TestPick::outcomes()
{
    QFETCH(Earlier, before);
    QFETCH(std::optional<qint64>, userChoice);
    QFETCH(Failure, failure);
    QFETCH(qint32, reported);

    Rig rig;
    rig.swatch.color = InitialSwatch;
    if (before == Earlier::APick)
        rig.pick(Orange);

    rig.chooser.failAt = failure.chooserOperation;
    rig.chooser.failNumber = failure.number;
    rig.swatch.failWrite = failure.swatchWrite;
    rig.swatch.failRead = failure.swatchRead;
    qint32 thrown = 0;
    try {
        rig.pick(userChoice);
    } catch (const PickError &error) {
        thrown = error.number;
    }

    QCOMPARE(thrown, reported);
    QTEST(rig.swatch.color, "swatch");
    QTEST(rig.owner.RGB_Parts, "parts");
    QTEST(rig.owner.components(), "components");
}

void TestPick::unreadablePartKeepsOnlyItsComponent()
{
    Rig rig;
    rig.pick(Orange);

    // With the swatch unreadable the pick works from the parts it already holds.
    rig.owner.RGB_Parts = {u"12"_s, u"not a number"_s, u"34"_s};
    rig.swatch.failRead = true;
    QVERIFY_THROWS_EXCEPTION(PickError, rig.pick(Orange));
    QCOMPARE(rig.owner.components(), (QList<float>{12, 128, 34}));

    rig.owner.RGB_Parts = {u"1e39"_s, u"7"_s};
    QVERIFY_THROWS_EXCEPTION(PickError, rig.pick(Orange));
    QCOMPARE(rig.owner.components(), (QList<float>{12, 7, 34}));
}

void TestPick::everyPickPresetsTheChooser()
{
    Rig rig;
    rig.pick(Azure);
    rig.pick(std::nullopt);
    const FakeChooser::Preset preset{true, 255, 3};
    QCOMPARE(rig.chooser.shows, (QList<FakeChooser::Preset>{preset, preset}));
}

void TestPick::secondPickReplacesParts()
{
    Rig rig;
    rig.pick(Orange);
    rig.pick(16777215);
    QCOMPARE(rig.owner.RGB_Parts, (QStringList{u"255"_s, u"255"_s, u"255"_s}));
    QCOMPARE(rig.owner.components(), (QList<float>{255, 255, 255}));
}

void TestPick::pickWhileShownDoesNothing()
{
    // A chooser during whose show its owner is asked to pick again, as by a host or by an
    // assistive tool's press on the button the chooser blocks.
    struct Chooser : FakeChooser
    {
        std::function<void()> whileShown;
        void ShowColor() override
        {
            if (whileShown)
                std::exchange(whileShown, nullptr)();
            FakeChooser::ShowColor();
        }
    };
    Owner owner;
    Chooser chooser;
    FakeSwatch swatch;
    for (const std::optional<qint64> choice :
         {std::optional<qint64>(Azure), std::optional<qint64>()}) {
        chooser.userChoice = choice;
        chooser.whileShown = [&] { owner.Pick(chooser, swatch); };
        owner.Pick(chooser, swatch);
    }
    QCOMPARE(chooser.shows.size(), 2);
    QCOMPARE(swatch.color, Azure);
    // The pick under way has ended, cancelled or not: the next one shows the chooser.
    chooser.userChoice = Orange;
    owner.Pick(chooser, swatch);
    QCOMPARE(chooser.shows.size(), 3);
    QCOMPARE(swatch.color, Orange);
}

QTEST_APPLESS_MAIN(TestPick)
#include "tst_pick.moc"
