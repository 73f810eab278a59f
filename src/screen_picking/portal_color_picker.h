// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "screen_picking/screen_color_picker.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QTimer>
#include <QVariantMap>
#include <chrono>

// Asks the desktop portal to pick a color, where programs cannot read the screen (Wayland).
// Nothing is asked before the user starts a pick, so opening the dialog never waits for
// D-Bus; a portal that is missing, too old, or still starting answers the pick itself, and
// one that does not answer in time, leaves the bus, or loses its bus ends the pick with a
// message. Only the first Response to the pick still waiting counts, and only a color of
// three doubles.
class PortalColorPicker : public ScreenColorPicker
{
    Q_OBJECT
public:
    // The portal starts on the first pick, which took over a second on a loaded machine.
    static constexpr std::chrono::seconds ReplyTimeout{10};
    // The user picks in the desktop's own overlay, and may take a while.
    static constexpr std::chrono::seconds ResponseTimeout{60};

    explicit PortalColorPicker(QObject *parent = nullptr);
    // bus is where the portal is asked; the timeouts are shorter in tests.
    PortalColorPicker(const QDBusConnection &bus, std::chrono::milliseconds replyTimeout,
                      std::chrono::milliseconds responseTimeout, QObject *parent = nullptr);

    void start(QWidget *host) override;
    void abort() override;
    bool isPicking() const override { return m_picking; }

private Q_SLOTS:
    // Called by name: QtDBus connects bus signals to slots only that way.
    void handleResponse(uint response, const QVariantMap &results, const QDBusMessage &message);

private:
    void listenTo(const QString &requestPath);
    void finish();
    void fail(const QString &reason);

    QDBusConnection m_bus;
    std::chrono::milliseconds m_replyTimeout;
    QTimer m_responseTimer;
    // The portal leaving the bus, and the bus closing, end a pick at once.
    QDBusServiceWatcher m_portalWatch;
    QTimer m_busWatch;
    bool m_picking = false;
    QString m_requestPath;
    int m_requests = 0;
};
