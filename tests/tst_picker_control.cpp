// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_dialog/color_dialog.h"
#include "fakes.h"
#include "main_window/form1.h"
#include "picker_control/color_picker.h"
#include "swatch_color.h"
#include "test_support.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace tovrin::test;

namespace {

QStringList componentTexts(const ColorPicker &picker)
{
    return {picker.Dec_Red_Color(), picker.Dec_Green_Color(), picker.Dec_Blue_Color(),
            picker.Hex_Red_Color(), picker.Hex_Green_Color(), picker.Hex_Blue_Color()};
}

QStringList componentTexts(const Form1 &window)
{
    return {window.Dec_Red_Color(), window.Dec_Green_Color(), window.Dec_Blue_Color(),
            window.Hex_Red_Color(), window.Hex_Green_Color(), window.Hex_Blue_Color()};
}

const QStringList Zeros(6, u"0"_s);

// A host window of the tests' own: two controls beside a main window.
struct Host
{
    FakeChooser *firstChooser = new FakeChooser;
    FakeChooser *windowChooser = new FakeChooser;
    QWidget window;
    ColorPicker *first = new ColorPicker(firstChooser, &window);
    ColorPicker *second = new ColorPicker(&window);
    Form1 mainWindow{windowChooser};

    Host()
    {
        second->move(100, 0);
        window.resize(200, 60);
        window.show();
        mainWindow.show();
    }
};

void clickFindColor(ColorPicker *picker)
{
    QTest::mouseClick(child<QPushButton>(picker, u"FindColor"_s), Qt::LeftButton);
}

QColor swatchColor(ColorPicker *picker)
{
    return swatchColor(child<QWidget>(picker, u"Picture1"_s));
}

// What reaches Qt's bridge: the test's own update handler, installed before any of the program's.
using Told = std::pair<QAccessible::Event, const QObject *>;
QList<Told> told;

void tell(QAccessibleEvent *event)
{
    told.append({event->type(), event->object()});
}

// For a failure message: each event told, by type and object name.
QString describe(const QList<Told> &events)
{
    QStringList lines;
    for (const auto &[type, object] : events)
        lines << u"%1 on %2"_s.arg(int(type), 0, 16).arg(object ? object->objectName() : u"-"_s);
    return lines.join(u", "_s);
}

// Offscreen no assistive tool is active and Qt reports nothing: this reports to the handler Qt
// would call what Qt 6.4 reports as focus reaches a text box that selects its text.
void reportFocusOn(QWidget *widget)
{
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(handler);
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        QAccessibleTextSelectionEvent selection(edit, 0, int(edit->text().size()));
        handler(&selection);
    }
    QAccessibleEvent focus(widget, QAccessible::Focus);
    handler(&focus);
}

// Which owner of a picker, with its own real dialog.
enum class Owner { MainWindow, Control };

} // namespace

Q_DECLARE_METATYPE(Owner)

class TestPickerControl : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // First, while no other window of the program's has been made in this process.
    void loneControlTellsFocusBeforeSelection();
    void structure();
    void newInstanceReadsZero();
    void pickChangesOnlyItsOwnInstance();
    void pickWithTheRealDialog();
    void cancelledPickOnNewInstance();
    void enlargedControlKeepsChildren_data();
    void enlargedControlKeepsChildren();
    void blockedOwnerTakesNoPress_data();
    void blockedOwnerTakesNoPress();
};

void TestPickerControl::initTestCase()
{
    QAccessible::installUpdateHandler(&tell);
}

