#include "picking/screen_color_source.h"

#include "picking/portal_color_source.h"

#include <QGuiApplication>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

QColor X11ScreenColorSource::colorAt(const QPointF &) const
{
    // Qt rounds pointer positions to logical pixels, which above scale 1 can name a
    // neighbour: ask the X server for the pointer and read that one device pixel.
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return {};
    xcb_connection_t *connection = x11->connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr),
        &std::free);
    if (!pointer)
        return {};
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                                          pointer->root_x, pointer->root_y, 1, 1, ~0u),
                            nullptr),
        &std::free);
    if (!image || xcb_get_image_data_length(image.get()) < 4)
        return {};
    quint32 pixel = 0;
    std::memcpy(&pixel, xcb_get_image_data(image.get()), sizeof pixel);

    // Decode with the root visual's masks.
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id != screen->root_visual)
                continue;
            const auto channel = [pixel](quint32 mask) {
                const int shift = std::countr_zero(mask);
                const quint32 maximum = mask >> shift;
                return static_cast<int>(((pixel & mask) >> shift) * 255 / maximum);
            };
            return QColor(channel(visuals.data->red_mask), channel(visuals.data->green_mask),
                          channel(visuals.data->blue_mask));
        }
    }
    return {};
}

ScreenColorSource *screenColorSourceFor(const QString &platformName, QObject *parent)
{
    if (platformName == u"xcb"_s)
        return new X11ScreenColorSource(parent);
    if (platformName.startsWith(u"wayland"_s) && PortalColorSource::available())
        return new PortalColorSource(parent);
    return nullptr;
}
