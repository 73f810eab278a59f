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
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Where Qt 6.4 to 6.8 serve accessibility (QSpiAccessibleBridge::updateStatus): on a connection
// of their own, the bridge object at the device event controller's path, then its child, the
// adaptor, for every accessible object.
const QString BridgeConnection = u"a11y"_s;
const QString DevicePath = u"/org/a11y/atspi/registry/deviceeventcontroller"_s;
const QString BridgePath = u"/org/a11y/atspi/accessible"_s;
const QString ObjectPrefix = BridgePath + u'/';
const QString RootPath = ObjectPrefix + u"root"_s;

constexpr auto Accessible = "org.a11y.atspi.Accessible";
constexpr auto Application = "org.a11y.atspi.Application";
constexpr auto Component = "org.a11y.atspi.Component";
constexpr auto Action = "org.a11y.atspi.Action";
constexpr auto Text = "org.a11y.atspi.Text";
constexpr auto EditableText = "org.a11y.atspi.EditableText";
constexpr auto Value = "org.a11y.atspi.Value";
constexpr auto Properties = "org.freedesktop.DBus.Properties";

// What the object must offer, as the bridge lists its interfaces.
enum class Offers { Anything, Root, Action, Text, EditableText, Value };

enum class Rule {
    None,
    Coordinates, // a coordinate type: screen, window or parent
    Action,      // an action the object has
    Selection,   // a selection the text has
    Offset,      // clamped to the text
    Range,       // two offsets clamped to the text, in order; an end of -1 is the text's end
    Extents,     // two offsets narrowed to the text's rectangles (narrowedRange)
    Insert,      // an offset clamped to the text, a string, its length clamped to the string
    Property,    // an interface and a property of it that the object offers
    NewValue,    // the same, a writable one, and a finite number (a value's clamped to its range)
    ReadOnly,    // the row of a property, not of a method
    ReadWrite,   // the row of a property that Set takes
    Piece,       // answered here: a piece of the text
    All,         // answered here: the properties of an interface the object offers
    Unoffered,   // refused: the bridge lacks it and would not answer
};

struct Check
{
    Rule rule = Rule::None;
    int at = 0;
};

struct Row
{
    const char *interface;
    const char *member;
    const char *signature; // of a property, its value's
    Offers offers;
    Check first = {};
    Check second = {};
};

