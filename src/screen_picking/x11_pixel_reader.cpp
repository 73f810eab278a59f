// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "screen_picking/x11_pixel_reader.h"

#include "color/channel_depth.h"
#include "support/logging.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/render.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The reply to a request, or null with the X error that refused it logged.
template <typename Reply, typename Cookie>
ReplyPtr<Reply> replyTo(const char *request, xcb_connection_t *connection, Cookie cookie,
                        Reply *(*get)(xcb_connection_t *, Cookie, xcb_generic_error_t **))
{
    xcb_generic_error_t *error = nullptr;
    ReplyPtr<Reply> reply(get(connection, cookie, &error), &std::free);
    if (error) {
        qCWarning(lcScreenPicking, "%s failed: X error %d (request %d.%d, resource 0x%x)", request,
                  int(error->error_code), int(error->major_code), int(error->minor_code),
                  error->resource_id);
        std::free(error);
    } else if (!reply) {
        qCWarning(lcScreenPicking, "%s failed: the connection to the X server is broken", request);
    }
    return reply;
}

int channel(quint32 pixel, quint32 mask)
{
    const int shift = std::countr_zero(mask);
    return channelTo8Bits((pixel & mask) >> shift, mask >> shift);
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

QImage decodeX11Image(const unsigned char *data, int length, QSize size,
                      const X11PixelFormat &format)
{
    // Format and length first: an image the data cannot fill could ask for gigabytes.
    if (size.isEmpty() || !decodeX11Pixel(data, length, format))
        return {};
    const int bytes = format.bitsPerPixel / 8;
    const int pad = std::max(8, format.scanlinePad);
    const qint64 stride = (qint64(size.width()) * format.bitsPerPixel + pad - 1) / pad * (pad / 8);
    if ((size.height() - 1) * stride + qint64(size.width()) * bytes > length)
        return {};
    QImage pixels(size, QImage::Format_ARGB32);
    for (int row = 0; row < size.height(); ++row) {
        for (int column = 0; column < size.width(); ++column) {
            const int offset = int(row * stride + column * bytes);
            const std::optional<QColor> color =
                offset < length ? decodeX11Pixel(data + offset, length - offset, format)
                                : std::nullopt;
            if (!color)
                return {};
            pixels.setPixelColor(column, row, *color);
        }
    }
    return pixels;
}

namespace {

xcb_connection_t *x11Connection()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// One X screen, found by its root window: its number and how many the display has.
struct ScreenOfRoot
{
    const xcb_screen_t *screen = nullptr;
    int number = -1;
    int count = 0;
};

ScreenOfRoot screenOfRoot(xcb_connection_t *connection, xcb_window_t root)
{
    ScreenOfRoot found;
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem;
         xcb_screen_next(&screens), ++found.count) {
        if (screens.data->root == root) {
            found.screen = screens.data;
            found.number = found.count;
        }
    }
    return found;
}

// The picture format of 32-bit pixels with alpha, which cursors in color are made of;
// 0 where the server has none (RENDER before 0.5 has no such cursors).
xcb_render_pictformat_t cursorFormat(xcb_connection_t *connection)
{
    const xcb_query_extension_reply_t *render = xcb_get_extension_data(connection, &xcb_render_id);
    if (!render || !render->present)
        return 0;
    const auto version =
        replyTo("RenderQueryVersion", connection, xcb_render_query_version(connection, 0, 11),
                xcb_render_query_version_reply);
    if (!version || (version->major_version == 0 && version->minor_version < 5))
        return 0;
    const auto formats =
        replyTo("RenderQueryPictFormats", connection, xcb_render_query_pict_formats(connection),
                xcb_render_query_pict_formats_reply);
    if (!formats)
        return 0;
    for (auto info = xcb_render_query_pict_formats_formats_iterator(formats.get()); info.rem;
         xcb_render_pictforminfo_next(&info)) {
        const xcb_render_directformat_t &direct = info.data->direct;
        if (info.data->type == XCB_RENDER_PICT_TYPE_DIRECT && info.data->depth == 32 &&
            direct.alpha_mask == 0xff && direct.alpha_shift == 24 && direct.red_mask == 0xff &&
            direct.red_shift == 16 && direct.green_mask == 0xff && direct.green_shift == 8 &&
            direct.blue_mask == 0xff && direct.blue_shift == 0)
            return info.data->id;
    }
    return 0;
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
}

X11PixelReader::~X11PixelReader()
{
    if (xcb_connection_t *connection = m_cursor ? x11Connection() : nullptr) {
        xcb_free_cursor(connection, m_cursor);
        xcb_flush(connection);
    }
}

bool X11PixelReader::handle(const xcb_generic_event_t *event)
{
    const quint8 type = x11EventType(event);
    if (type == XCB_BUTTON_PRESS) {
        const auto *press = reinterpret_cast<const xcb_button_press_event_t *>(event);
        m_lastPress = RootPoint{press->root, press->root_x, press->root_y};
    } else if (type == XCB_GE_GENERIC && m_inputExtension &&
               reinterpret_cast<const xcb_ge_generic_event_t *>(event)->extension ==
                   *m_inputExtension) {
        const auto *press = reinterpret_cast<const xcb_input_button_press_event_t *>(event);
        if (press->event_type == XCB_INPUT_BUTTON_PRESS) {
            // Whole device pixels: the position is 16.16 fixed point.
            m_lastPress = RootPoint{press->root, press->root_x >> 16, press->root_y >> 16};
        }
    } else if (m_watched) {
        // The server ends every grab of a window that stops being viewable, and says so only
        // through these.
        if (type == XCB_UNMAP_NOTIFY &&
            reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window == m_watched)
            grabLost("its window was unmapped");
        else if (type == XCB_DESTROY_NOTIFY &&
                 reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window == m_watched)
            grabLost("its window was destroyed");
    }
    return false; // Qt handles every event as usual
}

void X11PixelReader::watchGrab(QWindow *window, std::function<void()> lost)
{
    m_watched = window && lost ? static_cast<quint32>(window->winId()) : 0;
    m_lost = m_watched ? std::move(lost) : nullptr;
}

void X11PixelReader::grabLost(const char *why)
{
    qCInfo(lcScreenPicking, "Picking lost the pointer and keyboard: %s", why);
    m_watched = 0;
    // Not from inside Qt's handling of the event: the caller releases what Qt holds.
    QTimer::singleShot(0, qApp, std::exchange(m_lost, nullptr));
}

HeldInput X11PixelReader::heldElsewhere(QWindow *window) const
{
    // Qt reports a grab that another program keeps as taken, so try it here first and let
    // go at once; Qt then grabs for real.
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window)
        return HeldInput::Both;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto pointerCookie =
        xcb_grab_pointer(connection, false, id, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                         XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
    const auto keyboardCookie = xcb_grab_keyboard(connection, false, id, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    const auto pointer = replyTo("GrabPointer", connection, pointerCookie, xcb_grab_pointer_reply);
    const auto keyboard =
        replyTo("GrabKeyboard", connection, keyboardCookie, xcb_grab_keyboard_reply);
    const bool pointerFree = pointer && pointer->status == XCB_GRAB_STATUS_SUCCESS;
    const bool keyboardFree = keyboard && keyboard->status == XCB_GRAB_STATUS_SUCCESS;
    if (pointerFree)
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    if (keyboardFree)
        xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    xcb_flush(connection);
    if (pointer && !pointerFree)
        qCInfo(lcScreenPicking, "The pointer cannot be grabbed: status %d", int(pointer->status));
    if (keyboard && !keyboardFree)
        qCInfo(lcScreenPicking, "The keyboard cannot be grabbed: status %d", int(keyboard->status));
    if (pointerFree)
        return keyboardFree ? HeldInput::Nothing : HeldInput::Keyboard;
    return keyboardFree ? HeldInput::Pointer : HeldInput::Both;
}

QColor X11PixelReader::colorAtLastPress(QString *failure) const
{
    if (!m_lastPress)
        return colorUnderPointer(failure);
    const QImage pixel =
        readArea(m_lastPress->root, QRect(m_lastPress->x, m_lastPress->y, 1, 1), failure);
    return pixel.isNull() ? QColor() : pixel.pixelColor(0, 0);
}

std::optional<X11PixelReader::Pointer> X11PixelReader::pointer(QString *failure) const
{
    xcb_connection_t *connection = x11Connection();
    if (!connection) {
        *failure = tr("The screen cannot be read here.");
        return std::nullopt;
    }
    // Qt rounds pointer positions to logical pixels, which above scale 1 can name a
    // neighbour: ask the X server, in device pixels. RandR may have resized any screen since
    // the connection's setup: ask each its size in the same round trip.
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const auto pointerCookie =
        xcb_query_pointer(connection, xcb_setup_roots_iterator(setup).data->root);
    std::vector<std::pair<xcb_window_t, xcb_get_geometry_cookie_t>> sizes;
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens))
        sizes.emplace_back(screens.data->root, xcb_get_geometry(connection, screens.data->root));
    const auto position =
        replyTo("QueryPointer", connection, pointerCookie, xcb_query_pointer_reply);
    QSize rootSize;
    for (const auto &[root, cookie] : sizes) {
        const auto geometry = replyTo("GetGeometry", connection, cookie, xcb_get_geometry_reply);
        if (geometry && position && root == position->root)
            rootSize = QSize(geometry->width, geometry->height);
    }
    if (!position) {
        *failure = tr("The pointer cannot be found on the screen.");
        return std::nullopt;
    }
    if (rootSize.isEmpty()) {
        *failure = tr("The screen cannot be read here.");
        return std::nullopt;
    }
    // With several X screens the reply names the pointer's own.
    return Pointer{{position->root, position->root_x, position->root_y}, rootSize};
}

