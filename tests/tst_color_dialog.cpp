// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color/color_naming.h"
#include "color_dialog/color_dialog.h"
#include "color_dialog/color_dialog_chooser.h"
#include "color_dialog/color_editor.h"
#include "color_dialog/color_widgets.h"
#include "fakes.h"
#include "main_window/form1.h"
#include "pick/pick_error.h"
#include "swatch_color.h"
#include "test_support.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;
using namespace tovrin::test;

namespace {

using DialogAction = std::function<void(ColorDialog *)>;

enum class CancelWay { CancelButton, Escape, CloseWindow };

constexpr qint32 NoFlags = 0;

// Shows the chooser as a pick does and returns the error it ended with, 0 when confirmed.
qint32 showChooser(ColorDialogChooser &chooser, DialogAction action,
                   qint32 flags = ColorChooser::FlagRgbInit | ColorChooser::FlagFullOpen)
{
    chooser.setCancelError(true);
    chooser.setColor(255);
    chooser.setFlags(flags);
    whenDialogOpens(std::move(action));
    try {
        chooser.ShowColor();
    } catch (const PickError &error) {
        return error.number;
    }
    return 0;
}

void typeAndConfirm(ColorDialog *dialog, const QString &text)
{
    QTest::keyClicks(hexEdit(dialog), text);
    QTest::keyClick(hexEdit(dialog), Qt::Key_Return);
}

struct Window : Form1
{
    using PickerOwner::RGB_Parts;
};

} // namespace

Q_DECLARE_METATYPE(CancelWay)

class TestColorDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opensOnPresetReadyForTyping();
    void typedCodeComesBackExactly_data();
    void typedCodeComesBackExactly();
    void mistypedCodeDoesNotConfirm();
    void cancelWays_data();
    void cancelWays();
    void withoutFullOpenStartsCollapsed();
    void controlsFollowEachOther();
    void editorTellsOfUserEditsOnly();
    void customColorsStayWithTheirChooser();
    void picksOnTheMainWindow();
    void assistiveToolsActAsInput();
    void tabOrderFollowsTheLayout();
    void nameLineFollowsEveryChange();
    void nameIsSaidOnceTheKeysRest();

private:
    QWidget *m_owner = nullptr;
    ColorDialogChooser *m_chooser = nullptr;
};

void TestColorDialog::init()
{
    m_owner = new QWidget;
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner));
    m_chooser = new ColorDialogChooser(m_owner);
}

void TestColorDialog::cleanup()
{
    delete m_owner;
}

void TestColorDialog::opensOnPresetReadyForTyping()
{
    const qint32 error = showChooser(*m_chooser, [this](ColorDialog *dialog) {
        QCOMPARE(dialog->parentWidget(), m_owner);
        QVERIFY(dialog->isModal());
        QVERIFY(child<QWidget>(dialog, u"customSection"_s)->isVisible());
        QVERIFY(!child<QPushButton>(dialog, u"defineCustomColors"_s)->isEnabled());
        QCOMPARE(hexEdit(dialog)->text(), u"#FF0000"_s);
        QCOMPARE(hexEdit(dialog)->selectedText(), u"#FF0000"_s);
        QTRY_COMPARE(QApplication::focusWidget(), hexEdit(dialog));
        QTest::keyClick(hexEdit(dialog), Qt::Key_Return);
    });
    QCOMPARE(error, 0);
    QCOMPARE(m_chooser->Color(), 255);
}

void TestColorDialog::typedCodeComesBackExactly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("packed");
    QTest::newRow("bare lowercase") << u"0080ff"_s << qint64(16744448);
    QTest::newRow("hash") << u"#123456"_s << qint64(0x563412);
    QTest::newRow("own code") << u"0x0080FFFF"_s << qint64(16744448);
    QTest::newRow("own code with a blank, as pasted") << u" 0xABCDEFFF"_s << qint64(0xEFCDAB);
    QTest::newRow("near grey") << u"#010203"_s << qint64(0x030201);
    QTest::newRow("near white") << u"FEFEFD"_s << qint64(0xFDFEFE);
    QTest::newRow("black") << u"000000"_s << qint64(0);
    QTest::newRow("white") << u"#ffffff"_s << qint64(0xFFFFFF);
}

