// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_dialog/color_dialog.h"
#include "screen_picking/live_screen_color_picker.h"
#include "screen_picking/loupe.h"
#include "screen_picking/pixel_reader.h"
#include "screen_picking/x11_pixel_reader.h"
#include "support/translations.h"
#include "test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace Qt::StringLiterals;
using namespace tovrin::test;

namespace {

// Where the pointer is, where the last button went down, what another program holds, and
// what picking shows as the pointer.
struct FakePointer
{
    QPoint now;
    QPoint lastPress;
    HeldInput heldElsewhere = HeldInput::Nothing;
    QImage image; // null while the pointer is its usual self
    QPoint hotSpot;
    std::function<void()> lost; // breaks the grab, as the X server does
};

// A screen whose color depends on the position; it cannot be read where x < 0. As on a real
// screen, windows that float above others (tool tips, popups, tool windows) cover it, each
// in one color of its own; the pointer's image covers nothing.
class FakeScreen : public PixelReader
{
public:
    static constexpr QColor Covered{255, 0, 255};

    explicit FakeScreen(FakePointer *pointer) : m_pointer(pointer) {}
    QColor colorUnderPointer(QString *failure) const override
    {
        return colorAt(m_pointer->now, failure);
    }
    QColor colorAtLastPress(QString *failure) const override
    {
        return colorAt(m_pointer->lastPress, failure);
    }
    HeldInput heldElsewhere(QWindow *) const override { return m_pointer->heldElsewhere; }
    QImage pixelsAroundPointer(int radius, PointerPlace *place, QString *failure) const override
    {
        QImage pixels(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32);
        pixels.fill(Qt::transparent); // beyond the screen
        for (int y = -radius; y <= radius; ++y) {
            for (int x = -radius; x <= radius; ++x) {
                if (const QColor color = colorAt(m_pointer->now + QPoint(x, y), failure);
                    color.isValid())
                    pixels.setPixelColor(x + radius, y + radius, color);
            }
        }
        place->device = m_pointer->now;
        return pixels;
    }
    bool movePointer(int dx, int dy) override
    {
        m_pointer->now += QPoint(dx, dy);
        return true;
    }
    bool setPointerImage(QWindow *, const QImage &image, QPoint hotSpot) override
    {
        m_pointer->image = image;
        m_pointer->hotSpot = hotSpot;
        return true;
    }
    void watchGrab(QWindow *window, std::function<void()> lost) override
    {
        m_pointer->lost = window ? std::move(lost) : nullptr;
    }

    static QColor screenColor(QPoint point) { return QColor(point.x() % 256, point.y() % 256, 7); }

private:
    static QColor colorAt(QPoint point, QString *failure)
    {
        if (point.x() < 0 || point.y() < 0) {
            *failure = u"unreadable"_s;
            return {};
        }
        for (QWidget *window : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = window->windowType();
            if (window->isVisible() && window->frameGeometry().contains(point) &&
                (type == Qt::ToolTip || type == Qt::Popup || type == Qt::Tool))
                return Covered;
        }
        return screenColor(point);
    }
    FakePointer *m_pointer;
};

// The color of the loupe's cell dx, dy from the middle one, as the pointer shows it at
// scale 1: the magnified square lies Offset beyond the pointer, on whichever side it is.
QColor loupeCell(const FakePointer &pointer, int dx, int dy)
{
    const QPoint hot = pointer.hotSpot;
    const QPoint square(hot.x() >= Loupe::Width ? 0 : hot.x() + Loupe::Offset,
                        hot.y() >= Loupe::Height ? 0 : hot.y() + Loupe::Offset);
    const auto middle = [](int cell) {
        return 1 + (Loupe::Radius + cell) * Loupe::Zoom + Loupe::Zoom / 2;
    };
    return pointer.image.pixelColor(square + QPoint(middle(dx), middle(dy)));
}

// Counts the times a widget is shown.
class ShowCounter : public QObject
{
public:
    int shows = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        shows += event->type() == QEvent::Show;
        return false;
    }
};
// How picking loses the pointer and keyboard.
enum class GrabLoss { GrabBroken, FocusTaken, WindowHidden };
// On which side of the pointer the loupe shows.
enum class LoupeSide { Left, Right, Above, Below };

} // namespace

Q_DECLARE_METATYPE(X11PixelFormat)
Q_DECLARE_METATYPE(HeldInput)
Q_DECLARE_METATYPE(GrabLoss)
Q_DECLARE_METATYPE(LoupeSide)

