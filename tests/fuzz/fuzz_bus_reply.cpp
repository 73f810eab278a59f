// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// A session bus's first reply, sent by a peer of the fuzzer's making on an abstract Unix
// socket to busAnswers. The first byte says how the peer behaves, the second how many bytes it
// sends at a time, the rest is what it sends. A peer that never stops sending nor sends a line
// must not keep busAnswers past its deadline: libFuzzer's -timeout ends such a run as a hang.

#include "fuzz_check.h"
#include "session/session_bus.h"

#include <QByteArray>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

enum class Behaviour {
    SendsAndHangsUp,
    SendsAndWaits, // until the client hangs up
    Repeats,       // sends the bytes again and again
    Trickles,      // the same, a millisecond between each piece
};

struct Plan
{
    Behaviour behaviour = Behaviour::SendsAndHangsUp;
    qsizetype piece = 1;
    QByteArray bytes;
};

// Takes one connection at a time and serves it as planned until the client hangs up.
class Peer
{
public:
    Peer()
    {
        m_listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const QByteArray name = "tovrin-fuzz-bus-" + QByteArray::number(getpid());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
        FUZZ_CHECK(bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) == 0);
        FUZZ_CHECK(listen(m_listener, 4) == 0);
        m_address = "unix:abstract=" + name;
        std::thread([this] { serve(); }).detach();
    }
    QByteArray address() const { return m_address; }

    // The plan for the next connection; done() returns once that connection is over.
    void expect(const Plan &plan)
    {
        const std::lock_guard lock(m_mutex);
        m_plan = plan;
        m_pending = true;
        m_changed.notify_all();
    }
    void done()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_pending; });
    }

private:
    void serve()
    {
        for (;;) {
            const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            Plan plan;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_pending; });
                plan = m_plan;
            }
            play(client, plan);
            close(client);
            const std::lock_guard lock(m_mutex);
            m_pending = false;
            m_changed.notify_all();
        }
    }

    static void play(int client, const Plan &plan)
    {
        const bool again =
            plan.behaviour == Behaviour::Repeats || plan.behaviour == Behaviour::Trickles;
        do {
            for (qsizetype sent = 0; sent < plan.bytes.size(); sent += plan.piece) {
                const QByteArray piece =
                    plan.bytes.sliced(sent).first(qMin(plan.piece, plan.bytes.size() - sent));
                // Fails once the client has hung up.
                if (send(client, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL) < 0)
                    return;
                if (plan.behaviour == Behaviour::Trickles)
                    std::this_thread::sleep_for(1ms);
            }
        } while (again && !plan.bytes.isEmpty());
        if (plan.behaviour == Behaviour::SendsAndHangsUp)
            return;
        char buffer[256];
        while (recv(client, buffer, sizeof buffer, 0) > 0) {
        }
    }

    int m_listener = -1;
    QByteArray m_address;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Plan m_plan;
    bool m_pending = false;
};

// Whether a stream that starts with these bytes holds a line within the first 4 KiB.
bool lineWithin4KiB(const QByteArray &stream)
{
    const qsizetype end = stream.indexOf("\r\n");
    return end >= 0 && end + 2 <= 4096;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    Plan plan;
    plan.behaviour = Behaviour(data[0] % 4);
    plan.piece = data[1] + 1;
    plan.bytes = QByteArray(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    // What the peer's bytes say, read piece by piece as they may arrive: once the reply is
    // judged, more bytes change nothing.
    QByteArray stream = plan.bytes;
    while (plan.behaviour >= Behaviour::Repeats && !plan.bytes.isEmpty() && stream.size() <= 4096)
        stream += plan.bytes;
    const bool line = lineWithin4KiB(stream);
    const BusReply whole = judgeBusReply(stream);
    FUZZ_CHECK((whole == BusReply::Line) == line);
    FUZZ_CHECK((whole == BusReply::TooLong) == (!line && stream.size() >= 4096));
    for (qsizetype end = 0; end < stream.size(); end += plan.piece) {
        const BusReply now = judgeBusReply(QByteArrayView(stream).first(end));
        if (now != BusReply::Incomplete) {
            FUZZ_CHECK(now == whole);
            break;
        }
    }

    // The peer may be slower than the deadline: a line is no promise of an answer, but no line
    // is a promise of none.
    static Peer *const peer = new Peer;
    peer->expect(plan);
    const BusAnswer answer = busAnswers(peer->address(), 10ms);
    peer->done();
    FUZZ_CHECK(answer != BusAnswer::WouldStartAProgram);
    if (!line)
        FUZZ_CHECK(answer == BusAnswer::Silent);
    return 0;
}
