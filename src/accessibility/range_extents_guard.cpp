// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "accessibility/range_extents_guard.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

#include <algorithm>

namespace {

// Where Qt 6.4's bridge serves every accessible object, on its own connection to the
// accessibility bus.
const QString BridgeConnection = QStringLiteral("a11y");
const QString BridgePath = QStringLiteral("/org/a11y/atspi/accessible");

void placeGuard()
{
    QDBusConnection connection(BridgeConnection);
    if (!connection.isConnected())
        return;
    auto *bridge = qobject_cast<QDBusVirtualObject *>(connection.objectRegisteredAt(BridgePath));
    if (!bridge || qobject_cast<RangeExtentsGuard *>(bridge))
        return;
    auto *guard = new RangeExtentsGuard(bridge, bridge);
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
            QMetaObject::invokeMethod(QCoreApplication::instance(), &placeGuard,
                                      Qt::QueuedConnection);
    }
};

} // namespace

RangeExtentsGuard::RangeExtentsGuard(QDBusVirtualObject *bridge, QObject *parent)
    : QDBusVirtualObject(parent), m_bridge(bridge)
{
}

QString RangeExtentsGuard::introspect(const QString &path) const
{
    return m_bridge ? m_bridge->introspect(path) : QString();
}

bool RangeExtentsGuard::handleMessage(const QDBusMessage &message,
                                      const QDBusConnection &connection)
{
    if (!m_bridge)
        return false;
    const QList<QVariant> arguments = message.arguments();
    if (message.type() == QDBusMessage::MethodCallMessage &&
        message.member() == QLatin1String("GetRangeExtents") &&
        message.interface() == QLatin1String("org.a11y.atspi.Text") && arguments.size() == 3) {
        // The bridge names an object by its accessible id, the path's last part.
        const QAccessible::Id id = message.path().section(QLatin1Char('/'), -1).toUInt();
        QAccessibleInterface *accessible = id ? QAccessible::accessibleInterface(id) : nullptr;
        QAccessibleTextInterface *text =
            accessible && accessible->isValid() ? accessible->textInterface() : nullptr;
        if (text) {
            const auto [start, end] = narrowedRange(
                arguments.at(0).toInt(), arguments.at(1).toInt(), text->characterCount());
            // The message keeps its sender and serial, so the bridge's reply still finds its
            // caller.
            QDBusMessage narrowed = message;
            narrowed.setArguments({start, end, arguments.at(2)});
            return m_bridge->handleMessage(narrowed, connection);
        }
    }
    return m_bridge->handleMessage(message, connection);
}

std::pair<int, int> narrowedRange(int start, int end, int length)
{
    // -1 as the end means the end of the text to the bridge; no other end may become it.
    const int last = std::max(length, 0) + 1;
    return {std::clamp(start, -2, last), end == -1 ? -1 : std::clamp(end, -2, last)};
}

void guardRangeExtents()
{
    static BridgeObserver observer;
    static const bool installed = (QAccessible::installActivationObserver(&observer), true);
    Q_UNUSED(installed);
    placeGuard();
}