void TestColorDialog::typedCodeComesBackExactly()
{
    QFETCH(QString, typed);
    const qint32 error =
        showChooser(*m_chooser, [typed](ColorDialog *dialog) { typeAndConfirm(dialog, typed); });
    QCOMPARE(error, 0);
    QTEST(m_chooser->Color(), "packed");
}

void TestColorDialog::mistypedCodeDoesNotConfirm()
{
    const qint32 error = showChooser(*m_chooser, [](ColorDialog *dialog) {
        typeAndConfirm(dialog, u"12345g"_s);
        QVERIFY(dialog->isVisible());
        QCOMPARE(hexEdit(dialog)->selectedText(), u"12345g"_s);
        QTest::keyClick(hexEdit(dialog), Qt::Key_Escape);
    });
    QCOMPARE(error, pick_errors::Cancel);
    QCOMPARE(m_chooser->Color(), 255);
}

void TestColorDialog::cancelWays_data()
{
    QTest::addColumn<CancelWay>("way");
    QTest::newRow("Cancel button") << CancelWay::CancelButton;
    QTest::newRow("Escape") << CancelWay::Escape;
    QTest::newRow("closing the window") << CancelWay::CloseWindow;
}

void TestColorDialog::cancelWays()
{
    QFETCH(CancelWay, way);
    const DialogAction cancel = [way](ColorDialog *dialog) {
        QTest::keyClicks(hexEdit(dialog), u"0080ff"_s);
        switch (way) {
        case CancelWay::CancelButton: {
            const auto buttons = dialog->findChildren<QPushButton *>();
            auto cancelButton = std::find_if(buttons.begin(), buttons.end(), [](auto *button) {
                return button->text().remove(u'&') == u"Cancel"_s;
            });
            QVERIFY(cancelButton != buttons.end());
            QTest::mouseClick(*cancelButton, Qt::LeftButton);
            break;
        }
        case CancelWay::Escape:
            QTest::keyClick(hexEdit(dialog), Qt::Key_Escape);
            break;
        case CancelWay::CloseWindow:
            dialog->close();
            break;
        }
    };
    QCOMPARE(showChooser(*m_chooser, cancel), pick_errors::Cancel);
    QCOMPARE(m_chooser->Color(), 255);

    // Without CancelError a cancel returns normally and keeps the color.
    m_chooser->setCancelError(false);
    whenDialogOpens(cancel);
    m_chooser->ShowColor();
    QCOMPARE(m_chooser->Color(), 255);
}

void TestColorDialog::withoutFullOpenStartsCollapsed()
{
    const qint32 error = showChooser(
        *m_chooser,
        [](ColorDialog *dialog) {
            auto *section = child<QWidget>(dialog, u"customSection"_s);
            QVERIFY(!section->isVisible());
            QCOMPARE(dialog->currentColor(), QColor(Qt::black));
            QTest::mouseClick(child<QPushButton>(dialog, u"defineCustomColors"_s), Qt::LeftButton);
            QVERIFY(section->isVisible());
            typeAndConfirm(dialog, u"abcdef"_s);
        },
        NoFlags);
    QCOMPARE(error, 0);
    QCOMPARE(m_chooser->Color(), qint64(0xEFCDAB));
}

void TestColorDialog::controlsFollowEachOther()
{
    showChooser(*m_chooser, [](ColorDialog *dialog) {
        auto spin = [dialog](const char *name) {
            return child<QSpinBox>(dialog, QLatin1StringView(name) + u"Spin"_s);
        };
        spin("red")->setValue(0);
        spin("green")->setValue(128);
        spin("blue")->setValue(255);
        QCOMPARE(hexEdit(dialog)->text(), u"#0080FF"_s);
        QCOMPARE(spin("hue")->value(), QColor(0, 128, 255).hsvHue());
        child<QSlider>(dialog, u"valueSlider"_s)->setValue(0);
        QCOMPARE(hexEdit(dialog)->text(), u"#000000"_s);
        QCOMPARE(spin("red")->value(), 0);
        // Black has no hue of its own: the one the user had stays.
        QCOMPARE(spin("hue")->value(), QColor(0, 128, 255).hsvHue());
        QTest::mouseClick(child<QWidget>(dialog, u"basicColor21"_s), Qt::LeftButton);
        QCOMPARE(hexEdit(dialog)->text(), u"#0000FF"_s);
        dialog->accept();
    });
    QCOMPARE(m_chooser->Color(), qint64(0xFF0000));
}

