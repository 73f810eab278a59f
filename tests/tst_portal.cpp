// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_dialog/color_dialog.h"
#include "screen_picking/portal_color_picker.h"
#include "test_support.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace tovrin::test;

namespace {

struct PortalColor
{
    double red, green, blue;
};

QDBusArgument &operator<<(QDBusArgument &argument, const PortalColor &color)
{
    argument.beginStructure();
    argument << color.red << color.green << color.blue;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalColor &color)
{
    argument.beginStructure();
    argument >> color.red >> color.green >> color.blue;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(PortalColor)

// The desktop portal's screenshot interface, as far as picking colors goes, answering with
// whatever the test sets, or not at all. It lives on its own connection to the test's private
// bus, and on its own thread, as a portal in another process would.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    // LeavesTheBus replies and then gives up its name, as a portal that exits.
    enum Manner { Answers, NeverReplies, NeverResponds, LeavesTheBus };
    Manner manner = Answers;
    // The Responses sent, in order, one after the other.
    QList<std::pair<uint, QVariantMap>> answers;
    QStringList tokens;
    QStringList parentWindows;

public Q_SLOTS:
    // Answered on the portal's thread after every call made before it.
    void Ping() {}

    QDBusObjectPath PickColor(const QString &parentWindow, const QVariantMap &options)
    {
        parentWindows << parentWindow;
        const QString token = options.value(u"handle_token"_s).toString();
        tokens << token;
        if (manner == NeverReplies) {
            setDelayedReply(true);
            return {};
        }
        QString sender = message().service().mid(1);
        sender.replace(u'.', u'_');
        const QString path = u"/org/freedesktop/portal/desktop/request/%1/%2"_s.arg(sender, token);
        if (manner == Answers) {
            // Answer after the reply, as a real portal does once the user has picked.
            QTimer::singleShot(10, this, [this, path, bus = connection()] {
                for (const auto &[response, results] : std::as_const(answers)) {
                    QDBusMessage signal = QDBusMessage::createSignal(
                        path, u"org.freedesktop.portal.Request"_s, u"Response"_s);
                    signal << response << results;
                    bus.send(signal);
                }
            });
        } else if (manner == LeavesTheBus) {
            QTimer::singleShot(10, this, [bus = connection()]() mutable {
                bus.unregisterService(u"org.freedesktop.portal.Desktop"_s);
            });
        }
        return QDBusObjectPath(path);
    }
};

// Whether the program has a session bus at all.
enum class Bus { Connected, None };

Q_DECLARE_METATYPE(std::optional<FakePortal::Manner>)
Q_DECLARE_METATYPE(Bus)

// Picking a color through the desktop portal, as on Wayland: every answer the portal can give,
// a portal that is missing, silent or unreachable, and the user ending the wait.
class TestPortal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void portalAnswers_data();
    void portalAnswers();
    void portalUnavailable_data();
    void portalUnavailable();
    void onlyTheFirstResponseCounts_data();
    void onlyTheFirstResponseCounts();
    void portalLeavingEndsThePick();
    void busClosingEndsThePick();
    void escapeEndsTheWait();

private:
    ColorDialog *openDialog(PortalColorPicker *picker);
    void servePortal(FakePortal::Manner manner, QDBusConnection bus = QDBusConnection(u"portal"_s));
    // A picker whose waits end after a fraction of a second.
    static PortalColorPicker *impatientPicker(const QDBusConnection &bus)
    {
        return new PortalColorPicker(bus, 300ms, 300ms);
    }

    QDBusConnection m_portalBus{u"portal"_s};
    FakePortal m_portal;
    QThread m_portalThread;
    QWidget m_owner;
    ColorDialog *m_dialog = nullptr;
};

void TestPortal::initTestCase()
{
    qDBusRegisterMetaType<PortalColor>();
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    m_portalBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"portal"_s);
    m_portal.moveToThread(&m_portalThread);
    m_portalThread.start();
    m_owner.show();
}

void TestPortal::cleanupTestCase()
{
    m_portalThread.quit();
    m_portalThread.wait();
}

void TestPortal::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
    m_portalBus.unregisterObject(u"/org/freedesktop/portal/desktop"_s);
    m_portalBus.unregisterService(u"org.freedesktop.portal.Desktop"_s);
    m_portal.tokens.clear();
    m_portal.parentWindows.clear();
}

ColorDialog *TestPortal::openDialog(PortalColorPicker *picker)
{
    m_dialog = new ColorDialog(&m_owner, picker);
    m_dialog->prepare(QColor(0, 128, 255), true);
    m_dialog->show();
    return m_dialog;
}