// Every method and property Qt's bridge serves, with the arguments it reads.
constexpr Row Table[] = {
    {Accessible, "Name", "s", Offers::Anything, {Rule::ReadOnly}},
    {Accessible, "Description", "s", Offers::Anything, {Rule::ReadOnly}},
    {Accessible, "Parent", "(so)", Offers::Anything, {Rule::ReadOnly}},
    {Accessible, "ChildCount", "i", Offers::Anything, {Rule::ReadOnly}},
    {Accessible, "GetChildAtIndex", "i", Offers::Anything},
    {Accessible, "GetChildren", "", Offers::Anything},
    {Accessible, "GetIndexInParent", "", Offers::Anything},
    {Accessible, "GetRelationSet", "", Offers::Anything},
    {Accessible, "GetRole", "", Offers::Anything},
    {Accessible, "GetRoleName", "", Offers::Anything},
    {Accessible, "GetLocalizedRoleName", "", Offers::Anything},
    {Accessible, "GetState", "", Offers::Anything},
    {Accessible, "GetAttributes", "", Offers::Anything},
    {Accessible, "GetApplication", "", Offers::Anything},
    {Accessible, "GetInterfaces", "", Offers::Anything},
    {Application, "ToolkitName", "s", Offers::Root, {Rule::ReadOnly}},
    {Application, "Version", "s", Offers::Root, {Rule::ReadOnly}},
    {Application, "Id", "i", Offers::Root, {Rule::ReadWrite}},
    {Application, "GetLocale", "u", Offers::Root},
    {Component, "Contains", "iiu", Offers::Anything, {Rule::Coordinates, 2}},
    {Component, "GetAccessibleAtPoint", "iiu", Offers::Anything, {Rule::Coordinates, 2}},
    {Component, "GetExtents", "u", Offers::Anything, {Rule::Coordinates, 0}},
    {Component, "GetPosition", "u", Offers::Anything, {Rule::Coordinates, 0}},
    {Component, "GetSize", "", Offers::Anything},
    {Component, "GetLayer", "", Offers::Anything},
    {Component, "GetMDIZOrder", "", Offers::Anything},
    {Component, "GrabFocus", "", Offers::Anything},
    {Component, "GetAlpha", "", Offers::Anything},
    {Component, "SetExtents", "iiiiu", Offers::Anything, {Rule::Coordinates, 4}},
    {Component, "SetPosition", "iiu", Offers::Anything, {Rule::Coordinates, 2}},
    {Component, "SetSize", "ii", Offers::Anything},
    {Action, "NActions", "i", Offers::Action, {Rule::ReadOnly}},
    {Action, "GetDescription", "i", Offers::Action, {Rule::Action, 0}},
    {Action, "GetName", "i", Offers::Action, {Rule::Action, 0}},
    {Action, "GetKeyBinding", "i", Offers::Action, {Rule::Action, 0}},
    {Action, "GetActions", "", Offers::Action},
    {Action, "DoAction", "i", Offers::Action, {Rule::Action, 0}},
    {Text, "CharacterCount", "i", Offers::Text, {Rule::ReadOnly}},
    {Text, "CaretOffset", "i", Offers::Text, {Rule::ReadOnly}},
    {Text, "GetText", "ii", Offers::Text, {Rule::Range, 0}},
    {Text, "SetCaretOffset", "i", Offers::Text, {Rule::Offset, 0}},
    {Text, "GetTextBeforeOffset", "iu", Offers::Text, {Rule::Piece}},
    {Text, "GetTextAtOffset", "iu", Offers::Text, {Rule::Piece}},
    {Text, "GetTextAfterOffset", "iu", Offers::Text, {Rule::Piece}},
    {Text, "GetStringAtOffset", "iu", Offers::Text, {Rule::Piece}},
    {Text, "GetCharacterAtOffset", "i", Offers::Text, {Rule::Piece}},
    {Text, "GetAttributeValue", "is", Offers::Text, {Rule::Offset, 0}},
    {Text, "GetAttributes", "i", Offers::Text, {Rule::Offset, 0}},
    {Text, "GetAttributeRun", "ib", Offers::Text, {Rule::Offset, 0}},
    {Text, "GetDefaultAttributes", "", Offers::Text},
    {Text, "GetDefaultAttributeSet", "", Offers::Text},
    {Text, "GetCharacterExtents", "iu", Offers::Text, {Rule::Offset, 0}, {Rule::Coordinates, 1}},
    {Text, "GetOffsetAtPoint", "iiu", Offers::Text, {Rule::Coordinates, 2}},
    {Text, "GetNSelections", "", Offers::Text},
    {Text, "GetSelection", "i", Offers::Text, {Rule::Selection, 0}},
    {Text, "AddSelection", "ii", Offers::Text, {Rule::Range, 0}},
    {Text, "RemoveSelection", "i", Offers::Text, {Rule::Selection, 0}},
    {Text, "SetSelection", "iii", Offers::Text, {Rule::Selection, 0}, {Rule::Range, 1}},
    {Text, "GetRangeExtents", "iiu", Offers::Text, {Rule::Extents, 0}, {Rule::Coordinates, 2}},
    {Text, "GetBoundedRanges", "iiiiuuu", Offers::Text, {Rule::Unoffered}},
    {EditableText, "SetTextContents", "s", Offers::EditableText},
    {EditableText, "InsertText", "isi", Offers::EditableText, {Rule::Insert, 0}},
    {EditableText, "CopyText", "ii", Offers::EditableText, {Rule::Range, 0}},
    {EditableText, "CutText", "ii", Offers::EditableText, {Rule::Range, 0}},
    {EditableText, "DeleteText", "ii", Offers::EditableText, {Rule::Range, 0}},
    {EditableText, "PasteText", "i", Offers::EditableText, {Rule::Offset, 0}},
    {Value, "CurrentValue", "d", Offers::Value, {Rule::ReadWrite}},
    {Value, "MinimumValue", "d", Offers::Value, {Rule::ReadOnly}},
    {Value, "MaximumValue", "d", Offers::Value, {Rule::ReadOnly}},
    {Value, "MinimumIncrement", "d", Offers::Value, {Rule::ReadOnly}},
    {Properties, "Get", "ss", Offers::Anything, {Rule::Property, 0}},
    {Properties, "Set", "ssv", Offers::Anything, {Rule::NewValue, 0}},
    {Properties, "GetAll", "s", Offers::Anything, {Rule::All, 0}},
};

