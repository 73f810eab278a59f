// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color/color_code.h"
#include "fakes.h"
#include "main_window/form1.h"
#include "swatch_color.h"
#include "test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using tovrin::test::Azure;
using tovrin::test::child;
using tovrin::test::waitForTicks;

namespace {

// Counts paint events of one widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Collects the program's log lines, formatted as they reach standard error, while it lives.
class MessageCapture
{
public:
    MessageCapture()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&MessageCapture::handle);
    }
    ~MessageCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        s_current->lines << qFormatLogMessage(type, context, text);
    }
    static inline MessageCapture *s_current = nullptr;
    QtMessageHandler m_previous;
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void window();
    void tabOrder();
    void accessibleTexts_data();
    void accessibleTexts();
    void buttonIsBesideTheSwatch();
    void codeBoxIsReadOnly();
    void codeAppearsAtFirstTick();
    void colorCode_data();
    void colorCode();
    void pickShowsCodeWithinOneTick();
    void cancelledPickChangesNothing();
    void idleTicksKeepSelectionAndPaintNothing();
    void failingHandlerIsReportedAndWindowGoesOn();
    void reportsCanBeSilenced();
    void codeBoxFollowsColorScheme();

private:
    QLineEdit *codeBox(
        const tovrin::test::SourceLocation &where = tovrin::test::SourceLocation::current()) const
    {
        return child<QLineEdit>(m_window, u"Label1"_s, where);
    }
    void clickFindColor(
        const tovrin::test::SourceLocation &where = tovrin::test::SourceLocation::current())
    {
        QTest::mouseClick(child<QPushButton>(m_window, u"FindColor"_s, where), Qt::LeftButton);
    }

    FakeChooser *m_chooser = nullptr;
    Form1 *m_window = nullptr;
};

void TestMainWindow::init()
{
    m_chooser = new FakeChooser;
    m_window = new Form1(m_chooser);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestMainWindow::cleanup()
{
    delete m_window;
}

void TestMainWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    // The button sits at the top-left of the swatch's interior, inside its 2-pixel border.
    QTest::newRow("swatch") << u"Picture1"_s << u"Form1"_s << QRect(8, 8, 81, 25);
    QTest::newRow("button") << u"FindColor"_s << u"Picture1"_s << QRect(2, 2, 25, 21);
    QTest::newRow("code box") << u"Label1"_s << u"Form1"_s << QRect(120, 8, 97, 25);
    QTest::newRow("credit") << u"Label2"_s << u"Form1"_s << QRect(0, 48, 225, 17);
}

void TestMainWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    auto *widget = child<QWidget>(m_window, name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(widget->isVisible());
}

void TestMainWindow::window()
{
    QCOMPARE(m_window->windowTitle(), u"Tovrin Color Picker"_s);
    QCOMPARE(m_window->size(), QSize(225, 66));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_window->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});

    auto *swatch = child<QFrame>(m_window, u"Picture1"_s);
    QCOMPARE(swatch->contentsRect().size(), QSize(77, 21));
    QCOMPARE(swatchColor(swatch), m_window->palette().color(QPalette::Window));
    QCOMPARE(child<QPushButton>(m_window, u"FindColor"_s)->text(), u"..."_s);
    QCOMPARE(codeBox()->alignment(), Qt::AlignCenter);
    QVERIFY(codeBox()->font().pointSizeF() > 9.7 && codeBox()->font().pointSizeF() < 9.8);
    QVERIFY(codeBox()->palette().color(QPalette::Base) !=
            m_window->palette().color(QPalette::Base));
    QVERIFY(!child<QLabel>(m_window, u"Label2"_s)->text().isEmpty());
    QVERIFY(child<QTimer>(m_window, u"Timer1"_s)->isActive());
    QCOMPARE(child<QTimer>(m_window, u"Timer1"_s)->interval(), 50);
    QCOMPARE(child<ColorChooser>(m_window, u"dlg"_s), m_chooser);
}

