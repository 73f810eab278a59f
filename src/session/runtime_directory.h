// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QtGlobal>

// Whether QStandardPaths would take dir as the runtime directory as it is, without making it:
// an absolute path to a directory (not a link) of this user's, with mode 0700.
bool usableRuntimeDirectory(const QByteArray &dir);

// Keeps Qt's start from creating a runtime directory, for as long as it lives: make the
// QApplication inside it. Qt 6.4's QGuiApplication looks for flatpak-info in the runtime
// directory while it starts, and QStandardPaths makes the directory that XDG_RUNTIME_DIR names
// where it is missing, or /tmp/runtime-$USER where XDG_RUNTIME_DIR is unset or unusable. Where
// that would happen, XDG_RUNTIME_DIR and TMPDIR point where nothing can be made until the scope
// ends, and QStandardPaths' warnings about it are dropped. Where the directory is usable,
// nothing changes (and under Flatpak it always is).
class RuntimeDirectoryLeftAlone
{
public:
    RuntimeDirectoryLeftAlone();
    ~RuntimeDirectoryLeftAlone();
    Q_DISABLE_COPY_MOVE(RuntimeDirectoryLeftAlone)

private:
    bool m_active = false;
    QByteArray m_runtime, m_temp;
    bool m_hadRuntime = false, m_hadTemp = false;
    QtMessageHandler m_previousHandler = nullptr;
};