// The row of a method, or with `property` of a property; with an empty name, any of the
// interface's rows.
const Row *rowFor(const QString &interface, const QString &name, bool property)
{
    const auto found = std::find_if(std::begin(Table), std::end(Table), [&](const Row &row) {
        const bool isProperty =
            row.first.rule == Rule::ReadOnly || row.first.rule == Rule::ReadWrite;
        return interface == QLatin1StringView(row.interface) &&
               (name.isNull() || (name == QLatin1StringView(row.member) && isProperty == property));
    });
    return found != std::end(Table) ? found : nullptr;
}

// The object the bridge serves at the path, as its interfaceFromPath finds it.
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

// As AtSpiAdaptor::accessibleInterfaces lists them, but editable text only where it can be
// edited: without EditableText the bridge would rewrite the whole value instead.
bool offers(QAccessibleInterface *accessible, const QString &path, Offers offers)
{
    switch (offers) {
    case Offers::Anything:
        return true;
    case Offers::Root:
        return path == RootPath;
    case Offers::Action:
        return accessible->actionInterface() || accessible->valueInterface();
    case Offers::Text:
        return accessible->textInterface();
    case Offers::EditableText:
        return accessible->textInterface() && accessible->editableTextInterface() &&
               !accessible->state().readOnly;
    case Offers::Value:
        return accessible->valueInterface();
    }
    return false;
}

// The actions the bridge counts, as Qt's private QAccessibleBridgeUtils::effectiveActionNames
// (the same from 6.4 to 6.8) finds them: a value's increase and decrease among them.
int actionCount(QAccessibleInterface *accessible)
{
    QAccessibleActionInterface *actions = accessible->actionInterface();
    const QStringList names = actions ? actions->actionNames() : QStringList();
    int count = int(names.size());
    if (accessible->valueInterface())
        count += !names.contains(QAccessibleActionInterface::increaseAction()) +
                 !names.contains(QAccessibleActionInterface::decreaseAction());
    return count;
}