void TestColorDialog::editorTellsOfUserEditsOnly()
{
    QWidget window;
    auto *editor = new ColorEditor(&window);
    QSignalSpy edits(editor, &ColorEditor::colorEdited);
    editor->setColor(QColor(0x12, 0x34, 0x56));
    QCOMPARE(edits.size(), 0); // a setter, not an edit: no echo back to the caller
    QCOMPARE(hexEdit(editor)->text(), u"#123456"_s);

    hexEdit(editor)->setText(u"0080ff"_s); // as typed or pasted
    QCOMPARE(edits.size(), 1);
    QCOMPARE(edits.last().first().value<QColor>(), QColor(0, 128, 255));
    // The field keeps what was typed; the others follow it.
    QCOMPARE(hexEdit(editor)->text(), u"0080ff"_s);
    QCOMPARE(child<QSpinBox>(editor, u"greenSpin"_s)->value(), 128);

    child<QSpinBox>(editor, u"redSpin"_s)->setValue(255);
    QCOMPARE(edits.size(), 2);
    QCOMPARE(editor->color(), QColor(255, 128, 255));
    QCOMPARE(hexEdit(editor)->text(), u"#FF80FF"_s);
}

void TestColorDialog::customColorsStayWithTheirChooser()
{
    const auto addCustomColor = [](ColorDialog *dialog) {
        QTest::keyClicks(hexEdit(dialog), u"123456"_s);
        QTest::mouseClick(child<QPushButton>(dialog, u"addToCustomColors"_s), Qt::LeftButton);
        dialog->reject();
    };
    QCOMPARE(showChooser(*m_chooser, addCustomColor), pick_errors::Cancel);

    showChooser(*m_chooser, [](ColorDialog *dialog) {
        QTest::mouseClick(child<QAbstractButton>(dialog, u"customColor0"_s), Qt::LeftButton);
        QCOMPARE(hexEdit(dialog)->text(), u"#123456"_s);
        dialog->reject();
    });

    ColorDialogChooser other(m_owner);
    showChooser(other, [](ColorDialog *dialog) {
        QTest::mouseClick(child<QAbstractButton>(dialog, u"customColor0"_s), Qt::LeftButton);
        QCOMPARE(hexEdit(dialog)->text(), u"#FFFFFF"_s);
        dialog->reject();
    });
}

void TestColorDialog::picksOnTheMainWindow()
{
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *findColor = child<QPushButton>(&window, u"FindColor"_s);
    auto *codeBox = child<QLineEdit>(&window, u"Label1"_s);
    auto *swatch = child<QWidget>(&window, u"Picture1"_s);

    whenDialogOpens([](ColorDialog *dialog) { dialog->accept(); });
    QTest::mouseClick(findColor, Qt::LeftButton);
    QTRY_COMPARE(codeBox->text(), u"0xFF0000FF"_s);

    whenDialogOpens([](ColorDialog *dialog) {
        QCOMPARE(hexEdit(dialog)->text(), u"#FF0000"_s);
        typeAndConfirm(dialog, u"0080ff"_s);
    });
    QTest::mouseClick(findColor, Qt::LeftButton);
    QCOMPARE(swatchColor(swatch), QColor(0, 128, 255));
    QCOMPARE(window.RGB_Parts, (QStringList{u"0"_s, u"128"_s, u"255"_s}));
    QCOMPARE(
        (QStringList{window.Dec_Red_Color(), window.Dec_Green_Color(), window.Dec_Blue_Color()}),
        (QStringList{u"0"_s, u"128"_s, u"255"_s}));
    QTRY_COMPARE(codeBox->text(), u"0x0080FFFF"_s);

    // The next pick opens on pure red, expanded, again; cancelling it changes nothing.
    whenDialogOpens([](ColorDialog *dialog) {
        QCOMPARE(hexEdit(dialog)->text(), u"#FF0000"_s);
        QVERIFY(child<QWidget>(dialog, u"customSection"_s)->isVisible());
        dialog->reject();
    });
    QTest::mouseClick(findColor, Qt::LeftButton);
    QCOMPARE(swatchColor(swatch), QColor(0, 128, 255));
    QCOMPARE(window.RGB_Parts.size(), 3);
    QVERIFY(waitForTicks(&window, 2));
    QCOMPARE(codeBox->text(), u"0x0080FFFF"_s);
}

