// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "screen_picking/x11_pixel_reader.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <bit>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

int channel(quint32 pixel, quint32 mask)
{
    const int shift = std::countr_zero(mask);
    const quint32 maximum = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / maximum);
}

// The root visual and the pixmap format of its depth.
std::optional<X11PixelFormat> rootFormat(xcb_connection_t *connection, const xcb_screen_t *screen)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    X11PixelFormat format;
    format.mostSignificantByteFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == screen->root_depth)
            format.bitsPerPixel = formats.data->bits_per_pixel;
    }
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id != screen->root_visual)
                continue;
            format.trueColor = visuals.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR;
            format.redMask = visuals.data->red_mask;
            format.greenMask = visuals.data->green_mask;
            format.blueMask = visuals.data->blue_mask;
            return format;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QColor> decodeX11Pixel(const unsigned char *data, int length,
                                     const X11PixelFormat &format)
{
    // Palette-based visuals hold indexes, not colors; masks must name real channels.
    if (!format.trueColor || !format.redMask || !format.greenMask || !format.blueMask)
        return std::nullopt;
    if (format.bitsPerPixel % 8 != 0 || format.bitsPerPixel < 8 || format.bitsPerPixel > 32)
        return std::nullopt;
    const int bytes = format.bitsPerPixel / 8;
    if (length < bytes)
        return std::nullopt;
    quint32 pixel = 0;
    for (int i = 0; i < bytes; ++i) {
        const int index = format.mostSignificantByteFirst ? i : bytes - 1 - i;
        pixel = (pixel << 8) | data[index];
    }
    return QColor(channel(pixel, format.redMask), channel(pixel, format.greenMask),
                  channel(pixel, format.blueMask));
}

QColor X11PixelReader::colorUnderPointer(QString *failure) const
{
    const auto fail = [failure](const QString &reason) {
        *failure = reason;
        return QColor();
    };
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return fail(tr("The screen cannot be read here."));
    // Qt rounds pointer positions to logical pixels, which above scale 1 can name a
    // neighbour: ask the X server for the pointer and read that one device pixel.
    xcb_connection_t *connection = x11->connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const ReplyPtr<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr),
        &std::free);
    if (!pointer)
        return fail(tr("The pointer cannot be found on the screen."));
    const ReplyPtr<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                                          pointer->root_x, pointer->root_y, 1, 1, ~0u),
                            nullptr),
        &std::free);
    if (!image)
        return fail(tr("The screen cannot be read here."));
    const std::optional<X11PixelFormat> format = rootFormat(connection, screen);
    const std::optional<QColor> color =
        format ? decodeX11Pixel(xcb_get_image_data(image.get()),
                                xcb_get_image_data_length(image.get()), *format)
               : std::nullopt;
    if (!color)
        return fail(tr("This screen's color format cannot be read."));
    return *color;
}
