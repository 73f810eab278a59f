// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color/packed_color.h"
#include "color_dialog/color_dialog.h"
#include "color_dialog/color_dialog_chooser.h"
#include "color_dialog/color_widgets.h"
#include "color_transfer/color_mime.h"
#include "fakes.h"
#include "main_window/form1.h"
#include "pick/pick_error.h"
#include "picker_control/color_picker.h"
#include "swatch/swatch.h"
#include "test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;
using namespace tovrin::test;

namespace {

// application/x-color as GTK writes it: each component in 0..1 times 0xffff, cut to 16 bits,
// in this machine's byte order.
QByteArray gtkXColor(double red, double green, double blue, double alpha = 1.0)
{
    const quint16 values[4] = {quint16(red * 0xffff), quint16(green * 0xffff),
                               quint16(blue * 0xffff), quint16(alpha * 0xffff)};
    QByteArray bytes(sizeof values, Qt::Uninitialized);
    std::memcpy(bytes.data(), values, sizeof values);
    return bytes;
}

QByteArray gtkXColor(const QColor &color)
{
    return gtkXColor(color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0);
}

// What a drop or a clipboard can hold, one column each; a null value leaves the form out.
struct Offer
{
    QByteArray xColorBytes;
    QColor colorData;
    QString text;
    bool image = false;
    bool urls = false;