void TestColorDialog::assistiveToolsActAsInput()
{
    const qint32 error = showChooser(*m_chooser, [](ColorDialog *dialog) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(dialog);
        QCOMPARE(accessible->role(), QAccessible::Dialog);
        QVERIFY(accessible->state().modal);
        auto *define =
            QAccessible::queryAccessibleInterface(child<QWidget>(dialog, u"defineCustomColors"_s));
        QVERIFY(define->state().disabled && !define->state().focusable);

        // No two controls share a name.
        QStringList names;
        for (QWidget *child : dialog->findChildren<QWidget *>()) {
            QAccessibleInterface *control = QAccessible::queryAccessibleInterface(child);
            if (control && control->state().focusable && !child->isHidden() &&
                !child->objectName().startsWith(u"qt_"_s))
                names << control->text(QAccessible::Name);
        }
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());

        // Each grid of wells is a table named as its label, by role alone: with a table's
        // interface Orca would read a whole row of wells at each Up or Down.
        for (const auto &[grid, name] : {std::pair(u"basicColors"_s, u"Basic colors"_s),
                                         std::pair(u"customColors"_s, u"Custom colors"_s)}) {
            auto *table = QAccessible::queryAccessibleInterface(child<QWidget>(dialog, grid));
            QCOMPARE(table->role(), QAccessible::Table);
            QCOMPARE(table->text(QAccessible::Name), name);
            QVERIFY(!table->tableInterface());
        }
        // A well's toggle action picks its color, as a click does.
        auto *well =
            QAccessible::queryAccessibleInterface(child<QWidget>(dialog, u"basicColor21"_s));
        QCOMPARE(well->role(), QAccessible::RadioButton);
        well->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(hexEdit(dialog)->text(), u"#0000FF"_s);

        // A code set as the field's text is taken as typed text is.
        auto *hex = QAccessible::queryAccessibleInterface(hexEdit(dialog));
        // One attribute run over the whole code, so that a screen reader speaks it whole.
        int runStart = -1;
        int runEnd = -1;
        hex->textInterface()->attributes(3, &runStart, &runEnd);
        QCOMPARE(std::pair(runStart, runEnd), std::pair(0, 7));
        hex->editableTextInterface()->replaceText(0, int(hexEdit(dialog)->text().size()),
                                                  u"#0080FF"_s);
        QCOMPARE(dialog->currentColor(), QColor(0, 128, 255));
        QCOMPARE(child<QSpinBox>(dialog, u"greenSpin"_s)->value(), 128);
        dialog->accept();
    });
    QCOMPARE(error, 0);
    QCOMPARE(m_chooser->Color(), qint64(16744448));
}

void TestColorDialog::tabOrderFollowsTheLayout()
{
    showChooser(*m_chooser, [](ColorDialog *dialog) {
        QStringList order;
        QWidget *start = child<QWidget>(dialog, u"customColor15"_s);
        for (QWidget *at = start->nextInFocusChain(); at != start; at = at->nextInFocusChain()) {
            if (at->focusPolicy() & Qt::TabFocus && !at->objectName().startsWith(u"basic"_s) &&
                !at->objectName().startsWith(u"qt_"_s))
                order << (at->objectName().isEmpty()
                              ? QAccessible::queryAccessibleInterface(at)->text(QAccessible::Name)
                              : at->objectName());
            if (order.size() == 13)
                break;
        }
        QCOMPARE(order,
                 (QStringList{u"hueSaturationField"_s, u"valueSlider"_s, u"hueSpin"_s, u"redSpin"_s,
                              u"saturationSpin"_s, u"greenSpin"_s, u"valueSpin"_s, u"blueSpin"_s,
                              u"hexEdit"_s, u"addToCustomColors"_s, u"pickScreenColor"_s, u"OK"_s,
                              u"Cancel"_s}));
        dialog->reject();
    });
}

namespace {

QString nameLine(QWidget *dialog)
{
    return child<QLabel>(dialog, u"colorNameLine"_s)->text();
}

} // namespace