class TestScreenColor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void followsPointerAndTakesClick();
    void escapeRestoresEarlierColor();
    void unreadableScreenEndsPicking();
    void foreignGrabStopsPicking_data();
    void foreignGrabStopsPicking();
    void keyboardMovesByDevicePixels();
    void previewIsTheScreensOwn_data();
    void previewIsTheScreensOwn();
    void loupeShowsPixelsAroundPointer_data();
    void loupeShowsPixelsAroundPointer();
    void lostGrabEndsPicking_data();
    void lostGrabEndsPicking();
    void decodesX11Pixels_data();
    void decodesX11Pixels();
    void decodesX11Images();
    void noSourceNoButton();
    void dialogKeepsItsSizeThroughAPick_data();
    void dialogKeepsItsSizeThroughAPick();

private:
    ColorDialog *openDialog(ScreenColorPicker *picker);
    ColorDialog *openLiveDialog()
    {
        return openDialog(new LiveScreenColorPicker(std::make_unique<FakeScreen>(&m_pointer)));
    }
    void movePointer(ColorDialog *dialog, QPoint to);

    QWidget m_owner;
    FakePointer m_pointer;
    ColorDialog *m_dialog = nullptr;
};

void TestScreenColor::initTestCase()
{
    m_owner.show();
}

void TestScreenColor::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
}

ColorDialog *TestScreenColor::openDialog(ScreenColorPicker *picker)
{
    m_pointer = FakePointer();
    m_dialog = new ColorDialog(&m_owner, picker);
    m_dialog->prepare(QColor(0, 128, 255), true);
    m_dialog->show();
    return m_dialog;
}

void TestScreenColor::movePointer(ColorDialog *dialog, QPoint to)
{
    m_pointer.now = to;
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(to), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(dialog, &move);
}

void TestScreenColor::followsPointerAndTakesClick()
{
    ColorDialog *dialog = openLiveDialog();
    auto *hex = child<QLineEdit>(dialog, u"hexEdit"_s);
    QTest::mouseClick(child<QPushButton>(dialog, u"pickScreenColor"_s), Qt::LeftButton);
    QCOMPARE(QWidget::mouseGrabber(), dialog);

    movePointer(dialog, QPoint(18, 52));
    QCOMPARE(hex->text(), u"#123407"_s);
    // The line under the preview names the color under the pointer.
    QCOMPARE(child<QLabel>(dialog, u"colorNameLine"_s)->text(), u"Dark green"_s);
    // The button went down at 86,1; by the time the press is handled the pointer moved on.
    m_pointer.lastPress = QPoint(86, 1);
    m_pointer.now = QPoint(90, 9);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(86, 1), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog, &press);
    QCOMPARE(dialog->currentColor(), QColor(86, 1, 7));
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QVERIFY(dialog->isVisible()); // taken, not yet confirmed
}