    std::unique_ptr<QMimeData> mimeData() const
    {
        auto data = std::make_unique<QMimeData>();
        if (colorData.isValid())
            data->setColorData(colorData);
        if (!xColorBytes.isNull())
            data->setData(color_mime::XColorType, xColorBytes);
        if (!text.isNull())
            data->setText(text);
        if (image)
            data->setImageData(color_mime::swatchImage(Qt::red));
        if (urls)
            data->setUrls({QUrl(u"file:///tmp/red.png"_s)});
        return data;
    }
};

Offer xColor(const QByteArray &bytes, const QString &text = QString())
{
    Offer offer;
    offer.xColorBytes = bytes;
    offer.text = text;
    return offer;
}

Offer qtColor(const QColor &color, const QString &text = QString(), bool image = false)
{
    Offer offer;
    offer.colorData = color;
    offer.text = text;
    offer.image = image;
    return offer;
}

Offer textOnly(const QString &text)
{
    Offer offer;
    offer.text = text;
    return offer;
}

Offer imageOnly()
{
    Offer offer;
    offer.image = true;
    return offer;
}

Offer fileOnly()
{
    Offer offer;
    offer.urls = true;
    return offer;
}

const QColor AzureColor = fromPacked(tovrin::test::Azure);

void press(QWidget *widget, QPoint at)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void moveWithButton(QWidget *widget, QPoint to)
{
    QMouseEvent event(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void release(QWidget *widget, QPoint at)
{
    QMouseEvent event(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The drag that the widget started, if any. On the offscreen platform a drag ends at once
// and is deleted later, so it is still there to look at; looking deletes it.
std::unique_ptr<QDrag> takeDrag(QWidget *source)
{
    return std::unique_ptr<QDrag>(source->findChild<QDrag *>());
}

// A drag and drop onto target, as the platform delivers it: whether the target accepted the
// drag on entering, and whether it took the drop.
std::pair<bool, bool> dropOn(QWidget *target, const QMimeData &data)
{
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    const bool entered = enter.isAccepted();
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(entered);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    if (entered && move.isAccepted())
        QApplication::sendEvent(target, &drop);
    return {entered && move.isAccepted() && move.dropAction() == Qt::CopyAction,
            drop.isAccepted() && drop.dropAction() == Qt::CopyAction};
}

// Data that writes down every fetch of a format, as another program would be asked for it.
class CountingMimeData : public QMimeData
{
public:
    mutable QStringList fetches;

protected:
    QVariant retrieveData(const QString &format, QMetaType type) const override
    {
        fetches << format;
        return QMimeData::retrieveData(format, type);
    }
};

// The dialog's line on a paste, a drop or a screen pick; empty while hidden.
QString statusLine(const QWidget *dialog)
{
    const auto *line = child<QLabel>(dialog, u"screenStatus"_s);
    return line->isVisible() ? line->text() : QString();
}

QPushButton *okButton(const QWidget *dialog)
{
    for (auto *button : dialog->findChildren<QPushButton *>()) {
        if (button->isDefault())
            return button;
    }
    QTest::qFail("the dialog has no default button", __FILE__, __LINE__);
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Offer)

class TestColorTransfer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    // The data, in and out.
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void everyComponentSurvivesSixteenBits();

    // Out of the swatch.
    void swatchDragsOnlyAChosenColor();
    void dragNeedsTheSwatchAreaAndTheDistance_data();
    void dragNeedsTheSwatchAreaAndTheDistance();
    void ctrlCCopiesWhatADragCarries();
    void ownersTakeNoDrop();

    // Into the dialog.
    void dropBecomesTheCurrentColor_data();
    void dropBecomesTheCurrentColor();
    void refusedDropsChangeNothing_data();
    void refusedDropsChangeNothing();
    void paste_data();
    void paste();
    void eachFormatFetchedOnce();
    void contextMenus();
    void okConfirmsADropAndCancelDoesNot();

private:
    ColorDialog *m_dialog = nullptr;
};

void TestColorTransfer::init()
{
    m_dialog = new ColorDialog(nullptr);
    m_dialog->prepare(Qt::red, true);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    QGuiApplication::clipboard()->clear();
}

void TestColorTransfer::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
}

void TestColorTransfer::decode_data()
{
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<int>("rgb"); // -1: no color

    QTest::newRow("Qt: color data") << qtColor(AzureColor) << 0x0080FF;
    // Qt names it #400080FF, not #0080FF40 as a typed code would be.
    QTest::newRow("Qt: translucent color data")
        << qtColor(QColor::fromRgb(0x40, 0x80, 0xFF, 0x40)) << 0x4080FF;
    QTest::newRow("KDE: color data and #rrggbb") << qtColor(AzureColor, u"#0080ff"_s) << 0x0080FF;
    QTest::newRow("ours: color data, code, image")
        << qtColor(AzureColor, u"0x0080FFFF"_s, true) << 0x0080FF;
    QTest::newRow("GTK: components 1 and 254")
        << xColor(gtkXColor(1 / 255.0, 2 / 255.0, 254 / 255.0)) << 0x0102FE;
    QTest::newRow("GTK: white") << xColor(gtkXColor(1, 1, 1)) << 0xFFFFFF;
    QTest::newRow("GTK: black") << xColor(gtkXColor(0, 0, 0)) << 0x000000;
    QTest::newRow("GTK: alpha is dropped")
        << xColor(gtkXColor(0, 128 / 255.0, 1, 0.25)) << 0x0080FF;
    QTest::newRow("x-color before the text")
        << xColor(gtkXColor(AzureColor), u"#FF0000"_s) << 0x0080FF;
    QTest::newRow("x-color too short, text used")
        << xColor(QByteArray(6, '\xff'), u"#123456"_s) << 0x123456;
    QTest::newRow("x-color too long") << xColor(QByteArray(16, '\xff')) << -1;
    QTest::newRow("x-color empty") << xColor(QByteArray("")) << -1;
    // Qt would read these as the name "tomato" where it leaves the bytes as they came.
    QTest::newRow("x-color whose bytes spell a name") << xColor("tomato\0\xf6"_ba) << 0x6F616F;

    QTest::newRow("text: own code") << textOnly(u"0x0080FFFF"_s) << 0x0080FF;
    QTest::newRow("text: #rrggbb") << textOnly(u"#abcdef"_s) << 0xABCDEF;
    QTest::newRow("text: bare digits") << textOnly(u"ABCDEF"_s) << 0xABCDEF;
    QTest::newRow("text: blanks around") << textOnly(u" \t#ABCDEF "_s) << 0xABCDEF;
    QTest::newRow("text: a word") << textOnly(u"red"_s) << -1;
    QTest::newRow("text: code without FF") << textOnly(u"0x0080FF00"_s) << -1;
    QTest::newRow("text: a copied line") << textOnly(u"#0080FF\n"_s) << 0x0080FF;
    QTest::newRow("text: two lines") << textOnly(u"#0080FF\n#FF0000\n"_s) << -1;
    QTest::newRow("text: #rgb") << textOnly(u"#08f"_s) << 0x0088FF;
    QTest::newRow("text: #rrggbbaa") << textOnly(u"#0080FF40"_s) << 0x0080FF;
    QTest::newRow("text: css") << textOnly(u"rgb(0,128,255)"_s) << -1;
    QTest::newRow("image alone") << imageOnly() << -1;
    QTest::newRow("a file") << fileOnly() << -1;
    QTest::newRow("nothing") << Offer() << -1;
}

void TestColorTransfer::decode()
{
    QFETCH(Offer, offer);
    QFETCH(int, rgb);
    const auto color = color_mime::decode(offer.mimeData().get());
    if (rgb < 0) {
        QVERIFY2(!color, qPrintable(color ? color->name() : QString()));
        return;
    }
    QVERIFY(color);
    QCOMPARE(color->rgba(), qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb)));
    // Equal to its own RGB form only where it is held as RGB, not in another model.
    QCOMPARE(*color, color->toRgb());
}

void TestColorTransfer::encode_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("code");
    QTest::newRow("azure") << AzureColor << u"0x0080FFFF"_s;
    QTest::newRow("black") << QColor(Qt::black) << u"0x000000FF"_s;
    QTest::newRow("white") << QColor(Qt::white) << u"0xFFFFFFFF"_s;
    QTest::newRow("single digits") << QColor(1, 10, 15) << u"0x010A0FFF"_s;
    QTest::newRow("translucent goes opaque") << QColor(0, 128, 255, 10) << u"0x0080FFFF"_s;
}

