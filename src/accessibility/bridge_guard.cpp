// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "accessibility/bridge_guard.h"

#include "accessibility/text_boundaries.h"
#include "support/logging.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Where Qt 6.4's bridge serves every accessible object, on its own connection to the
// accessibility bus (QSpiAccessibleBridge, DBusConnection in qtbase src/gui/accessible/linux).
const QString BridgeConnection = u"a11y"_s;
const QString BridgePath = u"/org/a11y/atspi/accessible"_s;
const QString ObjectPrefix = u"/org/a11y/atspi/accessible/"_s;
const QString RootPath = u"/org/a11y/atspi/accessible/root"_s;
const QString NullPath = u"/org/a11y/atspi/null"_s;

constexpr auto Accessible = "org.a11y.atspi.Accessible"_L1;
constexpr auto Application = "org.a11y.atspi.Application"_L1;
constexpr auto Component = "org.a11y.atspi.Component"_L1;
constexpr auto Action = "org.a11y.atspi.Action"_L1;
constexpr auto Text = "org.a11y.atspi.Text"_L1;
constexpr auto EditableText = "org.a11y.atspi.EditableText"_L1;
constexpr auto Value = "org.a11y.atspi.Value"_L1;
constexpr auto Properties = "org.freedesktop.DBus.Properties"_L1;

// What an object must offer for an interface's methods and properties.
enum class Needs { Nothing, Root, Action, Text, EditableText, Value };

// What becomes of a call the table lets through.
enum class Way {
    Pass,  // to the bridge as it came
    Check, // to the bridge with its positions, lengths, indexes and coordinates checked
    Answer // answered here
};

struct Method
{
    QLatin1StringView interface;
    QLatin1StringView member;
    QLatin1StringView signature;
    Needs needs;
    Way way;
};