void TestScreenColor::escapeRestoresEarlierColor()
{
    ColorDialog *dialog = openLiveDialog();
    auto *button = child<QPushButton>(dialog, u"pickScreenColor"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    movePointer(dialog, QPoint(18, 52));
    // A second press while picking must not make the previewed color the one to go back to.
    button->click();
    movePointer(dialog, QPoint(30, 40));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCOMPARE(dialog->currentColor(), QColor(0, 128, 255));
    QCOMPARE(child<QLabel>(dialog, u"colorNameLine"_s)->text(), u"Blue"_s);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QVERIFY(dialog->isVisible()); // Escape ended the picking, not the dialog
}

void TestScreenColor::keyboardMovesByDevicePixels()
{
    ColorDialog *dialog = openLiveDialog();
    auto *hex = child<QLineEdit>(dialog, u"hexEdit"_s);
    auto *status = child<QLabel>(dialog, u"screenStatus"_s);
    QTest::mouseClick(child<QPushButton>(dialog, u"pickScreenColor"_s), Qt::LeftButton);
    movePointer(dialog, QPoint(40, 50));
    QVERIFY(!m_pointer.image.isNull());
    QVERIFY2(status->isVisible() && status->text().contains(u"arrows"_s),
             qPrintable(status->text()));

    QTRY_VERIFY(dialog->isActiveWindow());
    ShowCounter announcements;
    child<QWidget>(dialog, u"colorNameAnnouncement"_s)->installEventFilter(&announcements);
    QTest::keyClick(dialog, Qt::Key_Right);
    QCOMPARE(m_pointer.now, QPoint(41, 50));
    QCOMPARE(hex->text(), QColor(41, 50, 7).name().toUpper());
    QTest::keyClick(dialog, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(dialog, Qt::Key_Left);
    QTest::keyClick(dialog, Qt::Key_Up);
    QCOMPARE(m_pointer.now, QPoint(40, 59));
    QCOMPARE(hex->text(), QColor(40, 59, 7).name().toUpper());
    // Screen readers hear the name of where the keys left the pointer, once.
    QTRY_COMPARE(announcements.shows, 1);
    QCOMPARE(child<QLabel>(dialog, u"colorNameLine"_s)->text(), u"Dark green"_s);

    // Space takes it as a click would; the loupe and the hint go.
    QTest::keyClick(dialog, Qt::Key_Space);
    QCOMPARE(dialog->currentColor(), QColor(40, 59, 7));
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QVERIFY(m_pointer.image.isNull());
    QVERIFY(!status->isVisible());
    QVERIFY(dialog->isVisible());

    // However picking ends, the loupe goes: here the dialog closes while picking.
    QTest::mouseClick(child<QPushButton>(dialog, u"pickScreenColor"_s), Qt::LeftButton);
    QVERIFY(!m_pointer.image.isNull());
    dialog->reject();
    QVERIFY(m_pointer.image.isNull());
}

void TestScreenColor::previewIsTheScreensOwn_data()
{
    // Pointer positions one motion each, then keys: R, D one device pixel right or down, with
    // Shift ten where upper case. The loupe lies 24 to 125 pixels right of and below the
    // pointer, or as far left and above near the screen's corner; a loupe that is a window
    // would be read after each of these.
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QString>("keys");
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().bottomRight();
    QTest::newRow("a jump into the loupe's last place")
        << QList<QPoint>{{100, 100}, {140, 150}} << QString();
    QTest::newRow("a burst down and to the right")
        << QList<QPoint>{{100, 100}, {130, 130}, {160, 165}, {190, 200}, {225, 230}} << QString();
    QTest::newRow("a jump into the flipped loupe's place")
        << QList<QPoint>{corner - QPoint(10, 10), corner - QPoint(60, 60)} << QString();
    QTest::newRow("arrows into the loupe's place") << QList<QPoint>{{100, 100}} << u"RRRDDDrd"_s;
}

void TestScreenColor::previewIsTheScreensOwn()
{
    QFETCH(QList<QPoint>, moves);
    QFETCH(QString, keys);
    ColorDialog *dialog = openLiveDialog();
    auto *hex = child<QLineEdit>(dialog, u"hexEdit"_s);
    QTest::mouseClick(child<QPushButton>(dialog, u"pickScreenColor"_s), Qt::LeftButton);
    for (const QPoint &to : moves)
        movePointer(dialog, to);
    for (const QChar key : keys)
        QTest::keyClick(dialog, key.toLower() == u'r' ? Qt::Key_Right : Qt::Key_Down,
                        key.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);

    const QColor expected = FakeScreen::screenColor(m_pointer.now);
    QCOMPARE(hex->text(), expected.name().toUpper());
    QCOMPARE(loupeCell(m_pointer, 0, 0), expected);
    m_pointer.lastPress = m_pointer.now;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(m_pointer.now),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog, &press);
    QCOMPARE(dialog->currentColor(), expected);
}

void TestScreenColor::loupeShowsPixelsAroundPointer_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<LoupeSide>("horizontal");
    QTest::addColumn<LoupeSide>("vertical");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint middle = screen.center();
    const QPoint corner = screen.bottomRight() - QPoint(10, 10);
    using enum LoupeSide;
    QTest::newRow("mid-screen") << middle << Right << Below;
    QTest::newRow("at the right edge") << QPoint(corner.x(), middle.y()) << Left << Below;
    QTest::newRow("at the bottom edge") << QPoint(middle.x(), corner.y()) << Right << Above;
    QTest::newRow("in the corner") << corner << Left << Above;
}

void TestScreenColor::loupeShowsPixelsAroundPointer()
{
    QFETCH(QPoint, pointer);
    ColorDialog *dialog = openLiveDialog();
    QTest::mouseClick(child<QPushButton>(dialog, u"pickScreenColor"_s), Qt::LeftButton);
    movePointer(dialog, pointer);

    const QPoint hot = m_pointer.hotSpot;
    QTEST(hot.x() >= Loupe::Width ? LoupeSide::Left : LoupeSide::Right, "horizontal");
    QTEST(hot.y() >= Loupe::Height ? LoupeSide::Above : LoupeSide::Below, "vertical");
    // The pointed pixel itself stays bare, so the crosshair hides nothing.
    QCOMPARE(m_pointer.image.pixelColor(hot).alpha(), 0);
    for (const QPoint cell : {QPoint(0, 0), QPoint(1, 0), QPoint(0, -1), QPoint(-5, 5)})
        QCOMPARE(loupeCell(m_pointer, cell.x(), cell.y()), FakeScreen::screenColor(pointer + cell));
}

