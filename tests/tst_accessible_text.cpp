// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "accessibility/bridge_guard.h"
#include "accessibility/line_edit_accessible.h"
#include "main_window/code_box.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <climits>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString Code = u"0x0080FFFF"_s;

// Stands in for Qt's AT-SPI bridge: writes down what reaches it.
class RecordingBridge : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        member = message.member();
        arguments = message.arguments();
        return true;
    }

    QString member;
    QList<QVariant> arguments;
};

// Which of the fixture's texts a message goes to.
enum class Target { CodeBox, Edit, SpinBox };
// Whether the guard lets a message through to the bridge.
enum class Bridge { Reached, NotReached };

// Variants unwrapped, so that a Set's value compares.
QList<QVariant> unwrapped(QList<QVariant> arguments)
{
    for (QVariant &argument : arguments) {
        if (argument.metaType() == QMetaType::fromType<QDBusVariant>())
            argument = argument.value<QDBusVariant>().variant();
    }
    return arguments;
}

// What the bridge answers GetRangeExtents(start, end) with: every offset's rectangle, both ends
// included.
QRect extentsOf(QAccessibleTextInterface *text, int start, int end)
{
    QRect all;
    for (int offset = start; offset <= end; ++offset)
        all |= text->characterRect(offset);
    return all;
}

} // namespace

// The accessible text of the code box and of an editable box, as any AT-SPI client can drive it.
class TestAccessibleText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void offsetPairs_data();
    void offsetPairs();
    void singleOffsets_data();
    void singleOffsets();
    void boundaries_data();
    void boundaries();
    void characterRectsFollowTheText();
    void textIsLaidOutOnlyWhenItChanges();
    void messagesReachTheBridgeChecked_data();
    void messagesReachTheBridgeChecked();
    void narrowedRangesHaveTheSameExtents();
    void readOnlyRefusesEdits();
    void missingBridgeIsToldOnce();

private:
    QAccessibleTextInterface *codeText() const;
    QAccessibleTextInterface *editText() const;
    QAccessibleEditableTextInterface *editEditable() const;

    QWidget *m_window = nullptr;
    CodeBox *m_codeBox = nullptr;
    QLineEdit *m_edit = nullptr;
    QSpinBox *m_spin = nullptr;
};

void TestAccessibleText::init()
{
    m_window = new QWidget;
    auto *layout = new QVBoxLayout(m_window);
    m_codeBox = new CodeBox(m_window);
    m_codeBox->showCode(Code);
    m_edit = new QLineEdit(m_window);
    useLineEditAccessible(m_edit);
    m_edit->setText(Code);
    m_spin = new QSpinBox(m_window);
    m_spin->setRange(0, 255);
    m_spin->setValue(255);
    layout->addWidget(m_codeBox);
    layout->addWidget(m_edit);
    layout->addWidget(m_spin);
    m_window->resize(300, 100);
}

void TestAccessibleText::cleanup()
{
    delete m_window;
}

QAccessibleTextInterface *TestAccessibleText::codeText() const
{
    return QAccessible::queryAccessibleInterface(m_codeBox)->textInterface();
}

QAccessibleTextInterface *TestAccessibleText::editText() const
{
    return QAccessible::queryAccessibleInterface(m_edit)->textInterface();
}

QAccessibleEditableTextInterface *TestAccessibleText::editEditable() const
{
    return QAccessible::queryAccessibleInterface(m_edit)->editableTextInterface();
}

void TestAccessibleText::offsetPairs_data()
{
    // A pair names the characters between its offsets, in either order, clamped to the text.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("whole") << 0 << 10 << 0 << 10;
    QTest::newRow("inner") << 2 << 8 << 2 << 8;
    QTest::newRow("reversed") << 8 << 2 << 2 << 8;
    QTest::newRow("empty") << 4 << 4 << 4 << 4;
    QTest::newRow("negative start") << -5 << 3 << 0 << 3;
    QTest::newRow("past the end") << 7 << 25 << 7 << 10;
    QTest::newRow("both before") << -9 << -2 << 0 << 0;
    QTest::newRow("both after") << 12 << 30 << 10 << 10;
    QTest::newRow("INT_MIN to INT_MAX") << INT_MIN << INT_MAX << 0 << 10;
    QTest::newRow("INT_MAX to INT_MIN") << INT_MAX << INT_MIN << 0 << 10;
    QTest::newRow("INT_MIN twice") << INT_MIN << INT_MIN << 0 << 0;
    QTest::newRow("INT_MAX twice") << INT_MAX << INT_MAX << 10 << 10;
    QTest::newRow("INT_MIN to 1") << INT_MIN << 1 << 0 << 1;
    QTest::newRow("9 to INT_MAX") << 9 << INT_MAX << 9 << 10;
    QTest::newRow("-1 to INT_MIN") << -1 << INT_MIN << 0 << 0;
}