QColor X11PixelReader::colorUnderPointer(QString *failure) const
{
    const std::optional<Pointer> now = pointer(failure);
    if (!now)
        return {};
    const QImage pixel =
        readArea(now->point.root, QRect(now->point.x, now->point.y, 1, 1), failure);
    return pixel.isNull() ? QColor() : pixel.pixelColor(0, 0);
}

QImage X11PixelReader::pixelsAroundPointer(int radius, PointerPlace *place, QString *failure) const
{
    const std::optional<Pointer> now = pointer(failure);
    if (!now)
        return {};
    const ScreenOfRoot screen = screenOfRoot(x11Connection(), now->point.root);
    place->device = QPoint(now->point.x, now->point.y);
    place->screenSize = now->rootSize;
    place->screen = screen.number;
    place->screenCount = screen.count;
    const int side = 2 * radius + 1;
    const QRect wanted(now->point.x - radius, now->point.y - radius, side, side);
    const QRect visible = wanted & QRect(QPoint(0, 0), now->rootSize);
    const QImage read = readArea(now->point.root, visible, failure);
    if (read.isNull())
        return {};
    QImage pixels(side, side, QImage::Format_ARGB32);
    pixels.fill(Qt::transparent);
    for (int row = 0; row < read.height(); ++row)
        std::copy_n(reinterpret_cast<const QRgb *>(read.constScanLine(row)), read.width(),
                    reinterpret_cast<QRgb *>(pixels.scanLine(visible.y() - wanted.y() + row)) +
                        (visible.x() - wanted.x()));
    return pixels;
}