// Every AT-SPI method Qt 6.4's bridge serves, with the arguments it reads, and a few it lacks.
constexpr Method Methods[] = {
    {Accessible, "GetChildAtIndex"_L1, "i"_L1, Needs::Nothing, Way::Pass},
    {Accessible, "GetChildren"_L1, ""_L1, Needs::Nothing, Way::Pass},
    {Accessible, "GetIndexInParent"_L1, ""_L1, Needs::Nothing, Way::Pass},
    {Accessible, "GetRelationSet"_L1, ""_L1, Needs::Nothing, Way::Pass},
    {Accessible, "GetRole"_L1, ""_L1, Needs::Nothing, Way::Pass},
    {Accessible, "GetRoleName"_L1, ""_L1, Needs::Nothing, Way::Pass},
    {Accessible, "GetLocalizedRoleName"_L1, ""_L1, Needs::Nothing, Way::Pass},
    {Accessible, "GetState"_L1, ""_L1, Needs::Nothing, Way::Pass},
    {Accessible, "GetAttributes"_L1, ""_L1, Needs::Nothing, Way::Pass},
    {Accessible, "GetApplication"_L1, ""_L1, Needs::Nothing, Way::Pass},
    {Accessible, "GetInterfaces"_L1, ""_L1, Needs::Nothing, Way::Pass},
    {Application, "GetLocale"_L1, "u"_L1, Needs::Root, Way::Pass},
    {Component, "Contains"_L1, "iiu"_L1, Needs::Nothing, Way::Check},
    {Component, "GetAccessibleAtPoint"_L1, "iiu"_L1, Needs::Nothing, Way::Check},
    {Component, "GetExtents"_L1, "u"_L1, Needs::Nothing, Way::Check},
    {Component, "GetPosition"_L1, "u"_L1, Needs::Nothing, Way::Check},
    {Component, "GetSize"_L1, ""_L1, Needs::Nothing, Way::Pass},
    {Component, "GetLayer"_L1, ""_L1, Needs::Nothing, Way::Pass},
    {Component, "GetMDIZOrder"_L1, ""_L1, Needs::Nothing, Way::Pass},
    {Component, "GrabFocus"_L1, ""_L1, Needs::Nothing, Way::Pass},
    {Component, "GetAlpha"_L1, ""_L1, Needs::Nothing, Way::Pass},
    {Component, "SetExtents"_L1, "iiiiu"_L1, Needs::Nothing, Way::Check},
    {Component, "SetPosition"_L1, "iiu"_L1, Needs::Nothing, Way::Check},
    {Component, "SetSize"_L1, "ii"_L1, Needs::Nothing, Way::Pass},
    {Action, "GetDescription"_L1, "i"_L1, Needs::Action, Way::Check},
    {Action, "GetName"_L1, "i"_L1, Needs::Action, Way::Check},
    {Action, "GetKeyBinding"_L1, "i"_L1, Needs::Action, Way::Check},
    {Action, "GetActions"_L1, ""_L1, Needs::Action, Way::Pass},
    {Action, "DoAction"_L1, "i"_L1, Needs::Action, Way::Check},
    {Text, "GetText"_L1, "ii"_L1, Needs::Text, Way::Check},
    {Text, "SetCaretOffset"_L1, "i"_L1, Needs::Text, Way::Check},
    {Text, "GetTextBeforeOffset"_L1, "iu"_L1, Needs::Text, Way::Answer},
    {Text, "GetTextAtOffset"_L1, "iu"_L1, Needs::Text, Way::Answer},
    {Text, "GetTextAfterOffset"_L1, "iu"_L1, Needs::Text, Way::Answer},
    {Text, "GetStringAtOffset"_L1, "iu"_L1, Needs::Text, Way::Answer},
    {Text, "GetCharacterAtOffset"_L1, "i"_L1, Needs::Text, Way::Answer},
    {Text, "GetAttributeValue"_L1, "is"_L1, Needs::Text, Way::Check},
    {Text, "GetAttributes"_L1, "i"_L1, Needs::Text, Way::Check},
    {Text, "GetAttributeRun"_L1, "ib"_L1, Needs::Text, Way::Check},
    {Text, "GetDefaultAttributes"_L1, ""_L1, Needs::Text, Way::Pass},
    {Text, "GetDefaultAttributeSet"_L1, ""_L1, Needs::Text, Way::Pass},
    {Text, "GetCharacterExtents"_L1, "iu"_L1, Needs::Text, Way::Check},
    {Text, "GetOffsetAtPoint"_L1, "iiu"_L1, Needs::Text, Way::Check},
    {Text, "GetNSelections"_L1, ""_L1, Needs::Text, Way::Pass},
    {Text, "GetSelection"_L1, "i"_L1, Needs::Text, Way::Check},
    {Text, "AddSelection"_L1, "ii"_L1, Needs::Text, Way::Check},
    {Text, "RemoveSelection"_L1, "i"_L1, Needs::Text, Way::Check},
    {Text, "SetSelection"_L1, "iii"_L1, Needs::Text, Way::Check},
    {Text, "GetRangeExtents"_L1, "iiu"_L1, Needs::Text, Way::Check},
    {Text, "GetBoundedRanges"_L1, "iiiiuuu"_L1, Needs::Text, Way::Answer},
    {EditableText, "SetTextContents"_L1, "s"_L1, Needs::EditableText, Way::Pass},
    {EditableText, "InsertText"_L1, "isi"_L1, Needs::EditableText, Way::Check},
    {EditableText, "CopyText"_L1, "ii"_L1, Needs::EditableText, Way::Check},
    {EditableText, "CutText"_L1, "ii"_L1, Needs::EditableText, Way::Check},
    {EditableText, "DeleteText"_L1, "ii"_L1, Needs::EditableText, Way::Check},
    {EditableText, "PasteText"_L1, "i"_L1, Needs::EditableText, Way::Check},
};

struct Property
{
    QLatin1StringView interface;
    QLatin1StringView name;
    Needs needs;
    bool writable;
};

