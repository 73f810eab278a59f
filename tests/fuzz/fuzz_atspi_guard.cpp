// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// AT-SPI calls, well-formed or not, through the bridge guard to a stand-in bridge: the guard
// answers or refuses every call itself or hands it on, and whatever reaches the bridge has the
// arguments the bridge can take: offsets and ranges within the text, an insert's length within
// its string, a coordinate type the bridge knows, an action the object has.
#include "accessibility/bridge_guard.h"

#include "fuzz_check.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <fuzzer/FuzzedDataProvider.h>

using namespace Qt::StringLiterals;

namespace {

const QString Text = u"org.a11y.atspi.Text"_s;
const QString EditableText = u"org.a11y.atspi.EditableText"_s;
const QString Action = u"org.a11y.atspi.Action"_s;
const QString Component = u"org.a11y.atspi.Component"_s;
const QString Value = u"org.a11y.atspi.Value"_s;
const QString Accessible = u"org.a11y.atspi.Accessible"_s;
const QString Properties = u"org.freedesktop.DBus.Properties"_s;

// Where the calls go, with the checks of what the bridge may receive.
class StandInBridge : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        const QList<QVariant> arguments = message.arguments();
        QAccessibleInterface *accessible = accessibleAt(message.path());
        FUZZ_CHECK(accessible);
        const int length =
            accessible->textInterface() ? accessible->textInterface()->characterCount() : 0;
        const auto offset = [&](int at) {
            const int value = arguments.at(at).toInt();
            FUZZ_CHECK(value >= 0 && value <= length);
        };
        const QString member = message.member();
        if (message.interface() == Text) {
            FUZZ_CHECK(accessible->textInterface());
            if (member == "GetText"_L1 || member == "GetAttributeRun"_L1 ||
                member == "GetCharacterAtOffset"_L1 || member == "SetCaretOffset"_L1 ||
                member == "GetAttributes"_L1 || member == "GetCharacterExtents"_L1)
                offset(0);
            if (member == "GetText"_L1 || member == "AddSelection"_L1)
                offset(1);
            if (member == "GetRangeExtents"_L1) {
                FUZZ_CHECK(arguments.at(0).toInt() >= -2 && arguments.at(0).toInt() <= length + 1);
                const int end = arguments.at(1).toInt();
                FUZZ_CHECK(end == -1 || (end >= -2 && end <= length + 1));
            }
            if (member == "GetCharacterExtents"_L1 || member == "GetRangeExtents"_L1 ||
                member == "GetOffsetAtPoint"_L1)
                FUZZ_CHECK(arguments.last().toUInt() <= 2);
        } else if (message.interface() == EditableText) {
            FUZZ_CHECK(accessible->editableTextInterface() && !accessible->state().readOnly);
            if (member == "InsertText"_L1) {
                offset(0);
                const int insert = arguments.at(2).toInt();
                FUZZ_CHECK(insert >= 0 && insert <= arguments.at(1).toString().size());
            } else if (member == "PasteText"_L1) {
                offset(0);
            } else if (member != "SetTextContents"_L1) {
                offset(0);
                offset(1);
            }
        } else if (message.interface() == Action && member == "DoAction"_L1) {
            FUZZ_CHECK(arguments.at(0).toInt() >= 0);
        } else if (message.interface() == Component && member == "GetExtents"_L1) {
            FUZZ_CHECK(arguments.at(0).toUInt() <= 2);
        }
        return false; // the guard answers what the bridge turns down
    }

    static QAccessibleInterface *accessibleAt(const QString &path)
    {
        if (path == "/org/a11y/atspi/accessible/root"_L1)
            return QAccessible::queryAccessibleInterface(qApp);
        const QString prefix = u"/org/a11y/atspi/accessible/"_s;
        return path.startsWith(prefix)
                   ? QAccessible::accessibleInterface(QStringView(path).mid(prefix.size()).toUInt())
                   : nullptr;
    }
};

struct World
{
    QWidget window;
    QLineEdit *field = new QLineEdit(u"#0080FF"_s, &window);
    QLineEdit *readOnly = new QLineEdit(u"0x0080FFFF"_s, &window);
    QSpinBox *spin = new QSpinBox(&window);
    QPushButton *button = new QPushButton(u"..."_s, &window);
    QStringList paths;
    StandInBridge bridge;
    BridgeGuard guard{&bridge};