void TestPickerControl::loneControlTellsFocusBeforeSelection()
{
    // A host with no window of the program's: the control builds its dialog inside a quiet scope.
    QWidget host;
    auto *picker = new ColorPicker(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    for (int opening = 1; opening <= 3; ++opening) {
        told.clear();
        whenDialogOpens([opening](ColorDialog *dialog) {
            QLineEdit *hex = hexEdit(dialog);
            QTRY_VERIFY(hex->hasFocus());
            // Qt 6.8 tells the focus change through the handler with no tool active; Qt 6.4
            // only while one is, and then as reportFocusOn does.
            if (!told.contains(Told{QAccessible::Focus, hex}))
                reportFocusOn(hex);
            QList<Told> ofHex;
            for (const Told &event : told) {
                if (event.second == hex && (event.first == QAccessible::Focus ||
                                            event.first == QAccessible::TextSelectionChanged))
                    ofHex << event;
            }
            // A selection, where one is told, after the focus.
            QVERIFY2(ofHex.value(0) == Told(QAccessible::Focus, hex),
                     qPrintable(u"opening %1: told %2"_s.arg(opening).arg(describe(told))));
        });
        clickFindColor(picker);
        reportFocusOn(child<QPushButton>(picker, u"FindColor"_s));
    }
}

void TestPickerControl::structure()
{
    Host host;
    ColorPicker *picker = host.first;
    QCOMPARE(picker->size(), QSize(81, 25));
    QCOMPARE(picker->sizeHint(), QSize(81, 25));

    QStringList children;
    for (QObject *child : picker->children())
        children << child->objectName();
    QCOMPARE(children, (QStringList{u"dlg"_s, u"Picture1"_s}));
    auto *swatch = child<QWidget>(picker, u"Picture1"_s);
    auto *button = child<QPushButton>(picker, u"FindColor"_s);
    QCOMPARE(button->parentWidget(), swatch);
    QCOMPARE(swatch->geometry(), QRect(0, 0, 81, 25));
    QCOMPARE(button->geometry(), QRect(2, 2, 25, 21));
    QCOMPARE(button->text(), u"..."_s);
    QVERIFY(!button->isDefault() && !button->autoDefault());
    QCOMPARE(swatch->nextInFocusChain(), button);
    // To assistive tools the button is the swatch's next sibling, as in the program's window.
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(picker);
    QCOMPARE(control->childCount(), 2);
    QCOMPARE(control->child(0)->object(), swatch);
    QCOMPARE(control->child(1)->object(), button);
    QCOMPARE(control->child(1)->parent(), control);
    QCOMPARE(control->indexOfChild(control->child(1)), 1);

    // No signals, slots or properties beyond the toolkit's own.
    const QMetaObject *meta = picker->metaObject();
    QCOMPARE(meta->methodCount(), QWidget::staticMetaObject.methodCount());
    QCOMPARE(meta->propertyCount(), QWidget::staticMetaObject.propertyCount());

    QVERIFY(host.mainWindow.findChildren<ColorPicker *>().isEmpty());
}

void TestPickerControl::newInstanceReadsZero()
{
    Host host;
    QCOMPARE(componentTexts(*host.first), Zeros);
    QCOMPARE(componentTexts(*host.second), Zeros);
}

void TestPickerControl::pickChangesOnlyItsOwnInstance()
{
    Host host;
    const QString before = host.first->LongToRGBString(255);
    host.firstChooser->userChoice = Azure;
    clickFindColor(host.first);

    QCOMPARE(componentTexts(*host.first),
             (QStringList{u"0"_s, u"128"_s, u"255"_s, u"0"_s, u"80"_s, u"FF"_s}));
    QCOMPARE(swatchColor(host.first), QColor(0, 128, 255));
    // The control's swatch names its color as the window's does.
    auto *swatch = child<QWidget>(host.first, u"Picture1"_s);
    QCOMPARE(swatch->toolTip(), u"#0080FF, blue"_s);
    QCOMPARE(swatch->accessibleDescription(), u"#0080FF, blue. Ctrl+C copies it"_s);
    QCOMPARE(child<QWidget>(host.second, u"Picture1"_s)->toolTip(), QString());
    QCOMPARE(componentTexts(*host.second), Zeros);
    QCOMPARE(swatchColor(host.second), host.window.palette().color(QPalette::Window));
    QCOMPARE(componentTexts(host.mainWindow), Zeros);
    QVERIFY(waitForTicks(&host.mainWindow, 2));
    QCOMPARE(child<QLineEdit>(&host.mainWindow, u"Label1"_s)->text(), u"0x000000FF"_s);
    QCOMPARE(host.windowChooser->shows.size(), 0);

    QCOMPARE(host.first->LongToRGBString(255), before);
    QCOMPARE(before, u"255|0|0"_s);
}

void TestPickerControl::pickWithTheRealDialog()
{
    Host host;
    whenDialogOpens([](ColorDialog *dialog) {
        QTest::keyClicks(hexEdit(dialog), u"#0080FF"_s);
        QTest::keyClick(hexEdit(dialog), Qt::Key_Return);
    });
    clickFindColor(host.second);
    QCOMPARE(componentTexts(*host.second),
             (QStringList{u"0"_s, u"128"_s, u"255"_s, u"0"_s, u"80"_s, u"FF"_s}));
    QCOMPARE(componentTexts(*host.first), Zeros);
    QCOMPARE(componentTexts(host.mainWindow), Zeros);
}

void TestPickerControl::cancelledPickOnNewInstance()
{
    Host host;
    host.firstChooser->userChoice.reset();
    clickFindColor(host.first);
    QCOMPARE(host.firstChooser->shows.size(), 1);
    QCOMPARE(componentTexts(*host.first), Zeros);
    QCOMPARE(swatchColor(host.first), host.window.palette().color(QPalette::Window));
}

void TestPickerControl::enlargedControlKeepsChildren_data()
{
    QTest::addColumn<QSize>("hostSize");
    QTest::newRow("larger") << QSize(300, 120);
    QTest::newRow("smaller") << QSize(40, 10);
}

void TestPickerControl::enlargedControlKeepsChildren()
{
    QFETCH(QSize, hostSize);
    Host host;
    host.first->resize(hostSize);
    QCOMPARE(child<QWidget>(host.first, u"Picture1"_s)->geometry(), QRect(0, 0, 81, 25));
    QCOMPARE(child<QWidget>(host.first, u"FindColor"_s)->geometry(), QRect(2, 2, 25, 21));
}

void TestPickerControl::blockedOwnerTakesNoPress_data()
{
    QTest::addColumn<Owner>("owner");
    QTest::newRow("main window") << Owner::MainWindow;
    QTest::newRow("control") << Owner::Control;
}

void TestPickerControl::blockedOwnerTakesNoPress()
{
    QFETCH(Owner, owner);
    const std::unique_ptr<QWidget> window(owner == Owner::MainWindow ? new Form1 : new QWidget);
    QWidget *picker = owner == Owner::MainWindow ? window.get() : new ColorPicker(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *button = child<QPushButton>(picker, u"FindColor"_s);
    QList<QWidget *> controls{button, child<QWidget>(picker, u"Picture1"_s)};
    if (owner == Owner::MainWindow)
        controls << child<QWidget>(picker, u"Label1"_s);
    const auto disabled = [&controls] {
        QList<bool> states;
        for (QWidget *control : controls)
            states << QAccessible::queryAccessibleInterface(control)->state().disabled;
        return states;
    };

    int opened = 0;
    whenDialogOpens([&](ColorDialog *dialog) {
        ++opened;
        QTest::mouseClick(child<QWidget>(dialog, u"basicColor21"_s), Qt::LeftButton);
        QCOMPARE(hexEdit(dialog)->text(), u"#0000FF"_s);
        // As to the mouse, the owner's controls are out of reach while the dialog is open.
        QCOMPARE(disabled(), QList<bool>(controls.size(), true));
        const QSignalSpy clicked(button, &QAbstractButton::clicked);
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        // Qt's own button would click 100 ms later, reset the dialog and end its exec().
        QTest::qWait(300);
        QCOMPARE(clicked.size(), 0);
        QVERIFY(dialog->isVisible());
        QCOMPARE(hexEdit(dialog)->text(), u"#0000FF"_s);
        dialog->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(opened, 1);
    QCOMPARE(swatchColor(child<QWidget>(picker, u"Picture1"_s)), QColor(0, 0, 255));
    QCOMPARE(disabled(), QList<bool>(controls.size(), false));
}

QTEST_MAIN(TestPickerControl)
#include "tst_picker_control.moc"