QImage X11PixelReader::readArea(quint32 root, const QRect &area, QString *failure) const
{
    xcb_connection_t *connection = x11Connection();
    const xcb_screen_t *screen = connection ? screenOfRoot(connection, root).screen : nullptr;
    if (!screen || area.isEmpty()) {
        *failure = tr("The screen cannot be read here.");
        return {};
    }
    const std::optional<X11PixelFormat> format = rootFormat(connection, screen);
    if (!format) {
        *failure = tr("This screen's color format cannot be read.");
        return {};
    }
    const auto image =
        replyTo("GetImage", connection,
                xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, qint16(area.x()),
                              qint16(area.y()), quint16(area.width()), quint16(area.height()), ~0u),
                xcb_get_image_reply);
    if (!image) {
        *failure = tr("The screen cannot be read here.");
        return {};
    }
    const QImage pixels =
        decodeX11Image(xcb_get_image_data(image.get()), xcb_get_image_data_length(image.get()),
                       area.size(), *format);
    if (pixels.isNull())
        *failure = tr("This screen's color format cannot be read.");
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

bool X11PixelReader::setPointerImage(QWindow *window, const QImage &image, QPoint hotSpot)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    if (image.isNull()) {
        if (m_cursor) {
            // The parent's pointer until Qt sets the window's own again.
            const quint32 none = XCB_NONE;
            if (window)
                xcb_change_window_attributes(connection, static_cast<xcb_window_t>(window->winId()),
                                             XCB_CW_CURSOR, &none);
            xcb_free_cursor(connection, std::exchange(m_cursor, 0));
            xcb_flush(connection);
        }
        return true;
    }
    if (!m_cursorFormat) {
        m_cursorFormat = cursorFormat(connection);
        if (!*m_cursorFormat)
            qCWarning(lcScreenPicking, "No loupe: the X server has no cursors in color (RENDER)");
    }
    if (!window || !*m_cursorFormat || !QRect(QPoint(0, 0), image.size()).contains(hotSpot))
        return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const bool serverMsbFirst =
        xcb_get_setup(connection)->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    if (serverMsbFirst != (QSysInfo::ByteOrder == QSysInfo::BigEndian)) {
        for (int row = 0; row < argb.height(); ++row) {
            auto *line = reinterpret_cast<quint32 *>(argb.scanLine(row));
            std::transform(line, line + argb.width(), line, [](quint32 p) { return qbswap(p); });
        }
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, 32, pixmap, root, quint16(argb.width()), quint16(argb.height()));
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    // In bands that each fit one request.
    const int rowBytes = int(argb.bytesPerLine());
    const int maximumBytes =
        int(std::min<quint32>(xcb_get_maximum_request_length(connection), 1u << 20)) * 4 - 64;
    const int bandRows = std::max(1, maximumBytes / rowBytes);
    for (int top = 0; top < argb.height(); top += bandRows) {
        const int rows = std::min(bandRows, argb.height() - top);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, quint16(argb.width()),
                      quint16(rows), 0, qint16(top), 0, 32, quint32(rows * rowBytes),
                      argb.constScanLine(top));
    }
    const xcb_render_picture_t picture = xcb_generate_id(connection);
    xcb_render_create_picture(connection, picture, pixmap, *m_cursorFormat, 0, nullptr);
    const xcb_cursor_t cursor = xcb_generate_id(connection);
    xcb_render_create_cursor(connection, cursor, picture, quint16(hotSpot.x()),
                             quint16(hotSpot.y()));
    xcb_render_free_picture(connection, picture);
    xcb_free_gc(connection, gc);
    xcb_free_pixmap(connection, pixmap);
    // Qt's grab names no cursor of its own, so the grab window's is the one shown everywhere.
    xcb_change_window_attributes(connection, id, XCB_CW_CURSOR, &cursor);
    if (m_cursor)
        xcb_free_cursor(connection, m_cursor);
    m_cursor = cursor;
    xcb_flush(connection);
    return true;
}
