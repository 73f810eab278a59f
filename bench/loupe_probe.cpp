// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// Picking from an X11 screen with the loupe: replays bursts of pointer motions through the X
// server and reports the CPU each preview costs (reading the pixels, drawing the loupe as the
// pointer, the dialog redrawn), how long after the last motion of a burst of 1,000 the preview
// shows the color of that last place, and how resident memory moves over 10,000 motions. The
// desktop is painted so that every pixel has a color of its own. Run on a display of its own
// (bench/run gives it Xvfb).
#include "color_dialog/color_dialog.h"
#include "screen_picking/live_screen_color_picker.h"
#include "screen_picking/x11_pixel_reader.h"
#include "test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <vector>
#include <xcb/xcb.h>

namespace {

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

long residentKiB()
{
    return long(tovrin::test::residentBytes() / 1024);
}

// Every pixel a color of its own: red and green the low bits of x and y, blue the high ones.
QColor colorAt(int x, int y)
{
    return QColor(x & 0xff, y & 0xff, ((x >> 8) & 0xf) | ((y >> 8) & 0xf) << 4);
}

// Makes the desktop that picture, as the root window's background (24-bit TrueColor with 32
// bits a pixel, least significant byte first, as Xvfb has it).
void paintDesktop(xcb_connection_t *connection, const xcb_screen_t *screen)
{
    const int width = screen->width_in_pixels, height = screen->height_in_pixels;
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(connection, screen->root_depth, pixmap, screen->root, quint16(width),
                      quint16(height));
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    std::vector<quint32> row(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            row[size_t(x)] = colorAt(x, y).rgb() & 0xffffff;
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, quint16(width), 1, 0,
                      qint16(y), 0, screen->root_depth, quint32(width * 4),
                      reinterpret_cast<const uint8_t *>(row.data()));
    }
    xcb_change_window_attributes(connection, screen->root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_clear_area(connection, false, screen->root, 0, 0, 0, 0);
    xcb_free_gc(connection, gc);
    xcb_free_pixmap(connection, pixmap);
    xcb_flush(connection);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // Waits block for events; this keeps them from blocking for ever.
    QTimer heartbeat;
    heartbeat.start(50);
    auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11->connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t root = screen->root;
    paintDesktop(connection, screen);
    const auto warp = [&](int x, int y) {
        xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, qint16(x), qint16(y));
    };

    auto *picker = new LiveScreenColorPicker(std::make_unique<X11PixelReader>());
    int previews = 0;
    QColor previewed;
    QObject::connect(picker, &ScreenColorPicker::previewed, [&](const QColor &color) {
        ++previews;
        previewed = color;
    });
    ColorDialog dialog(nullptr, picker);
    dialog.prepare(Qt::red, true);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;
    tovrin::test::child<QPushButton>(&dialog, QStringLiteral("pickScreenColor"))->click();

    // One burst of 1,000 motions, sent faster than any hand moves, beside the dialog.
    warp(800, 600);
    xcb_flush(connection);
    QTest::qWait(200);
    previews = 0;
    const double cpuBefore = cpuSeconds();
    for (int i = 0; i < 1000; ++i)
        warp(800 + i % 200, 600 + i / 200);
    xcb_flush(connection);
    QElapsedTimer sinceBurst;
    sinceBurst.start();
    const QColor expected = colorAt(800 + 999 % 200, 600 + 999 / 200);
    while (sinceBurst.elapsed() < 5000 && previewed != expected)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double lagMs = double(sinceBurst.nsecsElapsed()) / 1e6;
    const double cpuPerMotionUs = (cpuSeconds() - cpuBefore) * 1e6 / 1000;
    const int burstPreviews = previews;

    // One motion at a time, each previewed: what one step of a slow hand costs.
    const double cpuSlowBefore = cpuSeconds();
    previews = 0;
    for (int i = 0; i < 200; ++i) {
        warp(300 + i, 500);
        xcb_flush(connection);
        QElapsedTimer waiting;
        waiting.start();
        while (previews <= i && waiting.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double cpuPerPreviewUs = (cpuSeconds() - cpuSlowBefore) * 1e6 / std::max(1, previews);

    // 10,000 motions in bursts of 100, as a long pick.
    const long residentBefore = residentKiB();
    for (int burst = 0; burst < 100; ++burst) {
        for (int i = 0; i < 100; ++i)
            warp(200 + (burst * 7 + i) % 600, 200 + (burst * 3 + i) % 300);
        xcb_flush(connection);
        QTest::qWait(5);
    }
    QTest::qWait(50);
    const long growthKiB = residentKiB() - residentBefore;
    std::printf("loupe previews_per_1000=%d cpu_us_per_motion=%.1f cpu_us_per_preview=%.0f "
                "lag_ms=%.1f rss_growth_kib=%ld\n",
                burstPreviews, cpuPerMotionUs, cpuPerPreviewUs, lagMs, growthKiB);
    return 0;
}