// The properties the bridge answers Get for; it reads Set's value only for these two.
constexpr Property PropertyTable[] = {
    {Accessible, "Name"_L1, Needs::Nothing, false},
    {Accessible, "Description"_L1, Needs::Nothing, false},
    {Accessible, "Parent"_L1, Needs::Nothing, false},
    {Accessible, "ChildCount"_L1, Needs::Nothing, false},
    {Application, "ToolkitName"_L1, Needs::Root, false},
    {Application, "Version"_L1, Needs::Root, false},
    {Application, "Id"_L1, Needs::Root, true},
    {Action, "NActions"_L1, Needs::Action, false},
    {Text, "CharacterCount"_L1, Needs::Text, false},
    {Text, "CaretOffset"_L1, Needs::Text, false},
    {Value, "CurrentValue"_L1, Needs::Value, true},
    {Value, "MinimumValue"_L1, Needs::Value, false},
    {Value, "MaximumValue"_L1, Needs::Value, false},
    {Value, "MinimumIncrement"_L1, Needs::Value, false},
};

const Method *methodFor(const QString &interface, const QString &member)
{
    for (const Method &method : Methods) {
        if (method.interface == interface && method.member == member)
            return &method;
    }
    return nullptr;
}

const Property *propertyFor(const QString &interface, const QString &name)
{
    for (const Property &property : PropertyTable) {
        if (property.interface == interface && property.name == name)
            return &property;
    }
    return nullptr;
}

// The object the bridge would serve at the path, as its interfaceFromPath finds it.
QAccessibleInterface *accessibleAt(const QString &path)
{
    QAccessibleInterface *accessible = nullptr;
    if (path == RootPath) {
        accessible = QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    } else if (path.startsWith(ObjectPrefix)) {
        bool ok = false;
        const QAccessible::Id id = QStringView(path).mid(ObjectPrefix.size()).toUInt(&ok);
        accessible = ok && id ? QAccessible::accessibleInterface(id) : nullptr;
    }
    return accessible && accessible->isValid() ? accessible : nullptr;
}

std::optional<Needs> needsOf(const QString &interface)
{
    if (interface == Accessible || interface == Component)
        return Needs::Nothing;
    if (interface == Application)
        return Needs::Root;
    if (interface == Action)
        return Needs::Action;
    if (interface == Text)
        return Needs::Text;
    if (interface == EditableText)
        return Needs::EditableText;
    if (interface == Value)
        return Needs::Value;
    return std::nullopt;
}

bool offers(QAccessibleInterface *accessible, const QString &path, Needs needs)
{
    switch (needs) {
    case Needs::Nothing:
        return true;
    case Needs::Root:
        return path == RootPath;
    case Needs::Action:
        return accessible->actionInterface() || accessible->valueInterface();
    case Needs::Text:
        return accessible->textInterface();
    case Needs::EditableText:
        // The bridge falls back to rewriting the whole value where there is no EditableText.
        return accessible->textInterface() && accessible->editableTextInterface() &&
               !accessible->state().readOnly;
    case Needs::Value:
        return accessible->valueInterface();
    }
    return false;
}

// The actions the bridge counts (QAccessibleBridgeUtils::effectiveActionNames).
QStringList actionsOf(QAccessibleInterface *accessible)
{
    QStringList names;
    if (QAccessibleActionInterface *actions = accessible->actionInterface())
        names = actions->actionNames();
    if (accessible->valueInterface()) {
        for (const QString &name : {QAccessibleActionInterface::increaseAction(),
                                    QAccessibleActionInterface::decreaseAction()}) {
            if (!names.contains(name))
                names << name;
        }
    }
    return names;
}

bool isCoordinateType(const QVariant &type)
{
    return type.toUInt() <= 2; // screen, window, parent
}

// AT-SPI's boundary types: character, word start and end, sentence start and end, line start
// and end.
std::optional<QAccessible::TextBoundaryType> boundaryOf(uint type)
{
    constexpr QAccessible::TextBoundaryType types[] = {
        QAccessible::CharBoundary,     QAccessible::WordBoundary,     QAccessible::WordBoundary,
        QAccessible::SentenceBoundary, QAccessible::SentenceBoundary, QAccessible::LineBoundary,
        QAccessible::LineBoundary};
    if (type >= std::size(types))
        return std::nullopt;
    return types[type];
}

