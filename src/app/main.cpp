// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "main_window/form1.h"
#include "support/translations.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts with a long message when there is no display; say it in one line instead.
bool displayMissing()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char *argv[])
{
    if (displayMissing()) {
        std::fputs("tovrin-color-picker: no display to connect to (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set)\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tovrin-color-picker"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tovrin Color Picker"));
    QApplication::setDesktopFileName(QStringLiteral("org.tovrin.ColorPicker"));
    installTranslations(app);
    Form1 window;
    window.show();
    return app.exec();
}
