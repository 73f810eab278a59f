// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "screen_picking/screen_color_picker.h"

#include <QVariantMap>

// Asks the desktop portal to pick a color, where programs cannot read the screen (Wayland).
// Nothing is asked before the user starts a pick, so opening the dialog never waits for
// D-Bus; a portal that is missing, too old, or still starting answers the pick itself.
class PortalColorPicker : public ScreenColorPicker
{
    Q_OBJECT
public:
    using ScreenColorPicker::ScreenColorPicker;

    void start(QWidget *host) override;
    void abort() override;
    bool isPicking() const override { return !m_requestPath.isEmpty(); }

private Q_SLOTS:
    // Called by name: QtDBus connects bus signals to slots only that way.
    void handleResponse(uint response, const QVariantMap &results);

private:
    void listenTo(const QString &requestPath);

    QString m_requestPath;
    int m_requests = 0;
};