// GetStringAtOffset's granularities: character, word, sentence, line, paragraph.
std::optional<QAccessible::TextBoundaryType> granularityOf(uint granularity)
{
    constexpr QAccessible::TextBoundaryType types[] = {
        QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::LineBoundary, QAccessible::ParagraphBoundary};
    if (granularity >= std::size(types))
        return std::nullopt;
    return types[granularity];
}

// A selection the text has; the first always, as the bridge answers the caret for none.
bool isSelection(QAccessibleTextInterface *text, int index)
{
    return index == 0 || (index > 0 && index < text->selectionCount());
}

// The arguments the bridge may read for a method of Way::Check, or none where the call is
// refused.
std::optional<QList<QVariant>> checkedArguments(const QString &member, QList<QVariant> arguments,
                                                QAccessibleInterface *accessible)
{
    QAccessibleTextInterface *text = accessible->textInterface();
    const int length = text ? std::max(text->characterCount(), 0) : 0;
    const auto offset = [length](const QVariant &value) {
        return std::clamp(value.toInt(), 0, length);
    };
    // A range in order within the text, an end of -1 being the text's end.
    const auto range = [length, &arguments](int first) {
        const int start = std::clamp(arguments.at(first).toInt(), 0, length);
        const int given = arguments.at(first + 1).toInt();
        const int end = given == -1 ? length : std::clamp(given, 0, length);
        const auto [from, to] = std::minmax(start, end);
        arguments[first] = from;
        arguments[first + 1] = to;
    };

    if (member == "Contains"_L1 || member == "GetAccessibleAtPoint"_L1 ||
        member == "SetPosition"_L1 || member == "GetOffsetAtPoint"_L1)
        return isCoordinateType(arguments.at(2)) ? std::optional(arguments) : std::nullopt;
    if (member == "GetExtents"_L1 || member == "GetPosition"_L1)
        return isCoordinateType(arguments.at(0)) ? std::optional(arguments) : std::nullopt;
    if (member == "SetExtents"_L1)
        return isCoordinateType(arguments.at(4)) ? std::optional(arguments) : std::nullopt;
    if (member == "GetDescription"_L1 || member == "GetName"_L1 || member == "GetKeyBinding"_L1 ||
        member == "DoAction"_L1) {
        const int index = arguments.at(0).toInt();
        if (index < 0 || index >= actionsOf(accessible).size())
            return std::nullopt;
        return arguments;
    }
    if (member == "GetText"_L1 || member == "AddSelection"_L1 || member == "CopyText"_L1 ||
        member == "CutText"_L1 || member == "DeleteText"_L1) {
        range(0);
        return arguments;
    }
    if (member == "SetCaretOffset"_L1 || member == "GetAttributeValue"_L1 ||
        member == "GetAttributes"_L1 || member == "GetAttributeRun"_L1 ||
        member == "PasteText"_L1) {
        arguments[0] = offset(arguments.at(0));
        return arguments;
    }
    if (member == "GetCharacterExtents"_L1) {
        if (!isCoordinateType(arguments.at(1)))
            return std::nullopt;
        arguments[0] = offset(arguments.at(0));
        return arguments;
    }
    if (member == "GetSelection"_L1 || member == "RemoveSelection"_L1) {
        if (!isSelection(text, arguments.at(0).toInt()))
            return std::nullopt;
        return arguments;
    }
    if (member == "SetSelection"_L1) {
        if (!isSelection(text, arguments.at(0).toInt()))
            return std::nullopt;
        range(1);
        return arguments;
    }
    if (member == "GetRangeExtents"_L1) {
        if (!isCoordinateType(arguments.at(2)))
            return std::nullopt;
        const auto [start, end] =
            narrowedRange(arguments.at(0).toInt(), arguments.at(1).toInt(), length);
        arguments[0] = start;
        arguments[1] = end;
        return arguments;
    }
    if (member == "InsertText"_L1) {
        // The bridge cuts or pads the string to the length given.
        const QString inserted = arguments.at(1).toString();
        arguments[0] = offset(arguments.at(0));
        arguments[2] = std::clamp(arguments.at(2).toInt(), 0, int(inserted.size()));
        return arguments;
    }
    return std::nullopt;
}

