// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "session/platform_choice.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(DisplayFacts)

class TestSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void choosePlatform_data();
    void choosePlatform();
};

void TestSession::choosePlatform_data()
{
    QTest::addColumn<DisplayFacts>("facts");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("problem"); // a part of the one line, or empty

    // requested, DISPLAY, WAYLAND_DISPLAY, X answers, compositor answers, Wayland plugin
    QTest::newRow("X11 session") << DisplayFacts{{}, u":0"_s, {}, true, false, false} << u"xcb"_s
                                 << QString();
    QTest::newRow("Wayland session, natively")
        << DisplayFacts{{}, u":0"_s, u"wayland-0"_s, true, true, true} << u"wayland"_s << QString();
    QTest::newRow("Wayland without the plugin, Xwayland serves")
        << DisplayFacts{{}, u":0"_s, u"wayland-0"_s, true, true, false} << u"xcb"_s << QString();
    QTest::newRow("Wayland only, without the plugin")
        << DisplayFacts{{}, {}, u"wayland-0"_s, false, true, false} << QString()
        << u"install the package qt6-wayland"_s;
    QTest::newRow("dead compositor") << DisplayFacts{{}, {}, u"wayland-9"_s, false, false, true}
                                     << QString() << u"Wayland display 'wayland-9'"_s;
    QTest::newRow("dead X display")
        << DisplayFacts{{}, u":99"_s, {}, false, false, false} << QString() << u"X display ':99'"_s;
    QTest::newRow("no display at all")
        << DisplayFacts{} << QString() << u"neither WAYLAND_DISPLAY nor DISPLAY"_s;
    QTest::newRow("xcb asked, X answers")
        << DisplayFacts{u"xcb"_s, u":0"_s, u"wayland-0"_s, true, true, true} << u"xcb"_s
        << QString();
    QTest::newRow("xcb asked, display dead")
        << DisplayFacts{u"xcb"_s, u":99"_s, {}, false, false, false} << QString()
        << u"X display ':99'"_s;
    QTest::newRow("wayland asked without the plugin")
        << DisplayFacts{u"wayland"_s, u":0"_s, u"wayland-0"_s, true, true, false} << QString()
        << u"qt6-wayland"_s;
    QTest::newRow("offscreen needs no display")
        << DisplayFacts{u"offscreen"_s, {}, {}, false, false, false} << u"offscreen"_s << QString();
}

void TestSession::choosePlatform()
{
    QFETCH(DisplayFacts, facts);
    QFETCH(QString, problem);
    const PlatformChoice choice = ::choosePlatform(facts);
    QTEST(choice.platform, "platform");
    if (problem.isEmpty()) {
        QVERIFY2(choice.problem.isEmpty(), qPrintable(choice.problem));
    } else {
        QVERIFY2(choice.problem.contains(problem), qPrintable(choice.problem));
        QVERIFY(!choice.problem.contains(u'\n'));
    }
}

QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