// Applies one rule to the arguments: clamps them, or gives the error that refuses the call. The
// signature is checked, so every argument a rule reads is there.
QDBusError::ErrorType apply(Check check, QList<QVariant> &arguments,
                            QAccessibleInterface *accessible, const QString &path)
{
    if (check.rule == Rule::None || check.rule == Rule::Piece)
        return QDBusError::NoError;
    if (check.rule == Rule::Unoffered)
        return QDBusError::NotSupported;
    QAccessibleTextInterface *text = accessible->textInterface();
    const int length = text ? std::max(text->characterCount(), 0) : 0;
    QVariant &argument = arguments[check.at];
    const int index = argument.toInt();
    const auto within = [](bool ok) { return ok ? QDBusError::NoError : QDBusError::InvalidArgs; };
    switch (check.rule) {
    case Rule::Coordinates:
        return within(argument.toUInt() <= 2);
    case Rule::Action:
        return within(index >= 0 && index < actionCount(accessible));
    case Rule::Selection:
        // The first always: the bridge answers the caret where nothing is selected.
        return within(index == 0 || (index > 0 && index < text->selectionCount()));
    case Rule::Offset:
    case Rule::Insert:
        argument = std::clamp(index, 0, length);
        if (check.rule == Rule::Insert) // the bridge cuts or pads the string to the length
            arguments[check.at + 2] = std::clamp(arguments[check.at + 2].toInt(), 0,
                                                 int(arguments[check.at + 1].toString().size()));
        return QDBusError::NoError;
    case Rule::Range:
    case Rule::Extents: {
        const int end = arguments[check.at + 1].toInt();
        const auto [from, to] =
            check.rule == Rule::Extents
                ? narrowedRange(index, end, length)
                : std::minmax({std::clamp(index, 0, length),
                               end == -1 ? length : std::clamp(end, 0, length)});
        argument = from;
        arguments[check.at + 1] = to;
        return QDBusError::NoError;
    }
    case Rule::Property:
    case Rule::NewValue: {
        const Row *property = rowFor(argument.toString(), arguments[check.at + 1].toString(), true);
        if (!property || !offers(accessible, path, property->offers))
            return QDBusError::UnknownProperty;
        if (check.rule == Rule::Property)
            return QDBusError::NoError;
        if (property->first.rule != Rule::ReadWrite)
            return QDBusError::PropertyReadOnly;
        QVariant value = arguments[check.at + 2].value<QDBusVariant>().variant();
        const char *type = QDBusMetaType::typeToSignature(value.metaType());
        if (!type || !QByteArrayView("ynqiuxtd").contains(*type) ||
            !std::isfinite(value.toDouble()))
            return QDBusError::InvalidArgs;
        if (QAccessibleValueInterface *range = accessible->valueInterface();
            range && property->offers == Offers::Value) {
            const double low = range->minimumValue().toDouble();
            value =
                std::clamp(value.toDouble(), low, std::max(low, range->maximumValue().toDouble()));
            arguments[check.at + 2] = QVariant::fromValue(QDBusVariant(value));
        }
        return QDBusError::NoError;
    }
    case Rule::All: {
        const Row *any = rowFor(argument.toString(), QString(), false);
        return any && any->interface != Properties && offers(accessible, path, any->offers)
                   ? QDBusError::NoError
                   : QDBusError::UnknownInterface;
    }
    default:
        return QDBusError::NoError;
    }
}

// The signature of the arguments as they arrived; a message made in this process has none
// until it is sent.
QString signatureOf(const QList<QVariant> &arguments)
{
    QString signature;
    for (const QVariant &argument : arguments) {
        const char *type = QDBusMetaType::typeToSignature(argument.metaType());
        signature += QLatin1StringView(type ? type : "?");
    }
    return signature;
}

// GetAll's answer: what the bridge answers Get with for each property of the interface.
QVariantMap propertiesOf(const QString &interface, QAccessibleInterface *accessible,
                         const QDBusConnection &connection, int applicationId)
{
    if (interface == QLatin1StringView(Accessible)) {
        QAccessibleInterface *parent = accessible->parent();
        QString path = u"/org/a11y/atspi/null"_s;
        if (parent && parent->isValid())
            path = parent->role() == QAccessible::Application
                       ? RootPath
                       : ObjectPrefix + QString::number(QAccessible::uniqueId(parent));
        QDBusArgument reference;
        reference.beginStructure();
        reference << connection.baseService() << QDBusObjectPath(path);
        reference.endStructure();
        return {{u"Name"_s, accessible->text(QAccessible::Name)},
                {u"Description"_s, accessible->text(QAccessible::Description)},
                {u"ChildCount"_s, accessible->childCount()},
                {u"Parent"_s, QVariant::fromValue(reference)}};
    }
    if (interface == QLatin1StringView(Application))
        return {{u"ToolkitName"_s, u"Qt"_s},
                {u"Version"_s, QString::fromLatin1(qVersion())},
                {u"Id"_s, applicationId}};
    if (interface == QLatin1StringView(Action))
        return {{u"NActions"_s, actionCount(accessible)}};
    if (const QAccessibleTextInterface *text = accessible->textInterface();
        interface == QLatin1StringView(Text))
        return {{u"CharacterCount"_s, text->characterCount()},
                {u"CaretOffset"_s, text->cursorPosition()}};
    if (const QAccessibleValueInterface *value = accessible->valueInterface();
        interface == QLatin1StringView(Value))
        return {{u"CurrentValue"_s, value->currentValue().toDouble()},
                {u"MinimumValue"_s, value->minimumValue().toDouble()},
                {u"MaximumValue"_s, value->maximumValue().toDouble()},
                {u"MinimumIncrement"_s, value->minimumStepSize().toDouble()}};
    return {};
}