void TestAccessibleText::offsetPairs()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, from);
    QFETCH(int, to);
    const QString between = Code.mid(from, to - from);

    QCOMPARE(codeText()->text(start, end), between);
    QCOMPARE(editText()->text(start, end), between);

    codeText()->setSelection(0, start, end);
    QCOMPARE(m_codeBox->selectedText(), between);
    QCOMPARE(codeText()->selectionCount(), between.isEmpty() ? 0 : 1);
    if (!between.isEmpty()) {
        int selectionStart = 0;
        int selectionEnd = 0;
        codeText()->selection(0, &selectionStart, &selectionEnd);
        QCOMPARE(selectionStart, from);
        QCOMPARE(selectionEnd, to);
        // The cursor ends where the pair ends, as after selecting with the keyboard.
        QCOMPARE(m_codeBox->cursorPosition(), end < start ? from : to);
    }
    QCOMPARE(m_codeBox->text(), Code);

    editEditable()->deleteText(start, end);
    QCOMPARE(m_edit->text(), QString(Code).remove(from, to - from));
    m_edit->setText(Code);
    editEditable()->replaceText(start, end, u"#"_s);
    QCOMPARE(m_edit->text(), QString(Code).replace(from, to - from, u"#"_s));
}

void TestAccessibleText::singleOffsets_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("onACharacter");
    QTest::addColumn<bool>("inTheText"); // a character or the end; -1 is the end, -2 the cursor
    QTest::addColumn<int>("clamped");
    QTest::newRow("INT_MIN") << INT_MIN << false << false << 0;
    QTest::newRow("-3") << -3 << false << false << 0;
    QTest::newRow("cursor (-2)") << -2 << false << true << 0;
    QTest::newRow("end (-1)") << -1 << false << true << 0;
    QTest::newRow("first") << 0 << true << true << 0;
    QTest::newRow("inner") << 5 << true << true << 5;
    QTest::newRow("last") << 9 << true << true << 9;
    QTest::newRow("end") << 10 << false << true << 10;
    QTest::newRow("past the end") << 11 << false << false << 10;
    QTest::newRow("INT_MAX") << INT_MAX << false << false << 10;
}

void TestAccessibleText::singleOffsets()
{
    QFETCH(int, offset);
    QFETCH(bool, onACharacter);
    QFETCH(bool, inTheText);
    QFETCH(int, clamped);
    m_codeBox->setCursorPosition(4);

    for (QAccessibleTextInterface *text : {codeText(), editText()}) {
        QCOMPARE(text->characterRect(offset).isNull(), !onACharacter);

        // One attribute run over the whole text, wherever a reader asks inside it.
        int start = 0;
        int end = 0;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, inTheText ? 0 : -1);
        QCOMPARE(end, inTheText ? 10 : -1);

        const QString character =
            text->textAtOffset(offset, QAccessible::CharBoundary, &start, &end);
        if (onACharacter) {
            QCOMPARE(character, Code.mid(offset, 1));
            QCOMPARE(start, offset);
            QCOMPARE(end, offset + 1);
        }
        for (auto boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
            const QString at = text->textAtOffset(offset, boundary, &start, &end);
            const QString before = text->textBeforeOffset(offset, boundary, &start, &end);
            const QString after = text->textAfterOffset(offset, boundary, &start, &end);
            if (!inTheText) {
                QVERIFY(at.isEmpty() && before.isEmpty() && after.isEmpty());
                QCOMPARE(start, -1);
                QCOMPARE(end, -1);
            }
        }
        if (inTheText) {
            QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), Code);
            QCOMPARE(start, 0);
            QCOMPARE(end, 10);
        }
    }

    codeText()->setCursorPosition(offset);
    QCOMPARE(m_codeBox->cursorPosition(), clamped);
    editEditable()->insertText(offset, u"#"_s);
    QCOMPARE(m_edit->text(), QString(Code).insert(clamped, u'#'));
}

