#pragma once

#include "picking/screen_color_source.h"

#include <QVariantMap>

// Asks the desktop portal to pick a color, where programs cannot read the screen (Wayland).
class PortalColorSource : public ScreenColorSource
{
    Q_OBJECT
public:
    using ScreenColorSource::ScreenColorSource;

    // Whether the session bus offers a screenshot portal that can pick colors.
    static bool available();

    bool followsPointer() const override { return false; }
    QColor colorAt(const QPointF &) const override { return {}; }
    void requestColor() override;

private Q_SLOTS:
    // Called by name: QtDBus connects bus signals to slots only that way.
    void handleResponse(uint response, const QVariantMap &results);

private:
    void listenTo(const QString &requestPath);

    QString m_requestPath;
    int m_requests = 0;
};