void TestColorTransfer::encode()
{
    QFETCH(QColor, color);
    QFETCH(QString, code);
    const std::unique_ptr<QMimeData> data(color_mime::encode(color));
    const QColor opaque = QColor::fromRgb(color.rgb());

    QVERIFY(data->hasFormat(color_mime::XColorType));
    QCOMPARE(data->colorData().value<QColor>(), opaque);
    QCOMPARE(data->text(), code);
    const QImage image = data->imageData().value<QImage>();
    QVERIFY(!image.isNull() && image.width() <= 64 && image.height() <= 64);
    QCOMPARE(image.pixelColor(0, 0), opaque);
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), opaque);
    QCOMPARE(color_mime::decode(data.get()), std::optional<QColor>(opaque));
}

void TestColorTransfer::everyComponentSurvivesSixteenBits()
{
    // Qt and GTK write value * 257; a writer that rounds another way lands one off. All of
    // them mean the value.
    const auto bytesOf = [](int red, int green, int blue) {
        const quint16 values[4] = {quint16(red), quint16(green), quint16(blue), 0xffff};
        return QByteArray(reinterpret_cast<const char *>(values), sizeof values);
    };
    for (int value = 0; value < 256; ++value) {
        const QColor color(value, 255 - value, value);
        QCOMPARE(color_mime::decodeXColorBytes(gtkXColor(color)), std::optional<QColor>(color));
        const int low = std::max(0, value * 257 - 1);
        const int high = std::min(0xffff, value * 257 + 1);
        const int lowInverse = std::max(0, (255 - value) * 257 - 1);
        QCOMPARE(color_mime::decodeXColorBytes(bytesOf(low, lowInverse, high)),
                 std::optional<QColor>(color));
    }
}

void TestColorTransfer::swatchDragsOnlyAChosenColor()
{
    Swatch swatch(nullptr);
    swatch.resize(81, 25);
    swatch.show();
    QVERIFY(QTest::qWaitForWindowExposed(&swatch));
    const QPoint start(60, 12);
    const QPoint far = start + QPoint(QApplication::startDragDistance() + 1, 0);

    press(&swatch, start);
    moveWithButton(&swatch, far);
    release(&swatch, far);
    QVERIFY2(!takeDrag(&swatch), "a drag before any color was chosen");

    swatch.setBackColor(tovrin::test::Azure);
    press(&swatch, start);
    moveWithButton(&swatch, far);
    const std::unique_ptr<QDrag> drag = takeDrag(&swatch);
    QVERIFY2(drag, "no drag from the swatch");
    QCOMPARE(drag->mimeData()->colorData().value<QColor>(), AzureColor);
    QCOMPARE(drag->mimeData()->text(), u"0x0080FFFF"_s);
    QVERIFY(drag->mimeData()->hasImage());
    QVERIFY(!drag->pixmap().isNull());
    QCOMPARE(drag->supportedActions(), Qt::CopyAction);
    // Dragging changes nothing.
    QCOMPARE(swatch.BackColor(), tovrin::test::Azure);
    release(&swatch, far);
}

