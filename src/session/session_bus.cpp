// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "session/session_bus.h"

#include "session/socket_io.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Information too: the start-up's choice of Xwayland over Wayland is told once.
Q_LOGGING_CATEGORY(lcSession, "tovrin.session", QtInfoMsg)

namespace {

// A real bus answers in well under a millisecond, but a machine busy building can keep it
// waiting: a second, as for the displays, before a bus counts as none.
constexpr std::chrono::milliseconds BusDeadline{1000};

// The key=value pairs of one address entry, values unescaped (%xx).
QString addressValue(const QString &entry, const QString &key)
{
    const QString pairs = entry.section(u':', 1);
    for (const QString &pair : pairs.split(u',', Qt::SkipEmptyParts)) {
        if (pair.section(u'=', 0, 0) == key)
            return QUrl::fromPercentEncoding(pair.section(u'=', 1).toUtf8());
    }
    return {};
}

enum class EntryAnswer { Answers, Silent, Unknown };

EntryAnswer entryAnswers(const QString &entry, SocketConnection::Deadline deadline)
{
    const QString transport = entry.section(u':', 0, 0);
    SocketConnection bus;
    if (transport == u"unix"_s) {
        const QString path = addressValue(entry, u"path"_s);
        const QString abstract = addressValue(entry, u"abstract"_s);
        if (path.isEmpty() && abstract.isEmpty())
            return EntryAnswer::Unknown; // a server's listening address, not a client's
        bus = connectUnixSocket(path.isEmpty() ? u'@' + abstract : path, deadline);
    } else if (transport == u"tcp"_s) {
        bus = connectTcp(addressValue(entry, u"host"_s), addressValue(entry, u"port"_s), deadline);
    } else {
        return EntryAnswer::Unknown;
    }
    // The client's first bytes: a zero, then the first authentication command. Any line
    // back (OK, REJECTED, DATA) shows a server at work.
    const QByteArray uid = QByteArray::number(getuid()).toHex();
    if (!bus.isOpen() || !bus.send(QByteArray(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n", deadline))
        return EntryAnswer::Silent;
    QByteArray reply;
    while (!reply.contains("\r\n")) {
        const QByteArray more = bus.receive(deadline);
        if (more.isEmpty())
            return EntryAnswer::Silent;
        reply += more;
    }
    return EntryAnswer::Answers;
}

} // namespace

bool busAnswers(const QString &address, std::chrono::milliseconds deadline)
{
    const auto until = std::chrono::steady_clock::now() + deadline;
    bool anyKnown = false;
    for (const QString &entry : address.split(u';', Qt::SkipEmptyParts)) {
        switch (entryAnswers(entry, until)) {
        case EntryAnswer::Answers:
            return true;
        case EntryAnswer::Unknown:
            continue;
        case EntryAnswer::Silent:
            anyKnown = true;
            break;
        }
    }
    return !anyKnown;
}

void settleSessionBus()
{
    QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty()) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (!runtime.isEmpty() && QFileInfo(runtime + u"/bus"_s).exists())
            address = u"unix:path="_s + runtime + u"/bus"_s;
    }
    if (address.isEmpty() || address.startsWith(u"disabled:"_s)) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        return;
    }
    if (busAnswers(address, BusDeadline))
        return;
    qCWarning(lcSession, "the session bus at %s does not answer; going on without one",
              qPrintable(address));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