void TestColorDialog::nameLineFollowsEveryChange()
{
    showChooser(*m_chooser, [](ColorDialog *dialog) {
        const QSize size = dialog->size();
        QCOMPARE(nameLine(dialog), u"Red"_s);
        QTest::keyClicks(hexEdit(dialog), u"#0080FF"_s);
        QCOMPARE(nameLine(dialog), u"Blue"_s);
        auto *field = child<HueSaturationField>(dialog, u"hueSaturationField"_s);
        field->setFocus();
        for (int step = 0; step < 10; ++step)
            QTest::keyClick(field, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(nameLine(dialog),
                 color_naming::capitalized(color_naming::nameOf(dialog->currentColor().rgb())));
        QVERIFY(nameLine(dialog) != u"Blue"_s);
        child<QSlider>(dialog, u"valueSlider"_s)->setValue(0);
        QCOMPARE(nameLine(dialog), u"Black"_s);
        QTest::mouseClick(child<QWidget>(dialog, u"basicColor21"_s), Qt::LeftButton);
        QCOMPARE(nameLine(dialog), u"Blue"_s);
        // The longest names keep the dialog's size.
        hexEdit(dialog)->setText(u"#EAAF16"_s);
        QCOMPARE(nameLine(dialog), u"Yellowish orange"_s);
        QCoreApplication::processEvents();
        QCOMPARE(dialog->size(), size);
        dialog->accept();
    });
}

namespace {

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

} // namespace

void TestColorDialog::nameIsSaidOnceTheKeysRest()
{
    showChooser(*m_chooser, [](ColorDialog *dialog) {
        QTRY_VERIFY(dialog->isActiveWindow());
        auto *announcement = child<QWidget>(dialog, u"colorNameAnnouncement"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(announcement)->role(),
                 QAccessible::Notification);
        ShowCounter announcements;
        announcement->installEventFilter(&announcements);
        auto *field = child<HueSaturationField>(dialog, u"hueSaturationField"_s);
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
        // A held arrow key, repeating every 50 ms: the hue runs from red to yellow, and the
        // notification that screen readers read out does not come up on the way. Each change
        // restarts the wait; a loaded machine can stall longer than 300 ms between two keys,
        // so the wait is lengthened here and the restart is what is checked.
        auto *wait = child<QTimer>(dialog, u"nameAnnouncement"_s);
        const int interval = wait->interval();
        wait->setInterval(5000);
        wait->setTimerType(Qt::PreciseTimer); // a coarse timer's remaining time is rounded
        for (int step = 0; step < 25; ++step) {
            QTest::qWait(50);
            const QColor color = dialog->currentColor();
            const int before = wait->remainingTime();
            QTest::keyPress(field, Qt::Key_Right);
            QVERIFY2(dialog->currentColor() == color || wait->remainingTime() > before,
                     "a change did not restart the wait");
            QTest::keyRelease(field, Qt::Key_Right);
        }
        QCOMPARE(announcements.shows, 0);
        wait->setInterval(interval);
        for (int step = 0; step < 25; ++step)
            QTest::keyClick(field, Qt::Key_Right);
        // Once the keys rest, it comes up once, with the name of where the hue ended.
        QTRY_COMPARE(announcements.shows, 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(announcement)->text(QAccessible::Name),
                 u"Yellow"_s);
        // A step that keeps the name says nothing again.
        QTest::keyClick(field, Qt::Key_Right);
        QTRY_COMPARE(child<QTimer>(dialog, u"nameAnnouncement"_s)->isActive(), false);
        QCOMPARE(announcements.shows, 1);

        // A well reached by an arrow key says its color's name itself, as it takes the focus.
        auto *well = child<ColorWell>(dialog, u"basicColor20"_s);
        well->setFocus();
        QTest::keyClick(well, Qt::Key_Right);
        auto *next = child<ColorWell>(dialog, u"basicColor21"_s);
        QTRY_COMPARE(QApplication::focusWidget(), next);
        QCOMPARE(next->accessibleDescription(), u"blue, row 3, column 6"_s);
        QTRY_COMPARE(child<QTimer>(dialog, u"nameAnnouncement"_s)->isActive(), false);
        QCOMPARE(announcements.shows, 1);
        dialog->accept();
    });
    // Opened again, the dialog is announced as a dialog, not with the last name said.
    showChooser(*m_chooser, [](ColorDialog *dialog) {
        QTRY_VERIFY(dialog->isActiveWindow());
        QVERIFY(!child<QWidget>(dialog, u"colorNameAnnouncement"_s)->isVisible());
        QVERIFY(child<QLabel>(dialog, u"colorNameLine"_s)->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(child<QLabel>(dialog, u"colorNameLine"_s))
                     ->role(),
                 QAccessible::StaticText);
        dialog->accept();
    });
}

QTEST_MAIN(TestColorDialog)
#include "tst_color_dialog.moc"