void TestAccessibleText::boundaries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<QStringList>("beforeAtAfter");
    const auto word = QAccessible::WordBoundary;
    const auto character = QAccessible::CharBoundary;
    // Qt 6.4's own text interface never returns from the first five.
    QTest::newRow("word at 0 before #")
        << u"#FF0000"_s << 0 << word << QStringList{{}, u"#"_s, u"FF0000"_s};
    QTest::newRow("word at the end")
        << u"#FF0000"_s << 7 << word << QStringList{u"#"_s, u"FF0000"_s, {}};
    QTest::newRow("sentence at the end")
        << Code << 10 << QAccessible::SentenceBoundary << QStringList{{}, Code, {}};
    QTest::newRow("word at 0 before a space")
        << u" ab"_s << 0 << word << QStringList{{}, u" "_s, u"ab"_s};
    QTest::newRow("last of two words")
        << u"ab cd"_s << 5 << word << QStringList{u" "_s, u"cd"_s, {}};
    QTest::newRow("word inside") << u"ab cd"_s << 1 << word << QStringList{{}, u"ab"_s, u" "_s};
    QTest::newRow("first character") << Code << 0 << character << QStringList{{}, u"0"_s, u"x"_s};
    QTest::newRow("character at the end") << Code << 10 << character << QStringList{u"F"_s, {}, {}};
    QTest::newRow("line") << Code << 4 << QAccessible::LineBoundary << QStringList{{}, Code, {}};
    QTest::newRow("word of nothing") << QString() << 0 << word << QStringList{{}, {}, {}};
}

void TestAccessibleText::boundaries()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(QStringList, beforeAtAfter);
    m_edit->setText(text);
    QAccessibleTextInterface *accessible = editText();
    int start = 0;
    int end = 0;
    QCOMPARE(accessible->textBeforeOffset(offset, boundary, &start, &end), beforeAtAfter[0]);
    QCOMPARE(text.mid(start, end - start), beforeAtAfter[0]);
    QCOMPARE(accessible->textAtOffset(offset, boundary, &start, &end), beforeAtAfter[1]);
    QCOMPARE(text.mid(start, end - start), beforeAtAfter[1]);
    QCOMPARE(accessible->textAfterOffset(offset, boundary, &start, &end), beforeAtAfter[2]);
    QCOMPARE(text.mid(start, end - start), beforeAtAfter[2]);
}

void TestAccessibleText::characterRectsFollowTheText()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    for (QLineEdit *box : {static_cast<QLineEdit *>(m_codeBox), m_edit}) {
        QAccessibleTextInterface *text =
            QAccessible::queryAccessibleInterface(box)->textInterface();
        const QRect area(box->mapToGlobal(QPoint(0, 0)), box->size());
        QRect whole;
        for (int offset = 0; offset < 10; ++offset) {
            const QRect cell = text->characterRect(offset);
            QVERIFY2(area.contains(cell), qPrintable(QString::number(offset)));
            if (offset > 0)
                QVERIFY(cell.left() >= whole.right());
            QCOMPARE(text->offsetAtPoint(cell.center()), offset);
            whole |= cell;
        }
        // The code box centres its text, the other starts at its left.
        const int leftRoom = whole.left() - area.left();
        const int rightRoom = area.right() - whole.right();
        if (box == m_codeBox)
            QVERIFY2(qAbs(leftRoom - rightRoom) <= 4,
                     qPrintable(u"%1 %2"_s.arg(leftRoom).arg(rightRoom)));
        else
            QVERIFY2(leftRoom < rightRoom / 4, qPrintable(u"%1 %2"_s.arg(leftRoom).arg(rightRoom)));
        QCOMPARE(text->offsetAtPoint(area.topLeft() - QPoint(5, 5)), -1);
    }
}

void TestAccessibleText::textIsLaidOutOnlyWhenItChanges()
{
    // Qt 6.4's bridge asks for every offset of GetRangeExtents(0, n) itself, however far
    // outside the text: an offset outside is answered without a layout, and the text is laid
    // out again only when it or its font changes.
    auto *accessible =
        dynamic_cast<LineEditAccessible *>(QAccessible::queryAccessibleInterface(m_codeBox));
    QVERIFY(accessible);
    QVERIFY(extentsOf(accessible, 10, 1'000'010).isNull());
    QVERIFY(extentsOf(accessible, -1'000'000, -1).isNull());
    QCOMPARE(accessible->layoutsMade(), 0);

    const QRect whole = extentsOf(accessible, 0, 9);
    QVERIFY(!whole.isNull());
    for (int round = 0; round < 1000; ++round)
        QCOMPARE(extentsOf(accessible, 0, 9), whole);
    QCOMPARE(accessible->layoutsMade(), 1);

    m_codeBox->showCode(u"0x0080FF00"_s);
    extentsOf(accessible, 0, 9);
    QCOMPARE(accessible->layoutsMade(), 2);
    QFont larger = m_codeBox->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    m_codeBox->setFont(larger);
    QVERIFY(extentsOf(accessible, 0, 9).width() > whole.width());
    QCOMPARE(accessible->layoutsMade(), 3);
}

