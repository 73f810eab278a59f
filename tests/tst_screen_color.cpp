#include "picking/color_dialog.h"
#include "picking/portal_color_source.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A screen whose color depends on where the pointer is.
class FakeScreen : public ScreenColorSource
{
public:
    using ScreenColorSource::ScreenColorSource;
    bool followsPointer() const override { return true; }
    QColor colorAt(const QPointF &position) const override
    {
        return QColor(qRound(position.x()) % 256, qRound(position.y()) % 256, 7);
    }
    void requestColor() override {}
};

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
// whatever the test sets. It lives on its own connection to the test's private bus, and on its
// own thread, as a portal in another process would: the check for it blocks on the reply.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)
public:
    uint response = 0;
    QVariantMap results;
    QStringList tokens;
    uint version() const { return 2; }

public Q_SLOTS:
    QDBusObjectPath PickColor(const QString &parentWindow, const QVariantMap &options)
    {
        Q_UNUSED(parentWindow);
        const QString token = options.value(u"handle_token"_s).toString();
        tokens << token;
        QString sender = message().service().mid(1);
        sender.replace(u'.', u'_');
        const QString path = u"/org/freedesktop/portal/desktop/request/%1/%2"_s.arg(sender, token);
        // Answer after the reply, as a real portal does once the user has picked.
        QTimer::singleShot(10, this, [this, path, bus = connection()] {
            QDBusMessage signal = QDBusMessage::createSignal(
                path, u"org.freedesktop.portal.Request"_s, u"Response"_s);
            signal << response << results;
            bus.send(signal);
        });
        return QDBusObjectPath(path);
    }
};

class TestScreenColor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void followsPointerAndTakesClick();
    void escapeRestoresEarlierColor();
    void noSourceNoButton();
    void portalAnswers_data();
    void portalAnswers();
    void portalMissing();

private:
    ColorDialog *openDialog(ScreenColorSource *source);

    QDBusConnection m_portalBus{u"portal"_s};
    FakePortal m_portal;
    QThread m_portalThread;
    QWidget m_owner;
    ColorDialogChooser::CustomColors m_customColors;
    int m_nextSlot = 0;
    ColorDialog *m_dialog = nullptr;
};

void TestScreenColor::initTestCase()
{
    qDBusRegisterMetaType<PortalColor>();
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    m_portalBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"portal"_s);
    m_portal.moveToThread(&m_portalThread);
    m_portalThread.start();
    m_owner.show();
}

void TestScreenColor::cleanupTestCase()
{
    m_portalThread.quit();
    m_portalThread.wait();
}

void TestScreenColor::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
    m_portalBus.unregisterObject(u"/org/freedesktop/portal/desktop"_s);
    m_portalBus.unregisterService(u"org.freedesktop.portal.Desktop"_s);
}

ColorDialog *TestScreenColor::openDialog(ScreenColorSource *source)
{
    m_dialog =
        new ColorDialog(&m_owner, QColor(0, 128, 255), true, m_customColors, m_nextSlot, source);
    m_dialog->show();
    return m_dialog;
}

void TestScreenColor::followsPointerAndTakesClick()
{
    ColorDialog *dialog = openDialog(new FakeScreen);
    auto *hex = dialog->findChild<QLineEdit *>(u"hexEdit"_s);
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"pickScreenColor"_s), Qt::LeftButton);
    QCOMPARE(QWidget::mouseGrabber(), dialog);

    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(18, 52), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(dialog, &move);
    QCOMPARE(hex->text(), u"#123407"_s);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(86, 1), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog, &press);
    QCOMPARE(dialog->currentColor(), QColor(86, 1, 7));
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QVERIFY(dialog->isVisible()); // taken, not yet confirmed
}

void TestScreenColor::escapeRestoresEarlierColor()
{
    ColorDialog *dialog = openDialog(new FakeScreen);
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"pickScreenColor"_s), Qt::LeftButton);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(18, 52), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(dialog, &move);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCOMPARE(dialog->currentColor(), QColor(0, 128, 255));
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QVERIFY(dialog->isVisible()); // Escape ended the picking, not the dialog
}

void TestScreenColor::noSourceNoButton()
{
    ColorDialog *dialog = openDialog(nullptr);
    QVERIFY(!dialog->findChild<QPushButton *>(u"pickScreenColor"_s)->isVisible());
}

void TestScreenColor::portalAnswers_data()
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

void TestScreenColor::portalAnswers()
{
    QFETCH(uint, response);
    QFETCH(QVariantMap, results);
    m_portal.response = response;
    m_portal.results = results;
    QVERIFY(m_portalBus.registerObject(u"/org/freedesktop/portal/desktop"_s, &m_portal,
                                       QDBusConnection::ExportAllSlots |
                                           QDBusConnection::ExportAllProperties));
    QVERIFY(m_portalBus.registerService(u"org.freedesktop.portal.Desktop"_s));
    QVERIFY(PortalColorSource::available());

    ColorDialog *dialog = openDialog(new PortalColorSource);
    auto *button = dialog->findChild<QPushButton *>(u"pickScreenColor"_s);
    auto *statusLine = dialog->findChild<QLabel *>(u"screenStatus"_s);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(button->isEnabled());

    QTEST(dialog->currentColor(), "expected");
    QFETCH(QString, status);
    QCOMPARE(statusLine->isVisible(), !status.isEmpty());
    QVERIFY2(statusLine->text().contains(status), qPrintable(statusLine->text()));
    QCOMPARE(m_portal.tokens.size(), 1);
    m_portal.tokens.clear();
}

void TestScreenColor::portalMissing()
{
    QVERIFY(!PortalColorSource::available());
    ColorDialog *dialog = openDialog(new PortalColorSource);
    QTest::mouseClick(dialog->findChild<QPushButton *>(u"pickScreenColor"_s), Qt::LeftButton);
    auto *status = dialog->findChild<QLabel *>(u"screenStatus"_s);
    QTRY_VERIFY(status->isVisible());
    QVERIFY(status->text().contains(u"not available"_s));
    QCOMPARE(dialog->currentColor(), QColor(0, 128, 255));
}

QTEST_MAIN(TestScreenColor)
#include "tst_screen_color.moc"