QDBusArgument objectReference(const QDBusConnection &connection, const QString &path)
{
    QDBusArgument reference;
    reference.beginStructure();
    reference << connection.baseService() << QDBusObjectPath(path);
    reference.endStructure();
    return reference;
}

QString pathOf(QAccessibleInterface *accessible)
{
    if (!accessible || !accessible->isValid())
        return NullPath;
    if (accessible->role() == QAccessible::Application)
        return RootPath;
    return ObjectPrefix + QString::number(QAccessible::uniqueId(accessible));
}

// The signature of the arguments as they arrived, in the only types the table names; a message
// made in this process has no signature until it is sent.
QString signatureOf(const QList<QVariant> &arguments)
{
    QString signature;
    for (const QVariant &argument : arguments) {
        switch (argument.typeId()) {
        case QMetaType::Int:
            signature += u'i';
            break;
        case QMetaType::UInt:
            signature += u'u';
            break;
        case QMetaType::QString:
            signature += u's';
            break;
        case QMetaType::Bool:
            signature += u'b';
            break;
        default:
            signature += argument.metaType() == QMetaType::fromType<QDBusVariant>() ? u'v' : u'?';
        }
    }
    return signature;
}

bool isFiniteNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        return std::isfinite(value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// GetAll's answer for an interface the object has: what the bridge answers Get with.
QVariantMap propertiesOf(const QString &interface, QAccessibleInterface *accessible,
                         const QDBusConnection &connection, int applicationId)
{
    QVariantMap values;
    if (interface == Accessible) {
        values[u"Name"_s] = accessible->text(QAccessible::Name);
        values[u"Description"_s] = accessible->text(QAccessible::Description);
        values[u"ChildCount"_s] = accessible->childCount();
        values[u"Parent"_s] =
            QVariant::fromValue(objectReference(connection, pathOf(accessible->parent())));
    } else if (interface == Application) {
        values[u"ToolkitName"_s] = u"Qt"_s;
        values[u"Version"_s] = QString::fromLatin1(qVersion());
        values[u"Id"_s] = applicationId;
    } else if (interface == Action) {
        values[u"NActions"_s] = int(actionsOf(accessible).size());
    } else if (interface == Text) {
        values[u"CharacterCount"_s] = accessible->textInterface()->characterCount();
        values[u"CaretOffset"_s] = accessible->textInterface()->cursorPosition();
    } else if (interface == Value) {
        QAccessibleValueInterface *value = accessible->valueInterface();
        values[u"CurrentValue"_s] = value->currentValue().toDouble();
        values[u"MinimumValue"_s] = value->minimumValue().toDouble();
        values[u"MaximumValue"_s] = value->maximumValue().toDouble();
        values[u"MinimumIncrement"_s] = value->minimumStepSize().toDouble();
    }
    return values;
}

// The answer to a question about the text's characters, words, sentences or lines, found here
// for any offset; none for a boundary type AT-SPI does not define.
std::optional<QList<QVariant>> textAnswer(const QString &member, const QList<QVariant> &arguments,
                                          QAccessibleTextInterface *text)
{
    const int length = std::max(text->characterCount(), 0);
    const QString all = text->text(0, length);
    int offset = arguments.at(0).toInt();
    // Qt's own offsets: -1 the end of the text, -2 the caret.
    offset = offset == -2 ? text->cursorPosition() : offset == -1 ? int(all.size()) : offset;
    if (member == "GetCharacterAtOffset"_L1) {
        const QList<uint> character =
            offset >= 0 && offset < all.size() ? all.mid(offset, 2).toUcs4() : QList<uint>{0};
        return QList<QVariant>{int(character.value(0))};
    }
    const bool byGranularity = member == "GetStringAtOffset"_L1;
    const std::optional<QAccessible::TextBoundaryType> boundary =
        byGranularity ? granularityOf(arguments.at(1).toUInt())
                      : boundaryOf(arguments.at(1).toUInt());
    if (!boundary)
        return std::nullopt;
    const TextPiece piece = member == "GetTextBeforeOffset"_L1  ? TextPiece::Before
                            : member == "GetTextAfterOffset"_L1 ? TextPiece::After
                                                                : TextPiece::At;
    const TextSegment segment = textSegment(all, *boundary, piece, offset);
    return QList<QVariant>{all.mid(segment.start, segment.end - segment.start), segment.start,
                           segment.end};
}

} // namespace