void TestScreenColor::lostGrabEndsPicking_data()
{
    QTest::addColumn<GrabLoss>("how");
    QTest::newRow("the grab broken") << GrabLoss::GrabBroken;
    QTest::newRow("the focus taken away") << GrabLoss::FocusTaken;
    QTest::newRow("the window hidden") << GrabLoss::WindowHidden;
}

void TestScreenColor::lostGrabEndsPicking()
{
    QFETCH(GrabLoss, how);
    ColorDialog *dialog = openLiveDialog();
    auto *button = child<QPushButton>(dialog, u"pickScreenColor"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    movePointer(dialog, QPoint(18, 52));
    QCOMPARE(dialog->currentColor(), QColor(18, 52, 7));
    switch (how) {
    case GrabLoss::GrabBroken:
        QVERIFY(m_pointer.lost);
        m_pointer.lost();
        break;
    case GrabLoss::FocusTaken: {
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(dialog, &deactivate);
        break;
    }
    case GrabLoss::WindowHidden:
        dialog->hide();
        break;
    }
    // As Escape: the color from before, the loupe and the grab gone, picking can start again.
    QTRY_COMPARE(dialog->currentColor(), QColor(0, 128, 255));
    QVERIFY(m_pointer.image.isNull());
    QVERIFY(!m_pointer.lost);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QVERIFY(button->isEnabled());
    QVERIFY(!child<QLabel>(dialog, u"screenStatus"_s)->isVisible());
    // Moves after the loss reach the dialog as usual and pick nothing.
    movePointer(dialog, QPoint(30, 40));
    QCOMPARE(dialog->currentColor(), QColor(0, 128, 255));
}

void TestScreenColor::foreignGrabStopsPicking_data()
{
    QTest::addColumn<HeldInput>("held");
    QTest::addColumn<QString>("message");
    QTest::newRow("pointer") << HeldInput::Pointer << u"holds the pointer;"_s;
    QTest::newRow("keyboard") << HeldInput::Keyboard << u"holds the keyboard;"_s;
    QTest::newRow("both") << HeldInput::Both << u"holds the pointer and the keyboard;"_s;
}

void TestScreenColor::foreignGrabStopsPicking()
{
    QFETCH(HeldInput, held);
    QFETCH(QString, message);
    ColorDialog *dialog = openLiveDialog();
    m_pointer.heldElsewhere = held;
    QTest::mouseClick(child<QPushButton>(dialog, u"pickScreenColor"_s), Qt::LeftButton);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QVERIFY(m_pointer.image.isNull());
    QCOMPARE(dialog->currentColor(), QColor(0, 128, 255));
    auto *status = child<QLabel>(dialog, u"screenStatus"_s);
    QVERIFY(status->isVisible());
    QVERIFY2(status->text().contains(message), qPrintable(status->text()));
    QVERIFY(child<QPushButton>(dialog, u"pickScreenColor"_s)->isEnabled());
}

void TestScreenColor::unreadableScreenEndsPicking()
{
    ColorDialog *dialog = openLiveDialog();
    QTest::mouseClick(child<QPushButton>(dialog, u"pickScreenColor"_s), Qt::LeftButton);
    movePointer(dialog, QPoint(18, 52));
    movePointer(dialog, QPoint(-1, 0));
    QCOMPARE(dialog->currentColor(), QColor(0, 128, 255));
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    auto *status = child<QLabel>(dialog, u"screenStatus"_s);
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), u"unreadable"_s);
}

