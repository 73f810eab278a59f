// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// What users with other themes and larger text see: focus that shows and never tints a color,
// readable selections and markers, and text that fits its fixed place.

#include "color/packed_color.h"
#include "color_dialog/color_dialog.h"
#include "fakes.h"
#include "looks.h"
#include "main_window/form1.h"
#include "style/program_style.h"
#include "support/translations.h"
#include "swatch/swatch.h"
#include "test_support.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;
using namespace tovrin::test;

Q_DECLARE_METATYPE(QPalette)

namespace {

enum class Kind {
    Color,   // shows a color: focus must lie around it, 3:1 against all it touches
    Control, // drawn by the style: most of its focus mark's edge at 3:1
};

// The window's pixels around widget, margin beyond it.
QImage around(QWidget *widget, int margin = 3)
{
    QWidget *window = widget->window();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->grab(area.adjusted(-margin, -margin, margin, margin)).toImage();
}

// Where focus shows along the control's edge, in grabs made by around(): inside, the style may
// tint more, as Fusion tints the button that becomes the default and redraws its label.
bool alongTheEdge(QPoint p, QSize control)
{
    const QRect outer = QRect(QPoint(3, 3), control).adjusted(-3, -3, 3, 3);
    const QRect inner = QRect(QPoint(3, 3), control).adjusted(5, 5, -5, -5);
    return outer.contains(p) && !inner.contains(p);
}

// Focus must show as a change, not only as a new color: the pixels along the edge that changed
// 3:1 or more from the unfocused control go round it (span most of its width and height).
QString unseenFocusFault(const QImage &before, const QImage &after, QSize control)
{
    QRect span;
    double strongest = 1;
    for (const QPoint p : changedPixels(before, after)) {
        const double change = contrast(before.pixelColor(p), after.pixelColor(p));
        strongest = std::max(strongest, alongTheEdge(p, control) ? change : 1);
        if (alongTheEdge(p, control) && change >= 3.0)
            span |= QRect(p, QSize(1, 1));
    }
    if (span.width() < control.width() * 3 / 4 || span.height() < control.height() * 3 / 4)
        return u"the mark spans %1 x %2 of %3 x %4 at 3:1 from the unfocused control (%5:1 at "
               u"most)"_s.arg(span.width())
                   .arg(span.height())
                   .arg(control.width())
                   .arg(control.height())
                   .arg(strongest, 0, 'f', 2);
    return {};
}

// Focus drawn by the style: the mark is what focus changed visibly (1.5:1 or more from what was
// there) along the control's edge, and it must stand 3:1 from what touches it along most of its
// edge.
QString styleMarkFault(const QImage &before, const QImage &after, QSize control)
{
    QSet<std::pair<int, int>> mark;
    for (const QPoint p : changedPixels(before, after)) {
        if (alongTheEdge(p, control) && contrast(before.pixelColor(p), after.pixelColor(p)) >= 1.5)
            mark.insert({p.x(), p.y()});
    }
    int edges = 0;
    int strong = 0;
    for (const auto &[x, y] : mark) {
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = QPoint(x, y) + step;
            if (!after.rect().contains(q) || mark.contains({q.x(), q.y()}))
                continue;
            ++edges;
            strong += contrast(after.pixelColor(x, y), after.pixelColor(q)) >= 3.0;
        }
    }
    if (edges == 0 || strong < edges * 9 / 10)
        return u"%1 of %2 edge pixels stand 3:1"_s.arg(strong).arg(edges);
    return {};
}

QString languageName(const QString &locale)
{
    return locale.isEmpty() ? u"English"_s : locale;
}

} // namespace

class TestLooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void focusShowsAndLeavesColorsExact_data();
    void focusShowsAndLeavesColorsExact();
    void selectedHexTextIsReadable_data();
    void selectedHexTextIsReadable();
    void hueMarkerStandsOut_data();
    void hueMarkerStandsOut();
    void mainWindowTextFitsAtEveryFontSize_data();
    void mainWindowTextFitsAtEveryFontSize();

private:
    void useLanguage(const QString &locale);
    QWidget *openDialog();

    QFont m_font;
    QWidget m_owner;
    ColorDialog *m_dialog = nullptr;
    Form1 *m_window = nullptr;
};

void TestLooks::initTestCase()
{
    useProgramStyle();
    m_font = QApplication::font();
    m_owner.show();
}

void TestLooks::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
    delete m_window;
    m_window = nullptr;
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(m_font);
    useLanguage(QString());
}

void TestLooks::useLanguage(const QString &locale)
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    if (!locale.isEmpty())
        installTranslations(*qApp, QLocale(locale));
}

QWidget *TestLooks::openDialog()
{
    m_dialog = new ColorDialog(&m_owner);
    m_dialog->prepare(QColor(0, 128, 255), true);
    m_dialog->show();
    return m_dialog;
}

