// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "session/runtime_directory.h"

#include <QString>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where mkdir fails, so that Qt gives up on a runtime directory.
constexpr char NoRuntime[] = "/proc/self/no-runtime-directory";
constexpr char NoTemp[] = "/proc/self"; // Qt takes a missing TMPDIR for "/"

QtMessageHandler previousHandler = nullptr;

void dropRuntimeWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1StringView("QStandardPaths: ")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

void restore(const char *name, bool had, const QByteArray &value)
{
    if (had)
        qputenv(name, value);
    else
        qunsetenv(name);
}

} // namespace

bool usableRuntimeDirectory(const QByteArray &dir)
{
    struct stat status
    {
    };
    return dir.startsWith('/') && lstat(dir.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & 07777) == 0700;
}

RuntimeDirectoryLeftAlone::RuntimeDirectoryLeftAlone()
    : m_runtime(qgetenv("XDG_RUNTIME_DIR")), m_temp(qgetenv("TMPDIR")),
      m_hadRuntime(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")),
      m_hadTemp(qEnvironmentVariableIsSet("TMPDIR"))
{
    if (usableRuntimeDirectory(m_runtime))
        return;
    m_active = true;
    qputenv("XDG_RUNTIME_DIR", NoRuntime);
    qputenv("TMPDIR", NoTemp);
    previousHandler = qInstallMessageHandler(dropRuntimeWarnings);
    m_previousHandler = previousHandler;
}

RuntimeDirectoryLeftAlone::~RuntimeDirectoryLeftAlone()
{
    if (!m_active)
        return;
    qInstallMessageHandler(m_previousHandler);
    previousHandler = nullptr;
    restore("XDG_RUNTIME_DIR", m_hadRuntime, m_runtime);
    restore("TMPDIR", m_hadTemp, m_temp);
}
