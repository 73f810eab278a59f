// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "session/session_bus.h"

#include "session/socket_io.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Information too: the start-up's choice of Xwayland over Wayland is told once.
Q_LOGGING_CATEGORY(lcSession, "tovrin.session", QtInfoMsg)

namespace {

// A real bus answers in well under a millisecond, but a machine busy building can keep it
// waiting: a second, as for the displays, before a bus counts as none.
constexpr std::chrono::milliseconds BusDeadline{1000};

// The value of key in one address entry (transport:key=value,...), its %xx escapes decoded:
// an address value is bytes, a socket's name need not be UTF-8.
QByteArray addressValue(const QByteArray &entry, const QByteArray &key)
{
    const qsizetype colon = entry.indexOf(':');
    if (colon < 0)
        return {};
    for (const QByteArray &pair : entry.sliced(colon + 1).split(',')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0 && pair.first(equals) == key)
            return QByteArray::fromPercentEncoding(pair.sliced(equals + 1));
    }
    return {};
}

BusEndpoint endpointOf(const QByteArray &entry)
{
    using Kind = BusEndpoint::Kind;
    const QByteArray transport = entry.first(qMax(entry.indexOf(':'), 0));
    if (transport == "unix") {
        // Without either, it is a server's listening address, not a client's.
        if (QByteArray path = addressValue(entry, "path"); !path.isEmpty())
            return {Kind::UnixFile, path, {}};
        if (QByteArray abstract = addressValue(entry, "abstract"); !abstract.isEmpty())
            return {Kind::UnixAbstract, abstract, {}};
    } else if (transport == "autolaunch" || transport == "unixexec") {
        // libdbus would start a program (dbus-launch, or the one named) to reach such a bus.
        return {Kind::StartsAProgram, {}, {}};
    } else if (transport == "tcp") {
        // A name to look up could wait on DNS with no deadline: libdbus is left to it.
        if (QByteArray host = addressValue(entry, "host"); isNumericHost(host))
            return {Kind::Tcp, host, addressValue(entry, "port")};
    }
    return {};
}

enum class EntryAnswer { Answers, Silent, Starts, Unknown };

EntryAnswer entryAnswers(const BusEndpoint &endpoint, SocketConnection::Deadline deadline)
{
    SocketConnection bus;
    switch (endpoint.kind) {
    case BusEndpoint::Kind::UnixFile:
        bus = connectUnixSocket(endpoint.name, UnixName::File, deadline);
        break;
    case BusEndpoint::Kind::UnixAbstract:
        bus = connectUnixSocket(endpoint.name, UnixName::Abstract, deadline);
        break;
    case BusEndpoint::Kind::Tcp:
        bus = connectTcp(endpoint.name, endpoint.port, deadline);
        break;
    case BusEndpoint::Kind::StartsAProgram:
        return EntryAnswer::Starts;
    case BusEndpoint::Kind::Unknown:
        return EntryAnswer::Unknown;
    }
    // The client's first bytes: a zero, then the first authentication command. Any line
    // back (OK, REJECTED, DATA) shows a server at work.
    const QByteArray uid = QByteArray::number(getuid()).toHex();
    if (!bus.isOpen() || !bus.send(QByteArray(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n", deadline))
        return EntryAnswer::Silent;
    QByteArray reply;
    for (;;) {
        switch (judgeBusReply(reply)) {
        case BusReply::Line:
            return EntryAnswer::Answers;
        case BusReply::TooLong:
            return EntryAnswer::Silent;
        case BusReply::Incomplete:
            break;
        }
        const QByteArray more = bus.receive(deadline);
        if (more.isEmpty())
            return EntryAnswer::Silent;
        reply += more;
    }
}

} // namespace

BusAnswer busAnswers(const QByteArray &address, std::chrono::milliseconds deadline)
{
    const auto until = std::chrono::steady_clock::now() + deadline;
    bool anyKnown = false;
    // Entries are tried in order, as libdbus tries them.
    for (const BusEndpoint &endpoint : busEndpoints(address)) {
        switch (entryAnswers(endpoint, until)) {
        case EntryAnswer::Answers:
            return BusAnswer::Answers;
        case EntryAnswer::Starts:
            return BusAnswer::WouldStartAProgram;
        case EntryAnswer::Unknown:
            continue;
        case EntryAnswer::Silent:
            anyKnown = true;
            break;
        }
    }
    return anyKnown ? BusAnswer::Silent : BusAnswer::Answers;
}

QList<BusEndpoint> busEndpoints(const QByteArray &address)
{
    QList<BusEndpoint> endpoints;
    for (const QByteArray &entry : address.split(';')) {
        if (!entry.isEmpty())
            endpoints.append(endpointOf(entry));
    }
    return endpoints;
}

BusReply judgeBusReply(QByteArrayView received)
{
    if (received.first(qMin(received.size(), MaxBusReply)).contains("\r\n"))
        return BusReply::Line;
    return received.size() >= MaxBusReply ? BusReply::TooLong : BusReply::Incomplete;
}

void settleSessionBus()
{
    QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (address.isEmpty()) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (!runtime.isEmpty() && QFileInfo::exists(QFile::decodeName(runtime + "/bus")))
            address = "unix:path=" + runtime.toPercentEncoding("/") + "/bus";
    }
    if (address.isEmpty() || address.startsWith("disabled:")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        return;
    }
    switch (busAnswers(address, BusDeadline)) {
    case BusAnswer::Answers:
        return;
    case BusAnswer::Silent:
        qCWarning(lcSession, "the session bus at %s does not answer; going on without one",
                  address.constData());
        break;
    case BusAnswer::WouldStartAProgram:
        qCWarning(lcSession,
                  "the session bus at %s is reached by starting a program; going on "
                  "without one",
                  address.constData());
        break;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