void TestAccessibleText::messagesReachTheBridgeChecked_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QList<QVariant>>("arguments");
    QTest::addColumn<Bridge>("bridge");
    QTest::addColumn<QList<QVariant>>("bridgeArguments");

    const QString text = u"org.a11y.atspi.Text"_s;
    const QString editable = u"org.a11y.atspi.EditableText"_s;
    const QString properties = u"org.freedesktop.DBus.Properties"_s;
    const QString range = u"GetRangeExtents"_s;
    const auto row = [](const char *name, Target target, const QString &interface,
                        const QString &member, const QList<QVariant> &arguments, Bridge bridge,
                        const QList<QVariant> &bridgeArguments = {}) {
        QTest::newRow(name) << target << interface << member << arguments << bridge
                            << bridgeArguments;
    };
    const auto variant = [](const QVariant &value) {
        return QVariant::fromValue(QDBusVariant(value));
    };
    const Target code = Target::CodeBox;
    const Bridge reached = Bridge::Reached;
    const Bridge refused = Bridge::NotReached;

    row("range inside", code, text, range, {2, 5, 0u}, reached, {2, 5, 0u});
    row("range everything", code, text, range, {INT_MIN, INT_MAX, 0u}, reached, {-2, 11, 0u});
    row("range to the end", code, text, range, {INT_MIN, -1, 0u}, reached, {-2, -1, 0u});
    row("range before the text", code, text, range, {-100, -5, 0u}, reached, {-2, -2, 0u});
    row("range after the text", code, text, range, {100, INT_MAX, 0u}, reached, {11, 11, 0u});
    row("range reversed", code, text, range, {INT_MAX, INT_MIN, 0u}, reached, {11, -2, 0u});
    row("range in no coordinates", code, text, range, {0, 1, 7u}, refused);
    row("range short of an argument", code, text, range, {0, 1}, refused);
    row("text of no arguments", code, text, u"GetText"_s, {}, refused);
    row("text of unsigned offsets", code, text, u"GetText"_s, {0u, 1u}, refused);
    row("text clamped", code, text, u"GetText"_s, {INT_MIN, INT_MAX}, reached, {0, 10});
    row("text to the end", code, text, u"GetText"_s, {3, -1}, reached, {3, 10});
    row("text reversed", code, text, u"GetText"_s, {8, 2}, reached, {2, 8});
    row("caret clamped", code, text, u"SetCaretOffset"_s, {INT_MAX}, reached, {10});
    row("selection of none", code, text, u"GetSelection"_s, {5}, refused);
    row("first selection", code, text, u"GetSelection"_s, {0}, reached, {0});
    row("selection set clamped", code, text, u"SetSelection"_s, {0, -7, INT_MAX}, reached,
        {0, 0, 10});
    row("boundaries answered by the guard", Target::SpinBox, text, u"GetTextAtOffset"_s, {3, 1u},
        refused);
    row("bounded ranges answered by the guard", code, text, u"GetBoundedRanges"_s,
        {0, 0, 10, 10, 0u, 0u, 0u}, refused);
    row("unknown method", code, text, u"GetTextEverywhere"_s, {}, refused);
    row("unknown interface", code, u"org.a11y.atspi.Document"_s, u"GetLocale"_s, {}, refused);
    row("insert past the text", Target::Edit, editable, u"InsertText"_s, {INT_MAX, u"#"_s, INT_MAX},
        reached, {10, u"#"_s, 1});
    row("insert longer than its string", Target::Edit, editable, u"InsertText"_s, {2, u"ab"_s, 63},
        reached, {2, u"ab"_s, 2});
    row("insert of a negative length", Target::Edit, editable, u"InsertText"_s, {2, u"ab"_s, -5},
        reached, {2, u"ab"_s, 0});
    row("insert into a spin box", Target::SpinBox, editable, u"InsertText"_s, {INT_MAX, u"1"_s, 1},
        reached, {3, u"1"_s, 1});
    row("delete clamped", Target::Edit, editable, u"DeleteText"_s, {INT_MIN, INT_MAX}, reached,
        {0, 10});
    row("insert into the read-only box", code, editable, u"InsertText"_s, {0, u"#"_s, 1}, refused);
    row("paste into the read-only box", code, editable, u"PasteText"_s, {INT_MAX}, refused);
    row("contents of the read-only box", code, editable, u"SetTextContents"_s, {u"#000000"_s},
        refused);
    row("action past the last", Target::SpinBox, u"org.a11y.atspi.Action"_s, u"DoAction"_s, {99},
        refused);
    row("first action", Target::SpinBox, u"org.a11y.atspi.Action"_s, u"DoAction"_s, {0}, reached,
        {0});
    row("GetAll", code, properties, u"GetAll"_s, {u"org.a11y.atspi.Accessible"_s}, refused);
    row("Get of a method's name", code, properties, u"Get"_s, {text, u"RangeExtents"_s}, refused);
    row("Get short of its name", code, properties, u"Get"_s, {text}, refused);
    row("Get of a property", code, properties, u"Get"_s, {text, u"CharacterCount"_s}, reached,
        {text, u"CharacterCount"_s});
    row("Set of a read-only property", code, properties, u"Set"_s,
        {u"org.a11y.atspi.Accessible"_s, u"Name"_s, variant(u"x"_s)}, refused);
    row("value set to NaN", Target::SpinBox, properties, u"Set"_s,
        {u"org.a11y.atspi.Value"_s, u"CurrentValue"_s, variant(std::nan(""))}, refused);
    row("value set to text", Target::SpinBox, properties, u"Set"_s,
        {u"org.a11y.atspi.Value"_s, u"CurrentValue"_s, variant(u"12"_s)}, refused);
    row("value clamped", Target::SpinBox, properties, u"Set"_s,
        {u"org.a11y.atspi.Value"_s, u"CurrentValue"_s, variant(1e300)}, reached,
        {u"org.a11y.atspi.Value"_s, u"CurrentValue"_s, 255.0});
}