void TestColorTransfer::dragNeedsTheSwatchAreaAndTheDistance_data()
{
    QTest::addColumn<bool>("onButton");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("drags");
    const int threshold = QApplication::startDragDistance();
    QTest::newRow("swatch, just short") << false << threshold - 1 << false;
    QTest::newRow("swatch, at the distance") << false << threshold << true;
    QTest::newRow("button, far") << true << threshold * 3 << false;
}

void TestColorTransfer::dragNeedsTheSwatchAreaAndTheDistance()
{
    QFETCH(bool, onButton);
    QFETCH(int, distance);
    QFETCH(bool, drags);
    Form1 window(new FakeChooser);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *swatch = child<Swatch>(&window, u"Picture1"_s);
    swatch->setBackColor(255);
    QPushButton *button = swatch->findColorButton();
    QSignalSpy clicks(button, &QAbstractButton::clicked);

    QWidget *pressed = onButton ? static_cast<QWidget *>(button) : swatch;
    const QPoint start = onButton ? button->rect().center() : QPoint(60, 12);
    press(pressed, start);
    moveWithButton(pressed, start + QPoint(0, distance));
    moveWithButton(pressed, start);
    release(pressed, start);
    QCOMPARE(bool(takeDrag(swatch)) || bool(takeDrag(button)), drags);
    // A press and release on the button that wandered off and came back is still a click.
    QCOMPARE(clicks.size(), onButton ? 1 : 0);
}

void TestColorTransfer::ctrlCCopiesWhatADragCarries()
{
    ColorPicker picker(new FakeChooser, nullptr);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    auto *swatch = child<Swatch>(&picker, u"Picture1"_s);
    QClipboard *clipboard = QGuiApplication::clipboard();

    clipboard->setText(u"marker"_s);
    swatch->setFocus();
    QTest::keyClick(swatch, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), u"marker"_s);

    swatch->setBackColor(tovrin::test::Azure);
    QTest::keyClick(swatch, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = clipboard->mimeData();
    QCOMPARE(copied->text(), u"0x0080FFFF"_s);
    QCOMPARE(copied->colorData().value<QColor>(), AzureColor);
    QVERIFY(copied->hasImage());

    const QString description =
        QAccessible::queryAccessibleInterface(swatch)->text(QAccessible::Description);
    QVERIFY2(description.contains(u"#0080FF"_s) && description.contains(u"Ctrl+C"_s),
             qPrintable(description));
}

void TestColorTransfer::ownersTakeNoDrop()
{
    Form1 window(new FakeChooser);
    ColorPicker picker(new FakeChooser, nullptr);
    const std::unique_ptr<QMimeData> data(color_mime::encode(AzureColor));
    for (QWidget *owner : {static_cast<QWidget *>(&window), static_cast<QWidget *>(&picker)}) {
        QList<QWidget *> widgets = owner->findChildren<QWidget *>();
        widgets.prepend(owner);
        auto *swatch = child<Swatch>(owner, u"Picture1"_s);
        const qint32 before = swatch->BackColor();
        for (QWidget *widget : widgets) {
            const auto [entered, dropped] = dropOn(widget, *data);
            QVERIFY2(!entered && !dropped, qPrintable(widget->objectName()));
        }
        QCOMPARE(swatch->BackColor(), before);
    }
}

void TestColorTransfer::dropBecomesTheCurrentColor_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<QColor>("color");
    const QColor olive(0x80, 0x80, 0x00);
    const struct
    {
        const char *name;
        Offer offer;
        QColor color;
    } offers[] = {
        {"ours", qtColor(AzureColor, u"0x0080FFFF"_s, true), AzureColor},
        {"GTK", xColor(gtkXColor(olive)), olive},
        {"KDE", qtColor(QColor(0x12, 0x34, 0x56), u"#123456"_s), QColor(0x12, 0x34, 0x56)},
        {"code as text", textOnly(u"0xABCDEFFF"_s), QColor(0xAB, 0xCD, 0xEF)}};
    for (const char *target :
         {"preview", "hueSaturationField", "hexEdit", "basicColor3", "customColor5"}) {
        for (const auto &[name, offer, color] : offers)
            QTest::addRow("%s, %s", target, name) << QString::fromLatin1(target) << offer << color;
    }
}

