// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "screen_picking/portal_color_picker.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {
const QString PortalService = u"org.freedesktop.portal.Desktop"_s;
const QString PortalPath = u"/org/freedesktop/portal/desktop"_s;
const QString ScreenshotInterface = u"org.freedesktop.portal.Screenshot"_s;
const QString RequestInterface = u"org.freedesktop.portal.Request"_s;
} // namespace

void PortalColorPicker::start(QWidget *)
{
    if (isPicking())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString token = u"tovrin_color_%1"_s.arg(++m_requests);
    // Listen on the request's path before asking, so a quick answer is not missed.
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    listenTo(u"/org/freedesktop/portal/desktop/request/%1/%2"_s.arg(sender, token));

    QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath,
                                                       ScreenshotInterface, u"PickColor"_s);
    call << QString() << QVariantMap{{u"handle_token"_s, token}};
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            if (!isPicking())
                return; // aborted meanwhile
            listenTo(QString());
            Q_EMIT failed(tr("Screen color picking is not available."));
        } else if (isPicking() && reply.value().path() != m_requestPath) {
            listenTo(reply.value().path()); // an older portal chose its own path
        }
    });
}

void PortalColorPicker::abort()
{
    // The portal's own window stays the user's to close; its answer is no longer heard.
    listenTo(QString());
}

void PortalColorPicker::listenTo(const QString &requestPath)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!m_requestPath.isEmpty())
        bus.disconnect(PortalService, m_requestPath, RequestInterface, u"Response"_s, this,
                       SLOT(handleResponse(uint, QVariantMap)));
    m_requestPath = requestPath;
    if (!requestPath.isEmpty())
        bus.connect(PortalService, requestPath, RequestInterface, u"Response"_s, this,
                    SLOT(handleResponse(uint, QVariantMap)));
}

void PortalColorPicker::handleResponse(uint response, const QVariantMap &results)
{
    listenTo(QString());
    if (response == 1) {
        Q_EMIT failed(tr("Screen color picking was cancelled."));
        return;
    }
    double red = -1, green = -1, blue = -1;
    const QVariant color = results.value(u"color"_s);
    if (response == 0 && color.canConvert<QDBusArgument>()) {
        const auto argument = color.value<QDBusArgument>();
        argument.beginStructure();
        argument >> red >> green >> blue;
        argument.endStructure();
    }
    const auto valid = [](double channel) { return channel >= 0.0 && channel <= 1.0; };
    if (!valid(red) || !valid(green) || !valid(blue)) {
        Q_EMIT failed(tr("Screen color picking failed."));
        return;
    }
    Q_EMIT picked(QColor(qRound(red * 255), qRound(green * 255), qRound(blue * 255)));
}
