// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_dialog/color_dialog.h"
#include "main_window/form1.h"
#include "picker_control/color_picker.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;
using namespace tovrin::test;

namespace {

QPushButton *
findColor(QWidget *owner,
          const tovrin::test::SourceLocation &where = tovrin::test::SourceLocation::current())
{
    return child<QPushButton>(owner, u"FindColor"_s, where);
}

// Hands an X event or error to the program as Qt's xcb platform does.
bool deliverX11(void *message)
{
    qintptr result = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", message,
                                                                   &result);
}

} // namespace

// The real dialog belongs to its owner: made once, reused for every pick, and gone with the
// owner, also when the owner goes while the dialog is open.
class TestDialogLifetime : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void ownerDeletedWhileDialogIsOpen_data();
    void ownerDeletedWhileDialogIsOpen();
    void oneDialogServesEveryPick();
    void windowDestroyedByAnotherProgram();
};

void TestDialogLifetime::init()
{
    // Whatever goes wrong when an owner disappears must not even be reported. The offscreen
    // platform's own complaint about fixed-size windows is no fault of ours.
    QTest::failOnWarning(QRegularExpression(u"^(?!This plugin does not support)"_s));
}

void TestDialogLifetime::ownerDeletedWhileDialogIsOpen_data()
{
    QTest::addColumn<QString>("deleted");
    QTest::newRow("picker alone") << u"picker"_s;
    QTest::newRow("the picker's host window") << u"host"_s;
    QTest::newRow("main window") << u"main window"_s;
}

void TestDialogLifetime::ownerDeletedWhileDialogIsOpen()
{
    QFETCH(QString, deleted);
    auto *host = new QWidget;
    auto *picker = new ColorPicker(host);
    auto *window = new Form1;
    host->show();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QPointer<QWidget> hostAlive(host), pickerAlive(picker), windowAlive(window);

    QWidget *owner = deleted == u"main window"_s ? static_cast<QWidget *>(window) : picker;
    QWidget *toDelete = deleted == u"host"_s ? host : owner;
    QPointer<ColorDialog> dialog;
    whenDialogOpens([&](ColorDialog *open) {
        dialog = open;
        QTest::keyClicks(hexEdit(open), u"0080ff"_s);
        delete toDelete;
    });
    QTest::mouseClick(findColor(owner), Qt::LeftButton);

    QVERIFY(!dialog); // gone with its owner, not left behind
    QCOMPARE(windowAlive.isNull(), deleted == u"main window"_s);
    QCOMPARE(hostAlive.isNull(), deleted == u"host"_s);
    QVERIFY(!pickerAlive || deleted == u"main window"_s);
    // What is left goes on working.
    if (windowAlive) {
        whenDialogOpens([](ColorDialog *open) { open->accept(); });
        QTest::mouseClick(findColor(window), Qt::LeftButton);
        QCOMPARE(window->Dec_Red_Color(), u"255"_s);
    }
    delete hostAlive;
    delete windowAlive;
}

void TestDialogLifetime::oneDialogServesEveryPick()
{
    ColorPicker picker;
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QPointer<ColorDialog> first;
    whenDialogOpens([&](ColorDialog *open) {
        first = open;
        QTest::keyClicks(hexEdit(open), u"123456"_s);
        QTest::mouseClick(child<QPushButton>(open, u"addToCustomColors"_s), Qt::LeftButton);
        QTest::mouseClick(child<QAbstractButton>(open, u"basicColor5"_s), Qt::LeftButton);
        open->accept();
    });
    QTest::mouseClick(findColor(&picker), Qt::LeftButton);
    QVERIFY(first);
    QVERIFY(first->isHidden());

    // The same dialog again, on the preset as a new one would open, with its custom colors.
    whenDialogOpens([&](ColorDialog *open) {
        QCOMPARE(open, first.data());
        QCOMPARE(hexEdit(open)->text(), u"#FF0000"_s);
        QCOMPARE(hexEdit(open)->selectedText(), u"#FF0000"_s);
        QTRY_COMPARE(QApplication::focusWidget(), hexEdit(open));
        QVERIFY(child<QWidget>(open, u"customSection"_s)->isVisible());
        QVERIFY(!child<QAbstractButton>(open, u"basicColor5"_s)->isChecked());
        QTest::mouseClick(child<QAbstractButton>(open, u"customColor0"_s), Qt::LeftButton);
        QCOMPARE(hexEdit(open)->text(), u"#123456"_s);
        open->accept();
    });
    QTest::mouseClick(findColor(&picker), Qt::LeftButton);
    QCOMPARE(picker.Hex_Red_Color(), u"12"_s);
    QCOMPARE(picker.findChildren<ColorDialog *>().size(), 1);
}

void TestDialogLifetime::windowDestroyedByAnotherProgram()
{
    ColorPicker picker;
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QPointer<ColorDialog> lost;
    xcb_window_t lostWindow = 0;
    whenDialogOpens([&](ColorDialog *open) {
        lost = open;
        lostWindow = xcb_window_t(open->winId());
        QTest::keyClicks(hexEdit(open), u"0080ff"_s);
        // What the X server tells when another client destroys the dialog's window.
        xcb_destroy_notify_event_t destroyed{};
        destroyed.response_type = XCB_DESTROY_NOTIFY;
        destroyed.event = destroyed.window = lostWindow;
        QVERIFY(!deliverX11(&destroyed)); // Qt sees it as ever
    });
    QTest::mouseClick(findColor(&picker), Qt::LeftButton);
    QCOMPARE(picker.Dec_Blue_Color(), u"0"_s); // ended as cancelled
    QTRY_VERIFY(!lost);

    // Qt's requests on the lost window fail; those errors are no news, others are.
    xcb_generic_error_t error{};
    error.error_code = XCB_WINDOW;
    error.resource_id = lostWindow;
    QVERIFY(deliverX11(&error));
    error.resource_id = lostWindow + 1;
    QVERIFY(!deliverX11(&error));

    // The next pick has a dialog of its own.
    whenDialogOpens([](ColorDialog *open) {
        QTest::keyClicks(hexEdit(open), u"0080ff"_s);
        open->accept();
    });
    QTest::mouseClick(findColor(&picker), Qt::LeftButton);
    QCOMPARE(picker.Dec_Blue_Color(), u"255"_s);
}

QTEST_MAIN(TestDialogLifetime)
#include "tst_dialog_lifetime.moc"