void TestMainWindow::tabOrder()
{
    // Rather than QApplication::setActiveWindow, deprecated since Qt 6.5.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QTRY_COMPARE(QApplication::focusWidget(), codeBox());
    const QStringList expected{u"Picture1"_s, u"FindColor"_s, u"Label1"_s, u"Picture1"_s};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    QCOMPARE(child<QLabel>(m_window, u"Label2"_s)->focusPolicy(), Qt::NoFocus);
}

void TestMainWindow::accessibleTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("descriptionPart");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("window") << u"Form1"_s << u"Tovrin Color Picker"_s << QString()
                            << QAccessible::Window;
    QTest::newRow("button") << u"FindColor"_s << u"Choose color"_s << u"color dialog"_s
                            << QAccessible::Button;
    QTest::newRow("swatch") << u"Picture1"_s << u"Selected color"_s << u"No color"_s
                            << QAccessible::Graphic;
    QTest::newRow("code box") << u"Label1"_s << u"Color code"_s << u"0xRRGGBBFF"_s
                              << QAccessible::EditableText;
    QTest::newRow("credit") << u"Label2"_s << u"Made by the Tovrin team"_s << QString()
                            << QAccessible::StaticText;
}

void TestMainWindow::accessibleTexts()
{
    QFETCH(QString, name);
    QWidget *widget = name == u"Form1"_s ? m_window : child<QWidget>(m_window, name);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QTEST(accessible->text(QAccessible::Name), "accessibleName");
    QTEST(accessible->role(), "role");
    QFETCH(QString, descriptionPart);
    QVERIFY2(accessible->text(QAccessible::Description).contains(descriptionPart),
             qPrintable(accessible->text(QAccessible::Description)));
}

void TestMainWindow::buttonIsBesideTheSwatch()
{
    // A screen reader entering the button from elsewhere speaks no swatch before it: to
    // assistive tools the button is the swatch's next sibling, in a tree that agrees with itself.
    // Qt keeps the interface it made when first telling of a widget, as early as in its
    // constructor.
    QAccessibleInterface *form = QAccessible::queryAccessibleInterface(m_window);
    QStringList names;
    for (int i = 0; i < form->childCount(); ++i) {
        QAccessibleInterface *control = form->child(i);
        names << control->text(QAccessible::Name);
        QCOMPARE(control->parent(), form);
        QCOMPARE(form->indexOfChild(control), i);
    }
    QCOMPARE(names, (QStringList{u"Selected color"_s, u"Choose color"_s, u"Color code"_s,
                                 u"Made by the Tovrin team"_s}));
    QAccessibleInterface *swatch =
        QAccessible::queryAccessibleInterface(child<QWidget>(m_window, u"Picture1"_s));
    QAccessibleInterface *button = form->child(1);
    QCOMPARE(swatch->childCount(), 0);
    QCOMPARE(swatch->child(0), nullptr);
    QCOMPARE(button->role(), QAccessible::Button);
    QVERIFY(button->state().focusable && !button->state().defaultButton);
    // Whatever lies under the button is the button, the rest of the swatch the swatch.
    QCOMPARE(form->childAt(button->rect().center().x(), button->rect().center().y()), button);
    QCOMPARE(form->childAt(swatch->rect().right() - 4, swatch->rect().center().y()), swatch);

    // Pressed as a screen reader presses it, it opens the dialog once the call has returned.
    QVERIFY(button->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_chooser->shows.size(), 0);
    QTRY_COMPARE(m_chooser->shows.size(), 1);
}

