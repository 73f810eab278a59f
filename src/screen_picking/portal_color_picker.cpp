// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "screen_picking/portal_color_picker.h"

#include "support/logging.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QWidget>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {
const QString PortalService = u"org.freedesktop.portal.Desktop"_s;
const QString PortalPath = u"/org/freedesktop/portal/desktop"_s;
const QString ScreenshotInterface = u"org.freedesktop.portal.Screenshot"_s;
const QString RequestInterface = u"org.freedesktop.portal.Request"_s;

// The portal's name for the window a request belongs to, so that it can place its own above
// it: "x11:" and the window's id in hexadecimal. Qt 6.4 offers no handle of a Wayland window
// (xdg-foreign), and there none is given.
QString parentWindow(QWidget *host)
{
    if (!host || QGuiApplication::platformName() != u"xcb"_s)
        return {};
    return u"x11:"_s + QString::number(host->window()->winId(), 16);
}
} // namespace

PortalColorPicker::PortalColorPicker(QObject *parent)
    : PortalColorPicker(QDBusConnection::sessionBus(), ReplyTimeout, ResponseTimeout, parent)
{
}

PortalColorPicker::PortalColorPicker(const QDBusConnection &bus,
                                     std::chrono::milliseconds replyTimeout,
                                     std::chrono::milliseconds responseTimeout, QObject *parent)
    : ScreenColorPicker(parent), m_bus(bus), m_replyTimeout(replyTimeout)
{
    m_responseTimer.setSingleShot(true);
    m_responseTimer.setInterval(responseTimeout);
    connect(&m_responseTimer, &QTimer::timeout, this, [this] {
        qCWarning(lcScreenPicking, "the portal gave no answer to PickColor within %lld s",
                  qint64(m_responseTimer.intervalAsDuration().count() / 1000));
        fail(tr("Screen color picking is not available: the desktop portal did not answer."));
    });
    if (m_bus.isConnected()) {
        m_portalWatch.setConnection(m_bus);
        m_portalWatch.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
        m_portalWatch.addWatchedService(PortalService);
    }
    connect(&m_portalWatch, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        if (!isPicking())
            return;
        qCWarning(lcScreenPicking, "the desktop portal left the session bus during a pick");
        fail(tr("Screen color picking is not available: the desktop portal did not answer."));
    });
    // QtDBus tells no one that a connection closed; isConnected() turns false once it has read
    // the end of the stream.
    m_busWatch.setInterval(250);
    connect(&m_busWatch, &QTimer::timeout, this, [this] {
        if (m_bus.isConnected())
            return;
        qCWarning(lcScreenPicking, "the session bus closed during a pick");
        fail(tr("Screen color picking is not available: there is no session bus."));
    });
}

void PortalColorPicker::start(QWidget *host)
{
    if (isPicking())
        return;
    if (!m_bus.isConnected()) {
        qCWarning(lcScreenPicking, "no session bus to reach the desktop portal on: %s",
                  qPrintable(m_bus.lastError().message()));
        Q_EMIT failed(tr("Screen color picking is not available: there is no session bus."));
        return;
    }
    m_picking = true;
    m_responseTimer.start();
    m_busWatch.start();
    const QString token = u"tovrin_color_%1"_s.arg(++m_requests);
    // Listen on the request's path before asking, so a quick answer is not missed.
    QString sender = m_bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    listenTo(u"/org/freedesktop/portal/desktop/request/%1/%2"_s.arg(sender, token));

    QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath,
                                                       ScreenshotInterface, u"PickColor"_s);
    call << parentWindow(host) << QVariantMap{{u"handle_token"_s, token}};
    auto *watcher =
        new QDBusPendingCallWatcher(m_bus.asyncCall(call, int(m_replyTimeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, token](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                // A pick aborted or answered meanwhile, or a later one, is none of this reply's.
                if (!isPicking() || !m_requestPath.endsWith(u'/' + token))
                    return;
                const QDBusPendingReply<QDBusObjectPath> reply = *w;
                if (reply.isError()) {
                    const QDBusError error = reply.error();
                    qCWarning(lcScreenPicking, "the portal's PickColor failed: %s: %s",
                              qPrintable(error.name()), qPrintable(error.message()));
                    fail(error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout
                             ? tr("Screen color picking is not available: the desktop portal "
                                  "did not answer.")
                             : tr("Screen color picking is not available."));
                } else if (reply.value().path() != m_requestPath) {
                    listenTo(reply.value().path()); // an older portal chose its own path
                }
            });
}

void PortalColorPicker::abort()
{
    // The portal's own window stays the user's to close; its answer is no longer heard.
    finish();
}

void PortalColorPicker::finish()
{
    m_picking = false;
    m_responseTimer.stop();
    m_busWatch.stop();
    listenTo(QString());
}

void PortalColorPicker::fail(const QString &reason)
{
    finish();
    Q_EMIT failed(reason);
}

void PortalColorPicker::listenTo(const QString &requestPath)
{
    if (!m_requestPath.isEmpty())
        m_bus.disconnect(PortalService, m_requestPath, RequestInterface, u"Response"_s, this,
                         SLOT(handleResponse(uint, QVariantMap, QDBusMessage)));
    m_requestPath = requestPath;
    if (!requestPath.isEmpty())
        m_bus.connect(PortalService, requestPath, RequestInterface, u"Response"_s, this,
                      SLOT(handleResponse(uint, QVariantMap, QDBusMessage)));
}

void PortalColorPicker::handleResponse(uint response, const QVariantMap &results,
                                       const QDBusMessage &message)
{
    // QtDBus delivers a Response it had queued before the pick ended, or moved to another
    // request, also after the disconnect.
    if (!isPicking() || message.path() != m_requestPath)
        return;
    finish();
    if (response == 1) {
        Q_EMIT failed(tr("Screen color picking was cancelled."));
        return;
    }
    double red = -1, green = -1, blue = -1;
    const QVariant color = results.value(u"color"_s);
    if (response == 0 && color.canConvert<QDBusArgument>()) {
        const auto argument = color.value<QDBusArgument>();
        // Read as three doubles, any other structure aborts the program in libdbus.
        if (argument.currentSignature() != "(ddd)"_L1) {
            qCWarning(lcScreenPicking, "the portal's color is of type %s, not (ddd)",
                      qPrintable(argument.currentSignature()));
            Q_EMIT failed(tr("Screen color picking failed."));
            return;
        }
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