// The character, or the word, sentence or line at or beside the offset, found here for any
// offset; none for a boundary type AT-SPI does not define.
std::optional<QList<QVariant>> textPiece(QLatin1StringView member, const QList<QVariant> &arguments,
                                         QAccessibleTextInterface *text)
{
    const QString all = text->text(0, std::max(text->characterCount(), 0));
    int offset = arguments.at(0).toInt();
    // Qt's own offsets: -1 the end of the text, -2 the caret.
    offset = offset == -2 ? text->cursorPosition() : offset == -1 ? int(all.size()) : offset;
    if (member == "GetCharacterAtOffset"_L1) {
        const QList<uint> character =
            offset >= 0 && offset < all.size() ? all.mid(offset, 2).toUcs4() : QList<uint>{0};
        return QList<QVariant>{int(character.value(0))};
    }
    // AT-SPI's boundary types (a word's, sentence's or line's start and end alike), and
    // GetStringAtOffset's granularities.
    using enum QAccessible::TextBoundaryType;
    constexpr QAccessible::TextBoundaryType boundaries[] = {
        CharBoundary,     WordBoundary, WordBoundary, SentenceBoundary,
        SentenceBoundary, LineBoundary, LineBoundary};
    constexpr QAccessible::TextBoundaryType granularities[] = {
        CharBoundary, WordBoundary, SentenceBoundary, LineBoundary, ParagraphBoundary};
    const uint type = arguments.at(1).toUInt();
    const bool granular = member == "GetStringAtOffset"_L1;
    if (type >= (granular ? std::size(granularities) : std::size(boundaries)))
        return std::nullopt;
    const TextPiece piece = member == "GetTextBeforeOffset"_L1  ? TextPiece::Before
                            : member == "GetTextAfterOffset"_L1 ? TextPiece::After
                                                                : TextPiece::At;
    const TextSegment segment =
        textSegment(all, granular ? granularities[type] : boundaries[type], piece, offset);
    return QList<QVariant>{all.mid(segment.start, segment.end - segment.start), segment.start,
                           segment.end};
}

void tellOnce(bool &told, const QString &how)
{
    if (!std::exchange(told, true))
        qCWarning(lcAccessibility).noquote()
            << "Qt" << qVersion() << "serves accessibility, but not" << how;
}

} // namespace

BridgeGuard::BridgeGuard(QDBusVirtualObject *bridge, QObject *parent)
    : QDBusVirtualObject(parent), m_bridge(bridge)
{
}

QDBusVirtualObject *BridgeGuard::bridge() const
{
    if (m_bridge)
        return m_bridge;
    const QObject *spi = QDBusConnection(BridgeConnection).objectRegisteredAt(DevicePath);
    for (QObject *child : spi ? spi->children() : QObjectList()) {
        if (auto *adaptor = qobject_cast<QDBusVirtualObject *>(child);
            adaptor && !qobject_cast<BridgeGuard *>(child))
            m_bridge = adaptor;
    }
    static bool told = false;
    if (!m_bridge)
        tellOnce(told, u"with its adaptor a child of the object at %1 as Qt 6.4 to 6.8 did: "
                       u"assistive tools get no answers"_s.arg(DevicePath));
    return m_bridge;
}

QString BridgeGuard::introspect(const QString &path) const
{
    QDBusVirtualObject *adaptor = bridge();
    return adaptor ? adaptor->introspect(path) : QString();
}