void TestLooks::focusShowsAndLeavesColorsExact_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Kind>("kind");
    const struct
    {
        const char *name;
        Kind kind;
    } controls[] = {
        {"Picture1", Kind::Color},
        {"FindColor", Kind::Control},
        {"Label1", Kind::Control},
        {"basicColor0", Kind::Color},
        {"basicColor21", Kind::Color},
        {"customColor3", Kind::Color},
        {"hueSaturationField", Kind::Color},
        {"valueSlider", Kind::Control},
        {"hueSpin", Kind::Control},
        {"hexEdit", Kind::Control},
        {"addToCustomColors", Kind::Control},
        {"ok", Kind::Control},
        {"cancel", Kind::Control},
    };
    for (const Look &look : looks())
        for (const auto &control : controls)
            QTest::addRow("%s, %s", qPrintable(look.name), control.name)
                << look.palette << QString::fromLatin1(control.name) << control.kind;
}

void TestLooks::focusShowsAndLeavesColorsExact()
{
    QFETCH(QPalette, palette);
    QFETCH(QString, control);
    QFETCH(Kind, kind);
    QApplication::setPalette(palette);

    QWidget *window = nullptr;
    QWidget *target = nullptr;
    QWidget *elsewhere = nullptr;
    QRect color; // where the control shows its color, in its own coordinates
    if (control == u"Picture1"_s || control == u"FindColor"_s || control == u"Label1"_s) {
        m_window = new Form1(new FakeChooser);
        window = m_window;
        auto *swatch = child<Swatch>(m_window, u"Picture1"_s);
        swatch->setBackColor(toPacked(QColor(0x00, 0x80, 0xFF)));
        target = control == u"FindColor"_s ? swatch->findColorButton()
                                           : child<QWidget>(m_window, control);
        elsewhere = control == u"Label1"_s ? static_cast<QWidget *>(swatch)
                                           : child<QWidget>(m_window, u"Label1"_s);
        color = swatch->contentsRect().adjusted(Swatch::ButtonSize.width(), 0, 0, 0);
    } else {
        window = openDialog();
        auto *buttons = m_dialog->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        if (control == u"ok"_s)
            target = buttons->button(QDialogButtonBox::Ok);
        else if (control == u"cancel"_s)
            target = buttons->button(QDialogButtonBox::Cancel);
        else
            target = child<QWidget>(m_dialog, control);
        elsewhere = control == u"hexEdit"_s ? child<QWidget>(m_dialog, u"redSpin"_s)
                                            : static_cast<QWidget *>(hexEdit(m_dialog));
        if (control.contains(u"Color"_s))
            color = target->rect().adjusted(3, 3, -3, -3);
        else if (control == u"hueSaturationField"_s)
            color = target->rect().adjusted(3, 3, -3, -3);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // The keyboard brings focus here, as Tab does.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    elsewhere->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(elsewhere->hasFocus());
    // A box's selected text is no focus mark (its contrast is checked on its own).
    QLineEdit *edit = qobject_cast<QLineEdit *>(target);
    if (!edit)
        edit = target->findChild<QLineEdit *>();
    // A button that becomes the default with focus is the default already: Fusion's default
    // outline is no focus mark.
    if (auto *button = qobject_cast<QPushButton *>(target); button && button->autoDefault())
        button->setDefault(true);
    const QImage before = around(target);
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    if (edit)
        edit->deselect();
    const QImage after = around(target);

    // TOVRIN_LOOKS_DIR=folder keeps the two grabs, four times enlarged, to look at.
    if (const QString folder = qEnvironmentVariable("TOVRIN_LOOKS_DIR"); !folder.isEmpty()) {
        const QString name = folder + u'/' +
                             QString::fromLatin1(QTest::currentDataTag())
                                 .replace(QLatin1Char(' '), QLatin1Char('_'))
                                 .remove(QLatin1Char(','));
        before.scaled(before.size() * 4).save(name + u"_0.png"_s);
        after.scaled(after.size() * 4).save(name + u"_1.png"_s);
    }
    QVERIFY2(!changedPixels(before, after).isEmpty(), "focus shows nowhere");
    const QString unseen = unseenFocusFault(before, after, target->size());
    QVERIFY2(unseen.isEmpty(), qPrintable(unseen));
    if (kind == Kind::Color) {
        const QRect shown = color.translated(3, 3);
        QCOMPARE(after.copy(shown), before.copy(shown));
        // The "..." button inside the swatch is a control of its own.
        const QRect button =
            control == u"Picture1"_s ? QRect(QPoint(5, 5), Swatch::ButtonSize) : QRect();
        const double weakest = weakestEdge(before, after, button);
        QVERIFY2(weakest >= 3.0,
                 qPrintable(
                     u"the focus mark stands %1:1 from what it touches"_s.arg(weakest, 0, 'f', 2)));
    } else {
        const QString fault = styleMarkFault(before, after, target->size());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

void TestLooks::selectedHexTextIsReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    for (const Look &look : looks())
        QTest::newRow(qPrintable(look.name)) << look.palette;
}

void TestLooks::selectedHexTextIsReadable()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    openDialog();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    QLineEdit *hex = hexEdit(m_dialog);
    QTRY_VERIFY(hex->hasFocus());
    QCOMPARE(hex->selectedText(), hex->text()); // opens selected, ready to type over

    // The selection's box: the most common color there is its background, the farthest its ink.
    const QImage image = hex->grab().toImage();
    const QColor highlight = hex->palette().color(QPalette::Highlight);
    QRect box;
    for (int y = 3; y < image.height() - 3; ++y) // inside the frame and the focus ring
        for (int x = 3; x < image.width() - 3; ++x)
            if (image.pixelColor(x, y) == highlight)
                box |= QRect(x, y, 1, 1);
    QVERIFY2(!box.isEmpty(), "no selection drawn");
    const QColor background = mostCommonColor(image, box);
    const QColor ink = farthestColor(image, box, background);
    const double ratio = contrast(background, ink);
    QVERIFY2(
        ratio >= 4.5,
        qPrintable(u"%1 on %2 is %3:1"_s.arg(ink.name(), background.name()).arg(ratio, 0, 'f', 2)));
}

void TestLooks::hueMarkerStandsOut_data()
{
    QTest::addColumn<QColor>("color");
    for (int hue = 0; hue < 360; hue += 15)
        for (int saturation : {255, 200, 128, 40})
            QTest::addRow("hue %d, saturation %d", hue, saturation)
                << QColor::fromHsv(hue, saturation, 255);
}

void TestLooks::hueMarkerStandsOut()
{
    QFETCH(QColor, color);
    openDialog();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    auto *field = child<QWidget>(m_dialog, u"hueSaturationField"_s);
    const auto grabAt = [this, field](const QColor &at) {
        hexEdit(m_dialog)->setText(at.name());
        return field->grab().toImage();
    };
    // The marker is what differs from two grabs with the marker elsewhere (far apart, no grey).
    const QImage marked = grabAt(color);
    const int otherSaturation = color.hsvSaturation() > 127 ? 60 : 220;
    const QImage elsewhere =
        grabAt(QColor::fromHsv((color.hsvHue() + 120) % 360, otherSaturation, 255));
    const QImage third =
        grabAt(QColor::fromHsv((color.hsvHue() + 240) % 360, otherSaturation, 255));
    QRect box;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != elsewhere.pixel(x, y) &&
                marked.pixel(x, y) != third.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    QVERIFY2(!box.isEmpty() && box.width() < 30 && box.height() < 30,
             qPrintable(u"the marker spans %1 x %2"_s.arg(box.width()).arg(box.height())));

    // What lies under it, and the marker's color farthest from that.
    const QColor background = mostCommonColor(elsewhere, box);
    const QColor ink = farthestColor(marked, box, background);
    const double ratio = contrast(background, ink);
    QVERIFY2(
        ratio >= 3.0,
        qPrintable(
            u"marker %1 on %2 is %3:1"_s.arg(ink.name(), background.name()).arg(ratio, 0, 'f', 2)));
}

void TestLooks::mainWindowTextFitsAtEveryFontSize_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("points");
    for (const QString &locale : {u""_s, u"de_DE"_s, u"fr_FR"_s, u"es_ES"_s, u"pt_BR"_s})
        for (int points : {9, 10, 11, 12, 14, 16, 18, 20})
            QTest::addRow("%s, %d pt", qPrintable(languageName(locale)), points)
                << locale << points;
}