void TestScreenColor::decodesX11Pixels_data()
{
    QTest::addColumn<X11PixelFormat>("format");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QColor>("expected");
    const X11PixelFormat rgb24{true, 0xFF0000, 0x00FF00, 0x0000FF, 32, false};
    const X11PixelFormat rgb565{true, 0xF800, 0x07E0, 0x001F, 16, false};
    QTest::newRow("24-bit, least significant byte first")
        << rgb24 << QByteArray("\x56\x34\x12\x00", 4) << QColor(0x12, 0x34, 0x56);
    X11PixelFormat msb = rgb24;
    msb.mostSignificantByteFirst = true;
    QTest::newRow("24-bit, most significant byte first")
        << msb << QByteArray("\x00\x12\x34\x56", 4) << QColor(0x12, 0x34, 0x56);
    QTest::newRow("16-bit white") << rgb565 << QByteArray("\xFF\xFF", 2) << QColor(Qt::white);
    QTest::newRow("16-bit pure green") << rgb565 << QByteArray("\xE0\x07", 2) << QColor(0, 255, 0);
    // Rounded to the nearest 8-bit value, so the dialog's own #EFEFEF reads back as drawn.
    QTest::newRow("16-bit, rounded") << rgb565 << QByteArray("\x7D\xEF", 2) << QColor(0xEFEFEF);
    const X11PixelFormat rgb30{true, 0x3FF00000, 0x000FFC00, 0x000003FF, 32, false};
    QTest::newRow("30-bit, rounded")
        << rgb30 << QByteArray("\x03\xF8\x0F\x20", 4) << QColor(0x80, 0xFF, 0x01);
    X11PixelFormat palette = rgb24;
    palette.trueColor = false;
    palette.redMask = palette.greenMask = palette.blueMask = 0;
    palette.bitsPerPixel = 8;
    QTest::newRow("palette-based visual") << palette << QByteArray("\x05", 1) << QColor();
    X11PixelFormat noMask = rgb24;
    noMask.blueMask = 0;
    QTest::newRow("a channel without bits") << noMask << QByteArray(4, 0) << QColor();
    QTest::newRow("short data") << rgb24 << QByteArray(2, 0) << QColor();
}

void TestScreenColor::decodesX11Pixels()
{
    QFETCH(X11PixelFormat, format);
    QFETCH(QByteArray, data);
    const std::optional<QColor> color = decodeX11Pixel(
        reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()), format);
    QTEST(color.value_or(QColor()), "expected");
}

void TestScreenColor::decodesX11Images()
{
    // 16-bit pixels, three to a row: each row is padded to 32 bits, two bytes after the third.
    const X11PixelFormat rgb565{true, 0xF800, 0x07E0, 0x001F, 16, false, 32};
    const QByteArray rows("\xFF\xFF\x00\xF8\xE0\x07--"
                          "\x1F\x00\x00\x00\xFF\xFF--",
                          16);
    const auto data = reinterpret_cast<const unsigned char *>(rows.constData());
    const QImage image = decodeX11Image(data, int(rows.size()), QSize(3, 2), rgb565);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(1, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(2, 0), QColor(Qt::green));
    QCOMPARE(image.pixelColor(0, 1), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(2, 1), QColor(Qt::white));
    // The last row cut short: no image rather than a guess.
    QVERIFY(decodeX11Image(data, int(rows.size()) - 4, QSize(3, 2), rgb565).isNull());
}

void TestScreenColor::noSourceNoButton()
{
    ColorDialog *dialog = openDialog(nullptr);
    QVERIFY(!child<QPushButton>(dialog, u"pickScreenColor"_s)->isVisible());
}

void TestScreenColor::dialogKeepsItsSizeThroughAPick_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("points");
    for (const QString &locale : {u"en_US"_s, u"de_DE"_s, u"fr_FR"_s, u"es_ES"_s, u"pt_BR"_s})
        for (int points : {9, 12, 14, 20})
            QTest::addRow("%s, %d pt", qPrintable(locale), points) << locale << points;
}

void TestScreenColor::dialogKeepsItsSizeThroughAPick()
{
    QFETCH(QString, locale);
    QFETCH(int, points);
    installTranslations(*qApp, QLocale(locale));
    const QFont font = QApplication::font();
    const auto restore = qScopeGuard([font] {
        QApplication::setFont(font);
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    });
    QFont larger = font;
    larger.setPointSize(points);
    QApplication::setFont(larger);

    ColorDialog *dialog = openLiveDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const auto settled = [dialog] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return dialog->size();
    };
    const QSize before = settled();
    auto *status = child<QLabel>(dialog, u"screenStatus"_s);

    QTest::mouseClick(child<QPushButton>(dialog, u"pickScreenColor"_s), Qt::LeftButton);
    movePointer(dialog, QPoint(40, 50));
    QVERIFY(status->isVisible());
    QCOMPARE(settled(), before);
    // The hint is all there, in the lines kept for it.
    const QRect needed = status->fontMetrics().boundingRect(
        status->contentsRect(), Qt::TextWordWrap | Qt::AlignLeft, status->text());
    QVERIFY2(needed.height() <= status->contentsRect().height() &&
                 needed.width() <= status->contentsRect().width(),
             qPrintable(u"the hint needs %1 x %2 of %3 x %4"_s.arg(needed.width())
                            .arg(needed.height())
                            .arg(status->contentsRect().width())
                            .arg(status->contentsRect().height())));

    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!status->isVisible());
    QCOMPARE(settled(), before);
}

QTEST_MAIN(TestScreenColor)
#include "tst_screen_color.moc"