void TestAccessibleText::messagesReachTheBridgeChecked()
{
    QFETCH(Target, target);
    QFETCH(QString, interface);
    QFETCH(QString, member);
    QFETCH(QList<QVariant>, arguments);
    QFETCH(Bridge, bridge);
    QFETCH(QList<QVariant>, bridgeArguments);

    RecordingBridge recording;
    BridgeGuard guard(&recording);
    QWidget *widget = target == Target::CodeBox ? static_cast<QWidget *>(m_codeBox)
                      : target == Target::Edit  ? static_cast<QWidget *>(m_edit)
                                                : static_cast<QWidget *>(m_spin);
    const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget));
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.a11y.atspi.Registry"_s,
                                                       u"/org/a11y/atspi/accessible/%1"_s.arg(id),
                                                       interface, member);
    call.setArguments(arguments);
    // Every message is taken, answered or refused by the guard or by the bridge.
    QVERIFY(guard.handleMessage(call, QDBusConnection(u"unconnected"_s)));
    if (bridge == Bridge::NotReached) {
        QCOMPARE(recording.member, QString());
        return;
    }
    QCOMPARE(recording.member, member);
    QCOMPARE(unwrapped(recording.arguments), bridgeArguments);
}

void TestAccessibleText::narrowedRangesHaveTheSameExtents()
{
    for (QAccessibleTextInterface *text : {codeText(), editText()}) {
        const int length = text->characterCount();
        for (const auto &[start, end] : {std::pair{-100'000, 100'000},
                                         {-100'000, 4},
                                         {3, 100'000},
                                         {-100'000, -3},
                                         {length + 2, 100'000}}) {
            const auto [narrowedStart, narrowedEnd] = narrowedRange(start, end, length);
            QCOMPARE(extentsOf(text, narrowedStart, narrowedEnd), extentsOf(text, start, end));
        }
    }
}

void TestAccessibleText::readOnlyRefusesEdits()
{
    m_edit->setReadOnly(true);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(m_edit);
    QVERIFY(!accessible->editableTextInterface());
    QVERIFY(accessible->state().readOnly && !accessible->state().editable);
    accessible->setText(QAccessible::Value, u"#000000"_s);
    QCOMPARE(m_edit->text(), Code);

    m_edit->setReadOnly(false);
    QVERIFY(accessible->editableTextInterface());
    QVERIFY(accessible->state().editable);
    accessible->setText(QAccessible::Value, u"#000000"_s);
    QCOMPARE(m_edit->text(), u"#000000"_s);
}

void TestAccessibleText::missingBridgeIsToldOnce()
{
    // Offscreen there is no bridge at all: as if a Qt update had moved it.
    const QRegularExpression told(u"serves accessibility, but not on its connection a11y"_s);
    QTest::ignoreMessage(QtWarningMsg, told);
    QTest::failOnWarning(told);
    guardAccessibilityBridge();
    QAccessible::setActive(true);
    QCoreApplication::processEvents();
    QAccessible::setActive(false);
    QAccessible::setActive(true);
    QCoreApplication::processEvents();
    QAccessible::setActive(false);
}

QTEST_MAIN(TestAccessibleText)
#include "tst_accessible_text.moc"
