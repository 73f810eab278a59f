// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <chrono>

enum class BusAnswer { Answers, Silent, WouldStartAProgram };

// Whether a D-Bus server at address (a ;-separated list, as in DBUS_SESSION_BUS_ADDRESS)
// starts authenticating a client within the deadline, also against a server that sends
// without end. An address whose transport cannot be asked this way (launchd, systemd ...)
// counts as answering; autolaunch: and unixexec: would have libdbus start a program.
BusAnswer busAnswers(const QByteArray &address, std::chrono::milliseconds deadline);

// What one entry of an address (transport:key=value,...) asks busAnswers for. Values are bytes,
// their %xx escapes decoded: a socket's name need not be UTF-8.
struct BusEndpoint
{
    enum class Kind {
        UnixFile,
        UnixAbstract,
        Tcp,            // a numeric host (or localhost, or none) and a port
        StartsAProgram, // autolaunch:, unixexec:
        Unknown,        // not to be asked: another transport, a server's listening address ...
    };
    Kind kind = Kind::Unknown;
    QByteArray name; // the socket's name, or the TCP host
    QByteArray port;

    friend bool operator==(const BusEndpoint &, const BusEndpoint &) = default;
};

// The entries of a ;-separated address, in order, the empty ones left out.
QList<BusEndpoint> busEndpoints(const QByteArray &address);

// A server's first line is a few dozen bytes: more without a line end is no bus.
inline constexpr qsizetype MaxBusReply = 4096;
enum class BusReply { Line, Incomplete, TooLong };
// Whether the bytes a server sent so far hold its first line, ended by CRLF within MaxBusReply
// bytes, whatever follows it.
BusReply judgeBusReply(QByteArrayView received);

// Settles the session bus before Qt connects to one. Qt's accessibility bridge connects from
// the first widget, synchronously, with D-Bus's 25 s timeout per call: a bus that takes the
// connection and never answers would hold the window back for a minute. Such a bus counts as
// none, with a line in the tovrin.session category. With no bus, libdbus would launch a bus
// daemon of its own that outlives the program and writes under ~/.dbus: the lookup is made to
// fail instead. A running user bus ($XDG_RUNTIME_DIR/bus) is still used.
void settleSessionBus();