void TestLooks::mainWindowTextFitsAtEveryFontSize()
{
    QFETCH(QString, locale);
    QFETCH(int, points);
    useLanguage(locale);
    QFont font = m_font;
    font.setPointSize(points);
    QApplication::setFont(font);
    m_window = new Form1(new FakeChooser);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(m_window->size(), QSize(225, 66));

    auto *credits = child<QLabel>(m_window, u"Label2"_s);
    QCOMPARE(credits->geometry(), QRect(0, 48, 225, 17));
    const QFontMetrics creditMetrics(credits->font());
    const QRect text = creditMetrics.boundingRect(credits->text());
    QVERIFY2(creditMetrics.horizontalAdvance(credits->text()) <= credits->contentsRect().width() &&
                 creditMetrics.height() <= credits->contentsRect().height(),
             qPrintable(u"\"%1\" needs %2 x %3 of %4 x %5"_s.arg(credits->text())
                            .arg(text.width())
                            .arg(creditMetrics.height())
                            .arg(credits->contentsRect().width())
                            .arg(credits->contentsRect().height())));

    auto *button = child<QPushButton>(m_window, u"FindColor"_s);
    QCOMPARE(button->size(), Swatch::ButtonSize);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics buttonMetrics(button->font());
    const QRect dots = buttonMetrics.boundingRect(contents, Qt::AlignCenter, button->text());
    QVERIFY2(contents.contains(dots) && buttonMetrics.height() <= button->height(),
             qPrintable(u"\"...\" needs %1 x %2 of %3 x %4"_s.arg(dots.width())
                            .arg(buttonMetrics.height())
                            .arg(contents.width())
                            .arg(contents.height())));

    // The code box keeps its own size too.
    auto *code = child<QLineEdit>(m_window, u"Label1"_s);
    QTRY_COMPARE(code->text(), u"0x000000FF"_s);
    const QFontMetrics codeMetrics(code->font());
    QVERIFY(codeMetrics.horizontalAdvance(u"0xFFFFFFFF"_s) < code->width() - 4);
}

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