bool BridgeGuard::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    // QtDBus itself answers introspection, through introspect().
    if (message.type() != QDBusMessage::MethodCallMessage ||
        (message.member() == "Introspect"_L1 &&
         (message.interface().isEmpty() ||
          message.interface() == "org.freedesktop.DBus.Introspectable"_L1)))
        return false;
    const auto refuse = [&](QDBusError::ErrorType error) {
        return connection.send(message.createErrorReply(error, message.member())), true;
    };
    const auto answer = [&](const QList<QVariant> &values) {
        return connection.send(message.createReply(values)), true;
    };
    QDBusVirtualObject *bridge = this->bridge();
    QAccessibleInterface *accessible = accessibleAt(message.path());
    if (!bridge || !accessible)
        return refuse(bridge ? QDBusError::UnknownObject : QDBusError::Failed);
    const Row *row = rowFor(message.interface(), message.member(), false);
    QList<QVariant> arguments = message.arguments();
    if (!row)
        return refuse(QDBusError::UnknownMethod);
    if (signatureOf(arguments) != QLatin1StringView(row->signature))
        return refuse(QDBusError::InvalidSignature);
    if (!offers(accessible, message.path(), row->offers))
        return refuse(QDBusError::UnknownInterface);
    for (const Check check : {row->first, row->second}) {
        if (const auto error = apply(check, arguments, accessible, message.path()))
            return refuse(error);
    }

    if (row->first.rule == Rule::All)
        return answer({QVariant::fromValue(
            propertiesOf(arguments.at(0).toString(), accessible, connection, m_applicationId))});
    if (row->first.rule == Rule::Piece) {
        const auto piece =
            textPiece(QLatin1StringView(row->member), arguments, accessible->textInterface());
        return piece ? answer(*piece) : refuse(QDBusError::InvalidArgs);
    }
    // The message keeps its sender and serial, so the bridge's reply still finds its caller.
    QDBusMessage checked = message;
    checked.setArguments(arguments);
    const bool answered = bridge->handleMessage(checked, connection);
    if (row->first.rule == Rule::NewValue &&
        arguments.at(0).toString() == QLatin1StringView(Application)) {
        // Qt 6.4's bridge takes the Id without a reply.
        m_applicationId = arguments.at(2).value<QDBusVariant>().variant().toInt();
        return answer({});
    }
    // Where the bridge turns a call down, it sends nothing.
    return answered || refuse(QDBusError::Failed);
}

std::pair<int, int> narrowedRange(int start, int end, int length)
{
    // -1 as the end means the end of the text to the bridge; no other end may become it.
    const int last = std::max(length, 0) + 1;
    return {std::clamp(start, -2, last), end == -1 ? -1 : std::clamp(end, -2, last)};
}

namespace {

// Before the bridge registers, the guard takes its place, and the bridge's registration fails;
// after, the guard takes the place from the bridge.
void placeGuard(bool bridgeExpected)
{
    QDBusConnection connection(BridgeConnection);
    static bool told = false;
    if (!connection.isConnected()) {
        if (bridgeExpected)
            tellOnce(told, u"on its connection %1 as Qt 6.4 to 6.8 did: messages from assistive "
                           u"tools reach Qt unchecked"_s.arg(BridgeConnection));
        return;
    }
    QObject *registered = connection.objectRegisteredAt(BridgePath);
    auto *bridge = qobject_cast<QDBusVirtualObject *>(registered);
    if (qobject_cast<BridgeGuard *>(registered) || (registered && !bridge))
        return;
    auto *guard = new BridgeGuard(bridge, QCoreApplication::instance());
    if (bridge)
        connection.unregisterObject(BridgePath, QDBusConnection::UnregisterTree);
    if (!connection.registerVirtualObject(BridgePath, guard, QDBusConnection::SubPath)) {
        delete guard;
        if (bridge)
            connection.registerVirtualObject(BridgePath, bridge, QDBusConnection::SubPath);
    }
}

// Qt's bridge says it is active on its new connection just before it registers there, in the
// same call (QSpiAccessibleBridge::enabledChanged).
class BridgeObserver : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            placeGuard(true);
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