void TestPortal::servePortal(FakePortal::Manner manner, QDBusConnection bus)
{
    m_portal.manner = manner;
    QVERIFY(bus.registerObject(u"/org/freedesktop/portal/desktop"_s, &m_portal,
                               QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(u"org.freedesktop.portal.Desktop"_s));
}

void TestPortal::portalAnswers_data()
{
    QTest::addColumn<uint>("response");
    QTest::addColumn<QVariantMap>("results");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<QString>("status");
    const QVariantMap picked{
        {u"color"_s, QVariant::fromValue(PortalColor{0x12 / 255.0, 0x34 / 255.0, 0x56 / 255.0})}};
    const QColor unchanged(0, 128, 255);
    QTest::newRow("picked") << 0u << picked << QColor(0x12, 0x34, 0x56) << QString();
    QTest::newRow("cancelled") << 1u << QVariantMap() << unchanged << u"cancelled"_s;
    QTest::newRow("failed") << 2u << QVariantMap() << unchanged << u"failed"_s;
    QTest::newRow("no color") << 0u << QVariantMap() << unchanged << u"failed"_s;
    // A color of any other type is refused before anything of it is read.
    const auto color = [](const auto &...channels) {
        QDBusArgument argument;
        argument.beginStructure();
        (argument << ... << channels);
        argument.endStructure();
        return QVariantMap{{u"color"_s, QVariant::fromValue(argument)}};
    };
    QTest::newRow("two doubles") << 0u << color(0.5, 0.5) << unchanged << u"failed"_s;
    QTest::newRow("four doubles") << 0u << color(0.5, 0.5, 0.5, 0.5) << unchanged << u"failed"_s;
    QTest::newRow("integers") << 0u << color(1, 0, 0) << unchanged << u"failed"_s;
    QTest::newRow("strings") << 0u << color(u"1"_s, u"0"_s, u"0"_s) << unchanged << u"failed"_s;
    QTest::newRow("one double") << 0u << QVariantMap{{u"color"_s, 0.5}} << unchanged << u"failed"_s;
    QTest::newRow("not a number") << 0u << color(qQNaN(), 0.5, 0.5) << unchanged << u"failed"_s;
    QTest::newRow("infinite") << 0u << color(0.5, qInf(), 0.5) << unchanged << u"failed"_s;
    QTest::newRow("out of range") << 0u << color(0.5, 0.5, 1.5) << unchanged << u"failed"_s;
}

void TestPortal::portalAnswers()
{
    QFETCH(uint, response);
    QFETCH(QVariantMap, results);
    m_portal.answers = {{response, results}};
    servePortal(FakePortal::Answers);

    ColorDialog *dialog = openDialog(new PortalColorPicker);
    auto *button = child<QPushButton>(dialog, u"pickScreenColor"_s);
    auto *statusLine = child<QLabel>(dialog, u"screenStatus"_s);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(button->isEnabled());

    QTEST(dialog->currentColor(), "expected");
    QFETCH(QString, status);
    QCOMPARE(statusLine->isVisible(), !status.isEmpty());
    QVERIFY2(statusLine->text().contains(status), qPrintable(statusLine->text()));
    QCOMPARE(m_portal.tokens.size(), 1);
    // Not an X11 window here (offscreen), so no window is named to the portal.
    QCOMPARE(m_portal.parentWindows, QStringList{QString()});
}

void TestPortal::portalUnavailable_data()
{
    QTest::addColumn<std::optional<FakePortal::Manner>>("portal"); // none: not on the bus
    QTest::addColumn<Bus>("bus");
    QTest::addColumn<QString>("status");

    const std::optional<FakePortal::Manner> none;
    QTest::newRow("no portal on the bus") << none << Bus::Connected << u"not available."_s;
    QTest::newRow("no session bus") << none << Bus::None << u"there is no session bus"_s;
    QTest::newRow("the portal never replies")
        << std::optional(FakePortal::NeverReplies) << Bus::Connected << u"did not answer"_s;
    QTest::newRow("the portal never responds")
        << std::optional(FakePortal::NeverResponds) << Bus::Connected << u"did not answer"_s;
}

void TestPortal::portalUnavailable()
{
    using Portal = std::optional<FakePortal::Manner>;
    QFETCH(Portal, portal);
    QFETCH(Bus, bus);
    QFETCH(QString, status);
    if (portal)
        servePortal(*portal);
    const QDBusConnection connection =
        bus == Bus::Connected ? QDBusConnection::sessionBus() : QDBusConnection(u"no bus"_s);

    ColorDialog *dialog = openDialog(impatientPicker(connection));
    auto *button = child<QPushButton>(dialog, u"pickScreenColor"_s);
    auto *statusLine = child<QLabel>(dialog, u"screenStatus"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    // The message comes, and the button is there to try again.
    QTRY_VERIFY(statusLine->isVisible());
    QVERIFY2(statusLine->text().contains(status), qPrintable(statusLine->text()));
    QVERIFY(button->isEnabled());
    QCOMPARE(dialog->currentColor(), QColor(0, 128, 255));
}

void TestPortal::onlyTheFirstResponseCounts_data()
{
    QTest::addColumn<uint>("first");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<QString>("status");
    QTest::newRow("picked, then picked again") << 0u << QColor(0x12, 0x34, 0x56) << QString();
    QTest::newRow("cancelled, then picked") << 1u << QColor(0, 128, 255) << u"cancelled"_s;
}

void TestPortal::onlyTheFirstResponseCounts()
{
    QFETCH(uint, first);
    const auto color = [](double red, double green, double blue) {
        return QVariantMap{{u"color"_s, QVariant::fromValue(PortalColor{red, green, blue})}};
    };
    m_portal.answers = {{first, color(0x12 / 255.0, 0x34 / 255.0, 0x56 / 255.0)},
                        {0u, color(1, 1, 1)},
                        {0u, color(0, 0, 0)}};
    servePortal(FakePortal::Answers);

    ColorDialog *dialog = openDialog(new PortalColorPicker);
    auto *button = child<QPushButton>(dialog, u"pickScreenColor"_s);
    auto *statusLine = child<QLabel>(dialog, u"screenStatus"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(button->isEnabled());
    // The portal's Responses all reach this side before its answer to a call made after them.
    const QDBusMessage ping = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        u"org.freedesktop.portal.Desktop"_s, u"/"_s, u"org.freedesktop.DBus.Peer"_s, u"Ping"_s));
    QCOMPARE(ping.type(), QDBusMessage::ReplyMessage);
    QCoreApplication::processEvents();

    QTEST(dialog->currentColor(), "expected");
    QFETCH(QString, status);
    QVERIFY2(statusLine->text().contains(status), qPrintable(statusLine->text()));
}

void TestPortal::portalLeavingEndsThePick()
{
    servePortal(FakePortal::LeavesTheBus);
    ColorDialog *dialog = openDialog(new PortalColorPicker); // would wait a minute
    auto *button = child<QPushButton>(dialog, u"pickScreenColor"_s);
    auto *statusLine = child<QLabel>(dialog, u"screenStatus"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(m_portal.tokens.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 1000);
    QVERIFY2(statusLine->text().contains(u"did not answer"_s), qPrintable(statusLine->text()));
    QCOMPARE(dialog->currentColor(), QColor(0, 128, 255));
}

void TestPortal::busClosingEndsThePick()
{
    // A bus of the test's own, to end while the pick waits.
    QProcess daemon;
    daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
    QVERIFY(daemon.waitForStarted());
    QTRY_VERIFY(daemon.canReadLine());
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    {
        QDBusConnection portalBus = QDBusConnection::connectToBus(address, u"closing portal"_s);
        QDBusConnection pickerBus = QDBusConnection::connectToBus(address, u"closing picker"_s);
        QVERIFY(portalBus.isConnected() && pickerBus.isConnected());
        servePortal(FakePortal::NeverResponds, portalBus);

        ColorDialog *dialog = openDialog(new PortalColorPicker(pickerBus, 60s, 60s));
        auto *button = child<QPushButton>(dialog, u"pickScreenColor"_s);
        auto *statusLine = child<QLabel>(dialog, u"screenStatus"_s);
        QTest::mouseClick(button, Qt::LeftButton);
        // The portal's reply to PickColor reaches the picker before its answer to a later call.
        const QDBusMessage ping = pickerBus.call(QDBusMessage::createMethodCall(
            u"org.freedesktop.portal.Desktop"_s, u"/org/freedesktop/portal/desktop"_s,
            u"org.freedesktop.portal.Screenshot"_s, u"Ping"_s));
        QCOMPARE(ping.type(), QDBusMessage::ReplyMessage);
        QCoreApplication::processEvents();
        QVERIFY(!button->isEnabled());

        daemon.kill();
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 1000);
        QVERIFY2(statusLine->text().contains(u"no session bus"_s), qPrintable(statusLine->text()));
        delete m_dialog;
        m_dialog = nullptr;
    }
    QDBusConnection::disconnectFromBus(u"closing portal"_s);
    QDBusConnection::disconnectFromBus(u"closing picker"_s);
    daemon.waitForFinished();
}

void TestPortal::escapeEndsTheWait()
{
    servePortal(FakePortal::NeverResponds);
    ColorDialog *dialog = openDialog(new PortalColorPicker); // waits a minute for the user
    auto *button = child<QPushButton>(dialog, u"pickScreenColor"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(m_portal.tokens.size(), 1);
    QVERIFY(!button->isEnabled());

    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible()); // the pick ended, not the dialog
    QVERIFY(button->isEnabled());
    QCOMPARE(dialog->currentColor(), QColor(0, 128, 255));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
}

QTEST_MAIN(TestPortal)
#include "tst_portal.moc"
