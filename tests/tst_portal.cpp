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
    enum Manner { Answers, NeverReplies, NeverResponds };
    Manner manner = Answers;
    uint response = 0;
    QVariantMap results;
    QStringList tokens;
    QStringList parentWindows;

public Q_SLOTS:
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
                QDBusMessage signal = QDBusMessage::createSignal(
                    path, u"org.freedesktop.portal.Request"_s, u"Response"_s);
                signal << response << results;
                bus.send(signal);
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
    void escapeEndsTheWait();

private:
    ColorDialog *openDialog(PortalColorPicker *picker);
    void servePortal(FakePortal::Manner manner);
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

void TestPortal::servePortal(FakePortal::Manner manner)
{
    m_portal.manner = manner;
    QVERIFY(m_portalBus.registerObject(u"/org/freedesktop/portal/desktop"_s, &m_portal,
                                       QDBusConnection::ExportAllSlots));
    QVERIFY(m_portalBus.registerService(u"org.freedesktop.portal.Desktop"_s));
}

void TestPortal::portalAnswers_data()
{
    QTest::addColumn<uint>("response");
    QTest::addColumn<QVariantMap>("results");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<QString>("status");
    const QVariantMap picked{
        {u"color"_s, QVariant::fromValue(PortalColor{0x12 / 255.0, 0x34 / 255.0, 0x56 / 255.0})}};
    QTest::newRow("picked") << 0u << picked << QColor(0x12, 0x34, 0x56) << QString();
    QTest::newRow("cancelled") << 1u << QVariantMap() << QColor(0, 128, 255) << u"cancelled"_s;
    QTest::newRow("failed") << 2u << QVariantMap() << QColor(0, 128, 255) << u"failed"_s;
    QTest::newRow("no color") << 0u << QVariantMap() << QColor(0, 128, 255) << u"failed"_s;
}

void TestPortal::portalAnswers()
{
    QFETCH(uint, response);
    QFETCH(QVariantMap, results);
    m_portal.response = response;
    m_portal.results = results;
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
