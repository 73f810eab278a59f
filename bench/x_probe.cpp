// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// Measures a program on an X display from the outside, as a user would see it:
//   x_probe launch TITLE IDLE_SECONDS -- COMMAND...
//       start-up to the window being mapped, resident memory 1 s later, CPU over IDLE_SECONDS
//       from 3 s after the map
//   x_probe pick -- COMMAND...
//       click on "..." to the color dialog being mapped, and Enter in it to the new code drawn
//   x_probe open TITLE DIALOG_TITLE -- COMMAND...
//       click on the button at 22,20 of the window TITLE to the dialog being mapped, for any
//       program that puts its button where the program's "..." is
// Prints one line of name=value pairs.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string windowTitle(Display *display, Window window)
{
    char *name = nullptr;
    std::string title;
    if (XFetchName(display, window, &name) && name)
        title = name;
    XFree(name);
    return title;
}

// Waits for a top-level window whose title starts with prefix to be mapped.
Window waitForMap(Display *display, const std::string &prefix, double timeoutMs)
{
    const auto start = Clock::now();
    while (msSince(start) < timeoutMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify &&
                windowTitle(display, event.xmap.window).rfind(prefix, 0) == 0)
                return event.xmap.window;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::fprintf(stderr, "x_probe: no window '%s' was mapped\n", prefix.c_str());
    std::exit(2);
}

pid_t launch(char **command)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        std::perror("x_probe: exec");
        _exit(127);
    }
    return pid;
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Time on a CPU, summed over all threads of the process (Qt reads X events on a thread).
double cpuMs(pid_t pid)
{
    double total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto &task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long runNs = 0;
        schedstat >> runNs;
        total += static_cast<double>(runNs) / 1e6;
    }
    return total;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

void clickAt(Display *display, int x, int y)
{
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

void typeText(Display *display, const char *text)
{
    for (const char *c = text; *c; ++c) {
        const char name[2] = {*c, 0};
        const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name));
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    }
    XFlush(display);
}

std::vector<unsigned long> pixels(Display *display, Window window, int x, int y, int w, int h)
{
    std::vector<unsigned long> result;
    XImage *image = XGetImage(display, window, x, y, w, h, AllPlanes, ZPixmap);
    if (!image)
        return result;
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column)
            result.push_back(XGetPixel(image, column, row));
    XDestroyImage(image);
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    int separator = 1;
    while (separator < argc && std::strcmp(argv[separator], "--") != 0)
        ++separator;
    if (argc < 3 || separator >= argc - 1) {
        std::fprintf(stderr, "usage: x_probe launch TITLE IDLE_SECONDS -- COMMAND...\n"
                             "       x_probe pick -- COMMAND...\n"
                             "       x_probe open TITLE DIALOG_TITLE -- COMMAND...\n");
        return 2;
    }
    const std::string mode = argv[1];
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_probe: cannot open the display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    if (mode == "launch" && separator == 4) {
        const auto start = Clock::now();
        const pid_t pid = launch(argv + separator + 1);
        waitForMap(display, argv[2], 30000);
        const double mapMs = msSince(start);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long rss = residentKiB(pid);
        // At rest once the start is over: the accessibility bridge registers the window and
        // the first code is written within the first seconds.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const double cpuBefore = cpuMs(pid);
        std::this_thread::sleep_for(std::chrono::seconds(std::atoi(argv[3])));
        const double idleCpu = cpuMs(pid) - cpuBefore;
        stop(pid);
        std::printf("map_ms=%.1f rss_kib=%ld idle_cpu_ms=%.1f\n", mapMs, rss, idleCpu);
        return 0;
    }
    if (mode == "pick" && separator == 2) {
        const pid_t pid = launch(argv + separator + 1);
        const Window window = waitForMap(display, "Tovrin Color Picker", 30000);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window, &attributes);
        const auto before = pixels(display, window, 122, 10, 93, 21);

        const auto clicked = Clock::now();
        clickAt(display, attributes.x + 22, attributes.y + 20);
        waitForMap(display, "Color", 10000);
        const double dialogMs = msSince(clicked);

        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        typeText(display, "0080ff");
        const KeyCode enter = XKeysymToKeycode(display, XK_Return);
        XTestFakeKeyEvent(display, enter, True, CurrentTime);
        XTestFakeKeyEvent(display, enter, False, CurrentTime);
        XFlush(display);
        const auto confirmed = Clock::now();
        // The box may show the dialog's pixels or nothing while the dialog goes away: record
        // what it shows for a while, and take the moment from which it shows its final code.
        std::vector<std::pair<double, std::vector<unsigned long>>> frames;
        while (msSince(confirmed) < 600) {
            frames.emplace_back(msSince(confirmed), pixels(display, window, 122, 10, 93, 21));
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        double codeMs = frames.back().first;
        for (auto frame = frames.rbegin();
             frame != frames.rend() && frame->second == frames.back().second; ++frame)
            codeMs = frame->first;
        if (frames.back().second == before)
            std::fprintf(stderr, "x_probe: the code box did not change\n");
        stop(pid);
        std::printf("click_to_dialog_ms=%.1f ok_to_code_ms=%.1f\n", dialogMs, codeMs);
        return 0;
    }
    if (mode == "open" && separator == 4) {
        const pid_t pid = launch(argv + separator + 1);
        const Window window = waitForMap(display, argv[2], 30000);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        XWindowAttributes attributes;
        XGetWindowAttributes(display, window, &attributes);
        const auto clicked = Clock::now();
        clickAt(display, attributes.x + 22, attributes.y + 20);
        waitForMap(display, argv[3], 10000);
        const double dialogMs = msSince(clicked);
        stop(pid);
        std::printf("click_to_dialog_ms=%.1f\n", dialogMs);
        return 0;
    }
    std::fprintf(stderr, "x_probe: unknown mode or arguments\n");
    return 2;
}
