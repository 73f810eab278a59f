// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_dialog/color_widgets.h"
#include "fakes.h"
#include "main_window/form1.h"
#include "test_support.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;
using namespace tovrin::test;

// Runs once per QT_SCALE_FACTOR that the test runner sets.
class TestHighDpi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void widestCodeFitsTheBox();
    void hueFieldIsDrawnInDevicePixels();
};

void TestHighDpi::widestCodeFitsTheBox()
{
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble();
    auto *chooser = new FakeChooser;
    chooser->userChoice = 0xFFFFFF;
    Form1 window(chooser);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowHandle()->devicePixelRatio(), scale);
    QCOMPARE(window.grab().size(), QSize(qRound(225 * scale), qRound(66 * scale)));

    QTest::mouseClick(child<QPushButton>(&window, u"FindColor"_s), Qt::LeftButton);
    auto *codeBox = child<QLineEdit>(&window, u"Label1"_s);
    QTRY_COMPARE(codeBox->text(), u"0xFFFFFFFF"_s);

    // The room for text: the box less its frame and the line edit's own side margins.
    QStyleOptionFrame option;
    option.initFrom(codeBox);
    const QRect textRoom =
        codeBox->style()->subElementRect(QStyle::SE_LineEditContents, &option, codeBox);
    const qreal textWidth =
        QFontMetricsF(codeBox->font(), codeBox).horizontalAdvance(codeBox->text());
    QVERIFY2(textWidth <= textRoom.width() - 4,
             qPrintable(u"text %1 px, room %2 px"_s.arg(textWidth).arg(textRoom.width() - 4)));

    // And as drawn: every dark pixel of the text lies inside the box's interior.
    const QImage image = codeBox->grab().toImage();
    const QColor base = codeBox->palette().color(QPalette::Base);
    int left = image.width(), right = -1;
    const int frame = qCeil(2 * scale);
    for (int y = frame; y < image.height() - frame; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(base.rgb()) - 80) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    QVERIFY2(right > left, "no text drawn");
    QVERIFY2(left > frame && right < image.width() - 1 - frame,
             qPrintable(u"text spans %1..%2 of %3 device pixels"_s.arg(left).arg(right).arg(
                 image.width())));
}

void TestHighDpi::hueFieldIsDrawnInDevicePixels()
{
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble();
    QWidget window;
    auto *field = new HueSaturationField(&window);
    field->resize(field->sizeHint());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = field->grab().toImage();
    QCOMPARE(image.width(), qRound(field->width() * scale));

    // Along the top row every device pixel has a hue of its own: a field drawn at logical size
    // and scaled up would repeat each one.
    const int y = image.height() / 4;
    int repeats = 0;
    for (int x = 20; x + 1 < image.width() - 20; ++x)
        repeats += image.pixel(x, y) == image.pixel(x + 1, y);
    QVERIFY2(repeats < image.width() / 10, qPrintable(u"%1 repeated pixels"_s.arg(repeats)));
}

QTEST_MAIN(TestHighDpi)
#include "tst_high_dpi.moc"