BridgeGuard::BridgeGuard(QDBusVirtualObject *bridge, QObject *parent)
    : QDBusVirtualObject(parent), m_bridge(bridge)
{
}

QString BridgeGuard::introspect(const QString &path) const
{
    return m_bridge ? m_bridge->introspect(path) : QString();
}

bool BridgeGuard::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (!m_bridge || message.type() != QDBusMessage::MethodCallMessage)
        return false;
    // QtDBus itself answers introspection for the bridge's objects.
    if (message.member() == "Introspect"_L1 &&
        (message.interface().isEmpty() ||
         message.interface() == "org.freedesktop.DBus.Introspectable"_L1))
        return false;

    const auto refuse = [&](QDBusError::ErrorType error, const QString &why) {
        connection.send(message.createErrorReply(error, why));
        return true;
    };
    const auto answer = [&](const QList<QVariant> &values) {
        QDBusMessage reply = message.createReply();
        reply.setArguments(values);
        connection.send(reply);
        return true;
    };
    // The bridge answers most calls itself; where it turns one down, it sends nothing.
    const auto pass = [&](const QDBusMessage &call) {
        if (!m_bridge->handleMessage(call, connection))
            return refuse(QDBusError::Failed, u"Not answered"_s);
        return true;
    };

    QAccessibleInterface *accessible = accessibleAt(message.path());
    if (!accessible)
        return refuse(QDBusError::UnknownObject, u"No such object"_s);
    const QString path = message.path();
    const QList<QVariant> arguments = message.arguments();
    const QString signature = signatureOf(arguments);

    if (message.interface() == Properties) {
        if (message.member() == "GetAll"_L1) {
            if (signature != "s"_L1)
                return refuse(QDBusError::InvalidSignature, u"GetAll takes s"_s);
            const QString interface = arguments.at(0).toString();
            const std::optional<Needs> needs = needsOf(interface);
            if (!needs || !offers(accessible, path, *needs))
                return refuse(QDBusError::UnknownInterface, u"The object has no such interface"_s);
            return answer({QVariant::fromValue(
                propertiesOf(interface, accessible, connection, m_applicationId))});
        }
        const bool set = message.member() == "Set"_L1;
        if (!set && message.member() != "Get"_L1)
            return refuse(QDBusError::UnknownMethod, u"No such method"_s);
        if (signature != (set ? "ssv"_L1 : "ss"_L1))
            return refuse(QDBusError::InvalidSignature,
                          set ? u"Set takes ssv"_s : u"Get takes ss"_s);
        const Property *property =
            propertyFor(arguments.at(0).toString(), arguments.at(1).toString());
        if (!property || !offers(accessible, path, property->needs))
            return refuse(QDBusError::UnknownProperty, u"No such property"_s);
        if (!set)
            return pass(message);
        if (!property->writable)
            return refuse(QDBusError::PropertyReadOnly, u"The property is read-only"_s);
        const QVariant value = arguments.at(2).value<QDBusVariant>().variant();
        if (!isFiniteNumber(value))
            return refuse(QDBusError::InvalidArgs, u"The value must be a number"_s);
        if (property->interface == Application) {
            m_applicationId = value.toInt();
            // Qt 6.4's bridge takes the Id without answering.
            if (!m_bridge->handleMessage(message, connection))
                return refuse(QDBusError::Failed, u"Not answered"_s);
            return answer({});
        }
        QAccessibleValueInterface *range = accessible->valueInterface();
        const double low = range->minimumValue().toDouble();
        const double high = std::max(low, range->maximumValue().toDouble());
        QDBusMessage clamped = message;
        clamped.setArguments(
            {arguments.at(0), arguments.at(1),
             QVariant::fromValue(QDBusVariant(std::clamp(value.toDouble(), low, high)))});
        return pass(clamped);
    }

    const Method *method = methodFor(message.interface(), message.member());
    if (!method)
        return refuse(QDBusError::UnknownMethod, u"No such method"_s);
    if (signature != method->signature)
        return refuse(QDBusError::InvalidSignature,
                      u"%1 takes %2"_s.arg(message.member(), method->signature));
    if (!offers(accessible, path, method->needs))
        return refuse(QDBusError::UnknownInterface,
                      u"The object has no %1"_s.arg(method->interface));

    if (method->way == Way::Pass)
        return pass(message);
    if (method->way == Way::Check) {
        const std::optional<QList<QVariant>> checked =
            checkedArguments(message.member(), arguments, accessible);
        if (!checked)
            return refuse(QDBusError::InvalidArgs, u"Out of range"_s);
        // The message keeps its sender and serial, so the bridge's reply still finds its caller.
        QDBusMessage call = message;
        call.setArguments(*checked);
        return pass(call);
    }

    if (message.member() == "GetBoundedRanges"_L1)
        return refuse(QDBusError::NotSupported, u"Bounded ranges are not offered"_s);
    const std::optional<QList<QVariant>> values =
        textAnswer(message.member(), arguments, accessible->textInterface());
    if (!values)
        return refuse(QDBusError::InvalidArgs, u"No such boundary type"_s);
    return answer(*values);
}