void TestColorTransfer::dropBecomesTheCurrentColor()
{
    QFETCH(QString, target);
    QFETCH(Offer, offer);
    QFETCH(QColor, color);
    auto *widget = child<QWidget>(m_dialog, target);
    const QColor basicBefore = child<ColorWell>(m_dialog, u"basicColor3"_s)->color();

    const auto [entered, dropped] = dropOn(widget, *offer.mimeData());
    QVERIFY(entered);
    QVERIFY(dropped);
    QCOMPARE(m_dialog->currentColor(), color);
    QCOMPARE(hexEdit(m_dialog)->text(), color.name().toUpper());
    QCOMPARE(child<QSpinBox>(m_dialog, u"blueSpin"_s)->value(), color.blue());
    if (target == u"customColor5"_s) {
        auto *well = child<ColorWell>(m_dialog, target);
        QCOMPARE(well->color(), color);
        QVERIFY(well->isChecked());
    }
    // A basic well keeps its own color.
    QCOMPARE(child<ColorWell>(m_dialog, u"basicColor3"_s)->color(), basicBefore);
}

void TestColorTransfer::refusedDropsChangeNothing_data()
{
    // A drag is judged by its formats alone: text could be a color, so the target shows it
    // would take it, and the drop itself is refused once its data is seen.
    QTest::addColumn<QString>("target");
    QTest::addColumn<Offer>("offer");
    QTest::addColumn<bool>("entered");
    for (const char *target : {"preview", "hueSaturationField", "hexEdit", "customColor0"}) {
        const QString name = QString::fromLatin1(target);
        QTest::addRow("%s, a word", target) << name << textOnly(u"blue"_s) << true;
        QTest::addRow("%s, broken x-color", target) << name << xColor(QByteArray(3, '\1')) << true;
        QTest::addRow("%s, image", target) << name << imageOnly() << false;
        QTest::addRow("%s, file", target) << name << fileOnly() << false;
    }
}

