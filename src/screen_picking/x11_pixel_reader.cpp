// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "screen_picking/x11_pixel_reader.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRect>
#include <QWindow>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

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
        if (formats.data->depth == screen->root_depth) {
            format.bitsPerPixel = formats.data->bits_per_pixel;
            format.scanlinePad = formats.data->scanline_pad;
        }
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

namespace {

xcb_connection_t *x11Connection()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

const xcb_screen_t *screenOfRoot(xcb_connection_t *connection, xcb_window_t root)
{
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem;
         xcb_screen_next(&screens)) {
        if (screens.data->root == root)
            return screens.data;
    }
    return nullptr;
}

} // namespace

X11PixelReader::X11PixelReader()
{
    // Qt takes its pointer events from the X input extension where the server has it.
    if (xcb_connection_t *connection = x11Connection()) {
        const xcb_query_extension_reply_t *input =
            xcb_get_extension_data(connection, &xcb_input_id);
        if (input && input->present)
            m_inputExtension = input->major_opcode;
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11PixelReader::~X11PixelReader()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11PixelReader::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const uint8_t type = event->response_type & ~0x80;
    if (type == XCB_BUTTON_PRESS) {
        const auto *press = static_cast<const xcb_button_press_event_t *>(message);
        m_lastPress = RootPoint{press->root, press->root_x, press->root_y};
    } else if (type == XCB_GE_GENERIC && m_inputExtension &&
               static_cast<const xcb_ge_generic_event_t *>(message)->extension ==
                   *m_inputExtension) {
        const auto *press = static_cast<const xcb_input_button_press_event_t *>(message);
        if (press->event_type == XCB_INPUT_BUTTON_PRESS) {
            // Whole device pixels: the position is 16.16 fixed point.
            m_lastPress = RootPoint{press->root, press->root_x >> 16, press->root_y >> 16};
        }
    }
    return false; // Qt handles every event as usual
}

bool X11PixelReader::canGrab(QWindow *window) const
{
    // Qt reports a grab that another program keeps as taken, so try it here first and let
    // go at once; Qt then grabs for real.
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window)
        return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const ReplyPtr<xcb_grab_pointer_reply_t> pointer(
        xcb_grab_pointer_reply(connection,
                               xcb_grab_pointer(connection, false, id, 0, XCB_GRAB_MODE_ASYNC,
                                                XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                                                XCB_CURRENT_TIME),
                               nullptr),
        &std::free);
    const ReplyPtr<xcb_grab_keyboard_reply_t> keyboard(
        xcb_grab_keyboard_reply(connection,
                                xcb_grab_keyboard(connection, false, id, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr),
        &std::free);
    const bool pointerFree = pointer && pointer->status == XCB_GRAB_STATUS_SUCCESS;
    const bool keyboardFree = keyboard && keyboard->status == XCB_GRAB_STATUS_SUCCESS;
    if (pointerFree)
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    if (keyboardFree)
        xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    xcb_flush(connection);
    return pointerFree && keyboardFree;
}

QColor X11PixelReader::colorAtLastPress(QString *failure) const
{
    if (!m_lastPress)
        return colorUnderPointer(failure);
    return colorAt(*m_lastPress, failure);
}

std::optional<X11PixelReader::RootPoint> X11PixelReader::pointerPosition(QString *failure) const
{
    xcb_connection_t *connection = x11Connection();
    if (!connection) {
        *failure = tr("The screen cannot be read here.");
        return std::nullopt;
    }
    // Qt rounds pointer positions to logical pixels, which above scale 1 can name a
    // neighbour: ask the X server, in device pixels.
    const xcb_screen_t *first = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const ReplyPtr<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, first->root), nullptr),
        &std::free);
    if (!pointer) {
        *failure = tr("The pointer cannot be found on the screen.");
        return std::nullopt;
    }
    // With several X screens the reply names the pointer's own.
    return RootPoint{pointer->root, pointer->root_x, pointer->root_y};
}

QColor X11PixelReader::colorUnderPointer(QString *failure) const
{
    const std::optional<RootPoint> pointer = pointerPosition(failure);
    return pointer ? colorAt(*pointer, failure) : QColor();
}

QImage X11PixelReader::pixelsAroundPointer(int radius, PointerPlace *place, QString *failure) const
{
    const std::optional<RootPoint> pointer = pointerPosition(failure);
    xcb_connection_t *connection = x11Connection();
    const xcb_screen_t *screen = pointer ? screenOfRoot(connection, pointer->root) : nullptr;
    if (screen) {
        place->device = QPoint(pointer->x, pointer->y);
        place->screenSize = QSize(screen->width_in_pixels, screen->height_in_pixels);
        place->screen = -1;
        place->screenCount = 0;
        for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem;
             xcb_screen_next(&screens)) {
            if (screens.data->root == pointer->root)
                place->screen = place->screenCount;
            ++place->screenCount;
        }
    }
    const std::optional<X11PixelFormat> format =
        screen ? rootFormat(connection, screen) : std::nullopt;
    if (!format) {
        if (failure->isEmpty())
            *failure = tr("The screen cannot be read here.");
        return {};
    }
    const int side = 2 * radius + 1;
    const QRect wanted(pointer->x - radius, pointer->y - radius, side, side);
    const QRect visible = wanted & QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    QImage pixels(side, side, QImage::Format_ARGB32);
    pixels.fill(Qt::transparent);
    const ReplyPtr<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                                          qint16(visible.x()), qint16(visible.y()),
                                          quint16(visible.width()), quint16(visible.height()), ~0u),
                            nullptr),
        &std::free);
    if (!image) {
        *failure = tr("The screen cannot be read here.");
        return {};
    }
    const unsigned char *data = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    const int bytes = format->bitsPerPixel / 8;
    const int pad = std::max(8, format->scanlinePad);
    const int stride = (visible.width() * format->bitsPerPixel + pad - 1) / pad * (pad / 8);
    for (int row = 0; row < visible.height(); ++row) {
        for (int column = 0; column < visible.width(); ++column) {
            const int offset = row * stride + column * bytes;
            const std::optional<QColor> color =
                offset < length ? decodeX11Pixel(data + offset, length - offset, *format)
                                : std::nullopt;
            if (!color) {
                *failure = tr("This screen's color format cannot be read.");
                return {};
            }
            pixels.setPixelColor(visible.x() - wanted.x() + column, visible.y() - wanted.y() + row,
                                 *color);
        }
    }
    return pixels;
}

bool X11PixelReader::movePointer(int dx, int dy)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    xcb_warp_pointer(connection, XCB_NONE, XCB_NONE, 0, 0, 0, 0, qint16(dx), qint16(dy));
    xcb_flush(connection);
    return true;
}

QColor X11PixelReader::colorAt(const RootPoint &point, QString *failure) const
{
    const auto fail = [failure](const QString &reason) {
        *failure = reason;
        return QColor();
    };
    xcb_connection_t *connection = x11Connection();
    const xcb_screen_t *screen = connection ? screenOfRoot(connection, point.root) : nullptr;
    if (!screen)
        return fail(tr("The screen cannot be read here."));
    const ReplyPtr<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                                          qint16(point.x), qint16(point.y), 1, 1, ~0u),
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