void TestMainWindow::codeBoxIsReadOnly()
{
    QTRY_COMPARE(codeBox()->text(), u"0x000000FF"_s);
    codeBox()->setFocus();
    QTest::keyClicks(codeBox(), u"12"_s);
    QTest::keyClick(codeBox(), Qt::Key_Backspace);
    QTest::keyClick(codeBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(codeBox(), Qt::Key_Delete);
    QTest::keyClick(codeBox(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(codeBox()->text(), u"0x000000FF"_s);
    QVERIFY(codeBox()->isReadOnly());
    QCOMPARE(codeBox()->focusPolicy(), Qt::StrongFocus);

    // Assistive tools read and select it, but are offered no way to write it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(codeBox());
    QVERIFY(!accessible->editableTextInterface());
    QVERIFY(accessible->state().readOnly && !accessible->state().editable);
    QCOMPARE(accessible->textInterface()->text(0, 10), u"0x000000FF"_s);
    accessible->textInterface()->setSelection(0, 2, 8);
    QCOMPARE(codeBox()->selectedText(), u"000000"_s);
    // A write from outside the program, by whatever way, does not stay.
    codeBox()->setText(u"0xDEADBEEF"_s);
    QCOMPARE(codeBox()->text(), u"0x000000FF"_s);
}

void TestMainWindow::codeAppearsAtFirstTick()
{
    delete m_window;
    m_window = new Form1(new FakeChooser);
    QElapsedTimer sinceStart;
    sinceStart.start();
    QCOMPARE(codeBox()->text(), QString());
    QSignalSpy edits(codeBox(), &QLineEdit::textChanged);
    QVERIFY(edits.wait(1000));
    QVERIFY2(sinceStart.elapsed() >= 45, qPrintable(QString::number(sinceStart.elapsed())));
    QCOMPARE(codeBox()->text(), u"0x000000FF"_s);
}

void TestMainWindow::colorCode_data()
{
    QTest::addColumn<QStringList>("hexTexts");
    QTest::addColumn<QString>("code");
    QTest::newRow("zeros") << QStringList{u"0"_s, u"0"_s, u"0"_s} << u"0x000000FF"_s;
    QTest::newRow("10 11 12") << QStringList{u"A"_s, u"B"_s, u"C"_s} << u"0x0A0B0CFF"_s;
    QTest::newRow("0 128 255") << QStringList{u"0"_s, u"80"_s, u"FF"_s} << u"0x0080FFFF"_s;
    QTest::newRow("white") << QStringList{u"FF"_s, u"FF"_s, u"FF"_s} << u"0xFFFFFFFF"_s;
    QTest::newRow("empty gets no zero") << QStringList{QString(), u"F"_s, u"10"_s} << u"0x0F10FF"_s;
    QTest::newRow("long used whole")
        << QStringList{u"FFFFFF0F"_s, u"ABC"_s, u"1"_s} << u"0xFFFFFF0FABC01FF"_s;
}

void TestMainWindow::colorCode()
{
    QFETCH(QStringList, hexTexts);
    QTEST(::colorCode(hexTexts[0], hexTexts[1], hexTexts[2]), "code");
}

void TestMainWindow::pickShowsCodeWithinOneTick()
{
    QTRY_COMPARE(codeBox()->text(), u"0x000000FF"_s);
    m_chooser->userChoice = Azure;
    clickFindColor();
    auto *swatch = child<QFrame>(m_window, u"Picture1"_s);
    QCOMPARE(swatchColor(swatch), QColor(0, 128, 255));
    QCOMPARE(m_window->Dec_Green_Color(), u"128"_s);
    // The swatch tells the code and the color's name at once.
    QCOMPARE(QAccessible::queryAccessibleInterface(swatch)->text(QAccessible::Description),
             u"#0080FF, blue. Ctrl+C copies it"_s);
    QCOMPARE(swatch->toolTip(), u"#0080FF, blue"_s);
    QVERIFY(child<QPushButton>(m_window, u"FindColor"_s)
                ->accessibleDescription()
                .endsWith(u"Chosen color: #0080FF, blue"_s));
    QCOMPARE(codeBox()->text(), u"0x000000FF"_s);
    QCOMPARE(codeBox()->toolTip(), u"black"_s);

    // The very next tick shows the new code, however late it comes, and names it; the text
    // stays the code alone, for copying.
    QSignalSpy ticks(child<QTimer>(m_window, u"Timer1"_s), &QTimer::timeout);
    QVERIFY(ticks.wait(1000));
    QCOMPARE(codeBox()->text(), u"0x0080FFFF"_s);
    QCOMPARE(codeBox()->toolTip(), u"blue"_s);
    const QString description =
        QAccessible::queryAccessibleInterface(codeBox())->text(QAccessible::Description);
    QVERIFY2(description.startsWith(u"blue. Code of the chosen color"_s),
             qPrintable(description));
    QCOMPARE(m_chooser->shows.size(), 1);

    // A tick that finds the color unchanged names nothing again.
    codeBox()->setToolTip(u"left alone"_s);
    QVERIFY(ticks.wait(1000));
    QCOMPARE(codeBox()->toolTip(), u"left alone"_s);
}

void TestMainWindow::cancelledPickChangesNothing()
{
    m_chooser->userChoice = 255;
    clickFindColor();
    QTRY_COMPARE(codeBox()->text(), u"0xFF0000FF"_s);
    m_chooser->userChoice.reset();
    clickFindColor();
    QCOMPARE(m_chooser->shows.size(), 2);
    QVERIFY(waitForTicks(m_window, 2));
    QCOMPARE(codeBox()->text(), u"0xFF0000FF"_s);
    QCOMPARE(swatchColor(child<QFrame>(m_window, u"Picture1"_s)), QColor(Qt::red));
}

void TestMainWindow::idleTicksKeepSelectionAndPaintNothing()
{
    QTRY_COMPARE(codeBox()->text(), u"0x000000FF"_s);
    codeBox()->setFocus();
    codeBox()->setSelection(2, 6);
    QVERIFY(waitForTicks(m_window, 10));
    QCOMPARE(codeBox()->selectedText(), u"000000"_s);

    // Away from the box, so that no caret blinks in it.
    child<QWidget>(m_window, u"Picture1"_s)->setFocus();
    QVERIFY(waitForTicks(m_window, 1));
    PaintCounter paints(codeBox());
    QVERIFY(waitForTicks(m_window, 100));
    QCOMPARE(paints.count, 0);
}

void TestMainWindow::failingHandlerIsReportedAndWindowGoesOn()
{
    MessageCapture captured;
    m_chooser->failAt = FakeChooser::SetColor;
    m_chooser->failNumber = 28;
    clickFindColor();
    QCOMPARE(captured.lines.size(), 1);
    QVERIFY2(captured.lines[0].startsWith(u"tovrin.handlers: pick failed: injected failure"_s),
             qPrintable(captured.lines[0]));

    // The same failure again is not repeated; after a success a failure is reported anew.
    clickFindColor();
    QCOMPARE(captured.lines.size(), 1);
    m_chooser->failAt = FakeChooser::None;
    m_chooser->userChoice = Azure;
    clickFindColor();
    QTRY_COMPARE(codeBox()->text(), u"0x0080FFFF"_s);
    m_chooser->failAt = FakeChooser::SetColor;
    clickFindColor();
    QCOMPARE(captured.lines.size(), 2);
}

void TestMainWindow::reportsCanBeSilenced()
{
    QLoggingCategory::setFilterRules(u"tovrin.*=false"_s);
    MessageCapture captured;
    m_chooser->failAt = FakeChooser::SetColor;
    clickFindColor();
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(captured.lines.isEmpty());
}

void TestMainWindow::codeBoxFollowsColorScheme()
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Button, QColor(40, 40, 40));
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    QApplication::setPalette(dark);
    QTRY_COMPARE(codeBox()->palette().color(QPalette::Base), QColor(40, 40, 40).darker(115));
    QApplication::setPalette(light);
    QTRY_COMPARE(codeBox()->palette().color(QPalette::Base),
                 light.color(QPalette::Button).darker(115));
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