void TestColorTransfer::refusedDropsChangeNothing()
{
    QFETCH(QString, target);
    QFETCH(Offer, offer);
    QFETCH(bool, entered);
    auto *widget = child<QWidget>(m_dialog, target);
    QCOMPARE(m_dialog->currentColor(), QColor(Qt::red));

    const auto [didEnter, dropped] = dropOn(widget, *offer.mimeData());
    QCOMPARE(didEnter, entered);
    QVERIFY(!dropped);
    // A drop that is refused on entering may still come (the platform decides): it too is
    // refused.
    const auto data = offer.mimeData();
    QDropEvent drop(widget->rect().center(), Qt::CopyAction, data.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    QVERIFY(!drop.isAccepted());
    // Said where the drag was taken and its drop then refused; refused at once, it says nothing
    // (the pointer showed it).
    QCOMPARE(statusLine(m_dialog), entered ? u"What was dropped is no color."_s : QString());

    QCOMPARE(m_dialog->currentColor(), QColor(Qt::red));
    QCOMPARE(hexEdit(m_dialog)->text(), u"#FF0000"_s);
    QCOMPARE(child<ColorWell>(m_dialog, u"customColor0"_s)->color(), QColor(Qt::white));
}

void TestColorTransfer::paste_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Offer>("clipboard");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("hexText");
    QTest::addColumn<QString>("status");
    const Offer gtkOnly = xColor(gtkXColor(AzureColor));
    const QString noColor = u"The clipboard holds no color."_s;
    QTest::newRow("well, x-color")
        << u"basicColor0"_s << gtkOnly << AzureColor << u"#0080FF"_s << QString();
    QTest::newRow("hue field, code") << u"hueSaturationField"_s << textOnly(u"0x0080FFFF"_s)
                                     << AzureColor << u"#0080FF"_s << QString();
    QTest::newRow("number box, x-color")
        << u"redSpin"_s << gtkOnly << AzureColor << u"#0080FF"_s << QString();
    QTest::newRow("OK button, ours") << u"okButton"_s << qtColor(AzureColor, u"0x0080FFFF"_s, true)
                                     << AzureColor << u"#0080FF"_s << QString();
    QTest::newRow("well, a copied line")
        << u"basicColor0"_s << textOnly(u"#0080FF\n"_s) << AzureColor << u"#0080FF"_s << QString();
    QTest::newRow("well, no color")
        << u"basicColor0"_s << textOnly(u"blue"_s) << QColor(Qt::red) << u"#FF0000"_s << noColor;
    QTest::newRow("well, nothing")
        << u"basicColor0"_s << Offer() << QColor(Qt::red) << u"#FF0000"_s << noColor;
    // In the hex field a color is the dialog's color; a short line of other text is pasted as
    // text, as a field does; a long text or several lines change nothing.
    QTest::newRow("hex field, x-color alone")
        << u"hexEdit"_s << gtkOnly << AzureColor << u"#0080FF"_s << QString();
    QTest::newRow("hex field, code")
        << u"hexEdit"_s << textOnly(u"0x0080FFFF"_s) << AzureColor << u"#0080FF"_s << QString();
    QTest::newRow("hex field, a word")
        << u"hexEdit"_s << textOnly(u"blue"_s) << QColor(Qt::red) << u"blue"_s << QString();
    QTest::newRow("hex field, a long text") << u"hexEdit"_s << textOnly(QString(100000, u'x'))
                                            << QColor(Qt::red) << u"#FF0000"_s << noColor;
    QTest::newRow("hex field, two lines")
        << u"hexEdit"_s << textOnly(u"ab\ncd"_s) << QColor(Qt::red) << u"#FF0000"_s << noColor;
}

void TestColorTransfer::paste()
{
    QFETCH(QString, focus);
    QFETCH(Offer, clipboard);
    QFETCH(QColor, color);
    QFETCH(QString, hexText);
    QWidget *focused =
        focus == u"okButton"_s ? okButton(m_dialog) : child<QWidget>(m_dialog, focus);
    QGuiApplication::clipboard()->setMimeData(clipboard.mimeData().release());
    m_dialog->activateWindow();
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());
    if (focus == u"hexEdit"_s)
        hexEdit(m_dialog)->selectAll();
    QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
    // The clipboard is read after the key, from the event loop.
    QFETCH(QString, status);
    QTRY_COMPARE(hexEdit(m_dialog)->text(), hexText);
    QTRY_COMPARE(statusLine(m_dialog), status);
    QCOMPARE(m_dialog->currentColor(), color);
    if (focus == u"redSpin"_s)
        QCOMPARE(child<QSpinBox>(m_dialog, focus)->value(), color.red());
}

void TestColorTransfer::eachFormatFetchedOnce()
{
    // Dragging over every target of the dialog fetches nothing; the drop fetches its format
    // once; Ctrl+V reads the clipboard once, however deep the focused widget.
    CountingMimeData data;
    data.setData(color_mime::XColorType, gtkXColor(AzureColor));
    data.setText(u"#123456"_s);
    const QList<QWidget *> targets = {child<QWidget>(m_dialog, u"preview"_s),
                                      child<QWidget>(m_dialog, u"hueSaturationField"_s),
                                      hexEdit(m_dialog), child<QWidget>(m_dialog, u"basicColor5"_s),
                                      child<QWidget>(m_dialog, u"customColor3"_s)};
    for (QWidget *target : targets) {
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
    }
    QCOMPARE(data.fetches, QStringList());
    QVERIFY(dropOn(targets.first(), data).second);
    QCOMPARE(data.fetches, QStringList{color_mime::XColorType});
    QCOMPARE(m_dialog->currentColor(), AzureColor);

    auto *clipboard = new CountingMimeData;
    clipboard->setText(u"#123456"_s);
    QGuiApplication::clipboard()->setMimeData(clipboard);
    auto *spin = child<QSpinBox>(m_dialog, u"greenSpin"_s);
    m_dialog->activateWindow();
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());
    QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(m_dialog->currentColor(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(clipboard->fetches, QStringList{u"text/plain"_s});
}

namespace {

// Opens widget's context menu as the Menu key does and chooses the action whose text starts
// with choice once it shows; gives the texts and enabled states of its actions.
QStringList useMenu(QWidget *widget, const QString &choice)
{
    QStringList seen;
    QTimer::singleShot(0, widget, [&seen, choice] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            seen << action->text() + (action->isEnabled() ? u""_s : u" (disabled)"_s);
            if (action->text().startsWith(choice) && action->isEnabled())
                chosen = action;
        }
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, widget->rect().center(),
                            widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &event);
    return seen;
}

} // namespace