    World()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *widget : {static_cast<QWidget *>(field), static_cast<QWidget *>(readOnly),
                                static_cast<QWidget *>(spin), static_cast<QWidget *>(button)})
            layout->addWidget(widget);
        readOnly->setReadOnly(true);
        window.show();
        paths << u"/org/a11y/atspi/accessible/root"_s;
        for (QObject *object : {static_cast<QObject *>(&window), static_cast<QObject *>(field),
                                static_cast<QObject *>(readOnly), static_cast<QObject *>(spin),
                                static_cast<QObject *>(button)}) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
            paths << u"/org/a11y/atspi/accessible/%1"_s.arg(QAccessible::uniqueId(accessible));
        }
    }
};

World *world = nullptr;

struct Method
{
    const QString &interface;
    const char *member;
    const char *signature;
};

const Method Methods[] = {
    {Text, "GetText", "ii"},
    {Text, "GetCharacterAtOffset", "i"},
    {Text, "GetTextAtOffset", "iu"},
    {Text, "GetStringAtOffset", "iuu"},
    {Text, "GetAttributeRun", "ib"},
    {Text, "GetAttributes", "i"},
    {Text, "GetCharacterExtents", "iu"},
    {Text, "GetRangeExtents", "iiu"},
    {Text, "GetOffsetAtPoint", "iiu"},
    {Text, "SetCaretOffset", "i"},
    {Text, "GetSelection", "i"},
    {Text, "AddSelection", "ii"},
    {Text, "SetSelection", "iii"},
    {Text, "RemoveSelection", "i"},
    {EditableText, "InsertText", "isi"},
    {EditableText, "DeleteText", "ii"},
    {EditableText, "CutText", "ii"},
    {EditableText, "CopyText", "ii"},
    {EditableText, "PasteText", "i"},
    {EditableText, "SetTextContents", "s"},
    {Action, "DoAction", "i"},
    {Action, "GetName", "i"},
    {Action, "GetDescription", "i"},
    {Component, "GetExtents", "u"},
    {Component, "GetPosition", "u"},
    {Component, "Contains", "iiu"},
    {Component, "GetAccessibleAtPoint", "iiu"},
    {Accessible, "GetChildAtIndex", "i"},
    {Accessible, "GetState", ""},
    {Properties, "Get", "ss"},
    {Properties, "GetAll", "s"},
    {Properties, "Set", "ssv"},
};

QVariant argumentOf(char type, FuzzedDataProvider &data)
{
    switch (type) {
    case 'i':
        return data.ConsumeIntegral<int>();
    case 'u':
        return data.ConsumeIntegral<uint>();
    case 'b':
        return data.ConsumeBool();
    case 's': {
        static const QStringList names = {Text,      EditableText,      Action,          Value,
                                          u"Name"_s, u"CurrentValue"_s, u"Description"_s};
        return data.ConsumeBool()
                   ? names.at(data.ConsumeIntegralInRange<int>(0, int(names.size()) - 1))
                   : QString::fromStdString(data.ConsumeRandomLengthString(64));
    }
    case 'v':
        return QVariant::fromValue(QDBusVariant(data.ConsumeBool()
                                                    ? QVariant(data.ConsumeFloatingPoint<double>())
                                                    : QVariant(data.ConsumeIntegral<int>())));
    default:
        return {};
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    new QApplication(*argc, *argv);
    QAccessible::setActive(true);
    world = new World;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const Method &method = Methods[data.ConsumeIntegralInRange<size_t>(0, std::size(Methods) - 1)];
    const QString path =
        data.ConsumeBool()
            ? world->paths.at(data.ConsumeIntegralInRange<int>(0, int(world->paths.size()) - 1))
            : QString::fromStdString(data.ConsumeRandomLengthString(80));
    // Mostly the method's own signature; sometimes one argument short, one too many, or another.
    QByteArray signature = method.signature;
    switch (data.ConsumeIntegralInRange<int>(0, 5)) {
    case 0:
        signature.chop(1);
        break;
    case 1:
        signature += "i";
        break;
    case 2:
        signature = QByteArray::fromStdString(data.ConsumeRandomLengthString(4));
        break;
    default:
        break;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(
        u"org.a11y.atspi.Registry"_s, path.startsWith(u'/') ? path : u"/"_s + path,
        method.interface, QLatin1StringView(method.member));
    QList<QVariant> arguments;
    for (const char type : signature)
        arguments << argumentOf(type, data);
    message.setArguments(arguments);
    world->guard.handleMessage(message, QDBusConnection(u"none"_s));
    return 0;
}