std::pair<int, int> narrowedRange(int start, int end, int length)
{
    // -1 as the end means the end of the text to the bridge; no other end may become it.
    const int last = std::max(length, 0) + 1;
    return {std::clamp(start, -2, last), end == -1 ? -1 : std::clamp(end, -2, last)};
}

namespace {

void placeGuard(bool bridgeExpected)
{
    QDBusConnection connection(BridgeConnection);
    QObject *registered =
        connection.isConnected() ? connection.objectRegisteredAt(BridgePath) : nullptr;
    if (qobject_cast<BridgeGuard *>(registered))
        return;
    auto *bridge = qobject_cast<QDBusVirtualObject *>(registered);
    if (!bridge) {
        static bool told = false;
        if (bridgeExpected && !std::exchange(told, true))
            qCWarning(lcAccessibility).noquote()
                << "Qt" << qVersion() << "serves accessibility, but not at" << BridgePath
                << "on its connection" << BridgeConnection
                << "as Qt 6.4 did: messages from assistive tools reach Qt unchecked";
        return;
    }
    auto *guard = new BridgeGuard(bridge, bridge);
    connection.unregisterObject(BridgePath, QDBusConnection::UnregisterTree);
    if (!connection.registerVirtualObject(BridgePath, guard, QDBusConnection::SubPath)) {
        // Whatever took the place meanwhile, the bridge must keep serving.
        delete guard;
        connection.registerVirtualObject(BridgePath, bridge, QDBusConnection::SubPath);
    }
}

// The bridge reports itself active just before it registers its object, and may be made active
// again later; the guard goes in once the bridge has finished.
class BridgeObserver : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active && QCoreApplication::instance())
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { placeGuard(true); }, Qt::QueuedConnection);
    }
};

} // namespace

void guardAccessibilityBridge()
{
    static BridgeObserver observer;
    static const bool installed = (QAccessible::installActivationObserver(&observer), true);
    Q_UNUSED(installed);
    placeGuard(QAccessible::isActive());
}
