// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// Picking from an X11 screen with the loupe: replays bursts of pointer motions through the X
// server and reports the CPU each preview costs (reading the pixels, painting the loupe), how
// long the loupe takes to reach the last position of a burst of 1,000, and how resident
// memory moves over 10,000 motions. Run on a display of its own (bench/run gives it Xvfb).
#include "color_dialog/color_dialog.h"
#include "screen_picking/live_screen_color_picker.h"
#include "screen_picking/x11_pixel_reader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <unistd.h>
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
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

QWidget *loupe()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("loupe"))
            return window;
    return nullptr;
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
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto warp = [&](int x, int y) {
        xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, qint16(x), qint16(y));
    };

    auto *picker = new LiveScreenColorPicker(std::make_unique<X11PixelReader>());
    int previews = 0;
    QObject::connect(picker, &ScreenColorPicker::previewed, [&previews] { ++previews; });
    ColorDialog dialog(nullptr, picker);
    dialog.prepare(Qt::red, true);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;
    dialog.findChild<QPushButton *>(QStringLiteral("pickScreenColor"))->click();

    // One burst of 1,000 motions, sent faster than any hand moves.
    warp(600, 400);
    xcb_flush(connection);
    QTest::qWait(200);
    previews = 0;
    const double cpuBefore = cpuSeconds();
    for (int i = 0; i < 1000; ++i)
        warp(500 + i % 300, 300 + i / 300);
    xcb_flush(connection);
    QElapsedTimer sinceBurst;
    sinceBurst.start();
    const QPoint last(500 + 999 % 300, 300 + 999 / 300);
    const QPoint expected = last + QPoint(24, 24); // the loupe's offset at scale 1
    while (sinceBurst.elapsed() < 5000 && (!loupe() || loupe()->pos() != expected))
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
