// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "session/socket_io.h"

#include <QByteArrayList>

#include <arpa/inet.h>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

SocketConnection::SocketConnection(SocketConnection &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_timedOut(other.m_timedOut)
{
}

SocketConnection &SocketConnection::operator=(SocketConnection &&other) noexcept
{
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_timedOut = other.m_timedOut;
    }
    return *this;
}

SocketConnection::~SocketConnection()
{
    close();
}

void SocketConnection::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool SocketConnection::waitFor(short events, Deadline deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            m_timedOut = true;
            return false;
        }
        pollfd watched{m_fd, events, 0};
        const int ready = poll(&watched, 1, int(left.count()));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

bool SocketConnection::finishConnect(Deadline deadline)
{
    if (!isOpen() || !waitFor(POLLOUT, deadline)) {
        close();
        return false;
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
        close();
        return false;
    }
    return true;
}

bool SocketConnection::send(const QByteArray &bytes, Deadline deadline)
{
    qsizetype sent = 0;
    while (isOpen() && sent < bytes.size()) {
        const ssize_t now =
            ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (now > 0)
            sent += now;
        else if (now < 0 && (errno == EAGAIN || errno == EINTR) && waitFor(POLLOUT, deadline))
            continue;
        else
            return false;
    }
    return isOpen();
}

QByteArray SocketConnection::receive(Deadline deadline)
{
    // A peer that keeps sending must not keep the caller past its deadline.
    if (std::chrono::steady_clock::now() >= deadline) {
        m_timedOut = true;
        return {};
    }
    char buffer[4096];
    while (isOpen()) {
        const ssize_t now = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (now > 0)
            return QByteArray(buffer, now);
        if (now == 0 || (errno != EAGAIN && errno != EINTR) || !waitFor(POLLIN, deadline))
            break;
    }
    return {};
}

namespace {

SocketConnection startConnect(int family, const sockaddr *address, socklen_t length,
                              SocketConnection::Deadline deadline)
{
    SocketConnection connection(socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!connection.isOpen())
        return connection;
    if (::connect(connection.fd(), address, length) == 0)
        return connection;
    if (errno != EINPROGRESS && errno != EAGAIN)
        return {};
    connection.finishConnect(deadline);
    return connection;
}

} // namespace

SocketConnection connectUnixSocket(const QByteArray &name, UnixName kind,
                                   SocketConnection::Deadline deadline)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const bool abstract = kind == UnixName::Abstract;
    const size_t offset = abstract ? 1 : 0; // the abstract name follows a zero byte
    if (name.isEmpty() || offset + size_t(name.size()) >= sizeof address.sun_path ||
        (!abstract && name.contains('\0')))
        return {};
    std::memcpy(address.sun_path + offset, name.constData(), size_t(name.size()));
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + size_t(name.size()) +
                                  (abstract ? 0 : 1));
    return startConnect(AF_UNIX, reinterpret_cast<const sockaddr *>(&address), length, deadline);
}

bool isNumericHost(const QByteArray &host)
{
    in6_addr address{};
    return host.isEmpty() || host == "localhost" ||
           inet_pton(AF_INET, host.constData(), &address) == 1 ||
           inet_pton(AF_INET6, host.constData(), &address) == 1;
}

SocketConnection connectTcp(const QByteArray &host, const QByteArray &port,
                            SocketConnection::Deadline deadline)
{
    if (!isNumericHost(host))
        return {};
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV | AI_NUMERICHOST;
    const bool local = host.isEmpty() || host == "localhost";
    if (port.contains('\0') || host.contains('\0'))
        return {};
    addrinfo *found = nullptr;
    SocketConnection connection;
    for (const QByteArray &numeric :
         local ? QByteArrayList{"127.0.0.1", "::1"} : QByteArrayList{host}) {
        if (connection.isOpen() ||
            getaddrinfo(numeric.constData(), port.constData(), &hints, &found) != 0)
            continue;
        for (addrinfo *each = found; each && !connection.isOpen(); each = each->ai_next)
            connection = startConnect(each->ai_family, each->ai_addr, each->ai_addrlen, deadline);
        freeaddrinfo(found);
        found = nullptr;
    }
    return connection;
}
