// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "main_window/form1.h"
#include "session/desktop_session.h"
#include "session/display_probes.h"
#include "session/runtime_directory.h"
#include "session/session_bus.h"
#include "style/program_style.h"
#include "support/translations.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

int main(int argc, char *argv[])
{
    // Qt aborts, five lines and a core dump, when it finds no display it can serve, and
    // waits for ever on one that takes the connection and never answers: check first, within
    // a deadline, and say it in one line.
    SystemDisplayProbes probes;
    const DisplayRequest request = readDisplayRequest(argc, argv);
    const PlatformChoice choice = choosePlatform(request, probes);
    if (!choice.problem.isEmpty()) {
        std::fprintf(stderr, "tovrin-color-picker: %s\n", qPrintable(choice.problem));
        return EXIT_FAILURE;
    }
    if (!choice.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice.platform.toLocal8Bit());
    // Qt takes -display; the program's own X connection (the clipboard's reader) takes DISPLAY.
    if (!request.x11Display.isEmpty())
        qputenv("DISPLAY", request.x11Display.toLocal8Bit());
    settleSessionBus();

    // Qt sees the platform chosen, whatever the command line says, and none of its other options.
    QByteArrayList qtArguments = qtCommandLine(argc, argv, choice.platform);
    std::vector<char *> qtArgv;
    for (QByteArray &argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArguments.size());
    std::optional<RuntimeDirectoryLeftAlone> runtimeDirectoryLeftAlone(std::in_place);
    QApplication app(qtArgc, qtArgv.data());
    runtimeDirectoryLeftAlone.reset();
    QApplication::setApplicationName(QStringLiteral("tovrin-color-picker"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tovrin Color Picker"));
    QApplication::setDesktopFileName(QStringLiteral("org.tovrin.ColorPicker"));
    installTranslations(app);
    // Focus that every look shows, on top of the user's own style.
    useProgramStyle();
    Form1 window;
    window.show();
    return app.exec();
}
