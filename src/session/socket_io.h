// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

// One client connection to a local or TCP service whose every step ends by a deadline, for
// asking a display or a bus whether it answers before Qt commits to it.
class SocketConnection
{
public:
    using Deadline = std::chrono::steady_clock::time_point;

    SocketConnection() = default;
    explicit SocketConnection(int fd) : m_fd(fd) {}
    SocketConnection(SocketConnection &&other) noexcept;
    SocketConnection &operator=(SocketConnection &&other) noexcept;
    SocketConnection(const SocketConnection &) = delete;
    SocketConnection &operator=(const SocketConnection &) = delete;
    ~SocketConnection();

    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // Whether the last step failed because the deadline passed.
    bool timedOut() const { return m_timedOut; }

    // Connects a non-blocking socket; false when connecting failed or timed out.
    bool finishConnect(Deadline deadline);
    bool send(const QByteArray &bytes, Deadline deadline);
    // What arrives next; empty when the peer hung up, something failed or time ran out, also
    // when the deadline has passed with bytes still coming.
    QByteArray receive(Deadline deadline);
    // Whether the socket became ready for the poll events (POLLIN, POLLOUT) in time.
    bool waitFor(short events, Deadline deadline);

private:
    void close();

    int m_fd = -1;
    bool m_timedOut = false;
};

// A socket by its file name, or by its name in the abstract namespace; either is bytes.
enum class UnixName { File, Abstract };
SocketConnection connectUnixSocket(const QByteArray &name, UnixName kind,
                                   SocketConnection::Deadline deadline);
// An IPv4 or IPv6 address, or localhost (or nothing, which means it): what connectTcp takes.
bool isNumericHost(const QByteArray &host);
// Only numeric hosts: a name lookup would wait on DNS with no deadline.
SocketConnection connectTcp(const QByteArray &host, const QByteArray &port,
                            SocketConnection::Deadline deadline);