void TestColorTransfer::contextMenus()
{
    // A well and the preview copy their colors and paste, a custom well keeping what it takes.
    auto *basic = child<ColorWell>(m_dialog, u"basicColor5"_s);
    QCOMPARE(useMenu(basic, u"&Copy"_s), (QStringList{u"&Copy"_s, u"&Paste"_s}));
    QCOMPARE(color_mime::decode(QGuiApplication::clipboard()->mimeData()), basic->color());
    auto *custom = child<ColorWell>(m_dialog, u"customColor1"_s);
    QGuiApplication::clipboard()->setMimeData(color_mime::encode(AzureColor));
    useMenu(custom, u"&Paste"_s);
    QTRY_COMPARE(custom->color(), AzureColor);
    QCOMPARE(m_dialog->currentColor(), AzureColor);
    QGuiApplication::clipboard()->setText(u"#123456"_s);
    useMenu(child<QWidget>(m_dialog, u"preview"_s), u"&Paste"_s);
    QTRY_COMPARE(m_dialog->currentColor(), QColor(0x12, 0x34, 0x56));
    useMenu(child<QWidget>(m_dialog, u"preview"_s), u"&Copy"_s);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"0x123456FF"_s);

    // The main window's swatch copies a chosen color and takes none.
    auto *chooser = new FakeChooser;
    chooser->userChoice = tovrin::test::Azure;
    Form1 window(chooser);
    auto *swatch = child<Swatch>(&window, u"Picture1"_s);
    QCOMPARE(useMenu(swatch, u"&Copy"_s), QStringList{u"&Copy (disabled)"_s});
    QTest::mouseClick(child<QWidget>(&window, u"FindColor"_s), Qt::LeftButton);
    QCOMPARE(useMenu(swatch, u"&Copy"_s), QStringList{u"&Copy"_s});
    QCOMPARE(color_mime::decode(QGuiApplication::clipboard()->mimeData()), AzureColor);
}

void TestColorTransfer::okConfirmsADropAndCancelDoesNot()
{
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    ColorDialogChooser chooser(&owner);
    const auto show = [&chooser](std::function<void(ColorDialog *)> action) -> qint32 {
        chooser.setCancelError(true);
        chooser.setColor(255);
        chooser.setFlags(ColorChooser::FlagRgbInit | ColorChooser::FlagFullOpen);
        whenDialogOpens(std::move(action));
        try {
            chooser.ShowColor();
        } catch (const PickError &error) {
            return error.number;
        }
        return 0;
    };
    const Offer gtk = xColor(gtkXColor(AzureColor));

    QCOMPARE(show([&gtk](ColorDialog *dialog) {
                 QVERIFY(dropOn(child<QWidget>(dialog, u"customColor2"_s), *gtk.mimeData()).second);
                 dialog->reject();
             }),
             pick_errors::Cancel);
    QCOMPARE(chooser.Color(), 255);

    QCOMPARE(show([&gtk](ColorDialog *dialog) {
                 // The custom color is still there from the cancelled pick.
                 QCOMPARE(child<ColorWell>(dialog, u"customColor2"_s)->color(), AzureColor);
                 QVERIFY(dropOn(child<QWidget>(dialog, u"preview"_s), *gtk.mimeData()).second);
                 QTest::keyClick(hexEdit(dialog), Qt::Key_Return);
             }),
             0);
    QCOMPARE(chooser.Color(), tovrin::test::Azure);
}

QTEST_MAIN(TestColorTransfer)
#include "tst_color_transfer.moc"
