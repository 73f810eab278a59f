// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "session/desktop_session.h"
#include "session/display_probes.h"
#include "session/platform_choice.h"
#include "session/session_bus.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Displays as the test says they answer; remembers which were asked.
struct FakeDisplays : DisplayProbes
{
    Answer x11Answer = Answer::Refused;
    WaylandAnswer waylandAnswer;
    bool plugin = true;
    QStringList askedX11, askedWayland;

    Answer x11(const QString &display) override
    {
        askedX11 << display;
        return x11Answer;
    }
    WaylandAnswer wayland(const QString &display) override
    {
        askedWayland << display;
        return waylandAnswer;
    }
    bool waylandPluginInstalled() override { return plugin; }
    QStringList platformPlugins() override
    {
        return {u"offscreen"_s, u"wayland"_s, u"wayland-egl"_s, u"xcb"_s};
    }
};

// One listening socket and a peer that takes one connection and then stays silent, hangs up,
// or sends a reply once it has read something.
class Peer
{
public:
    enum Behaviour { Silent, HangUp, Reply };

    // A Unix socket in a folder of its own, or TCP on the loopback when tcp is set.
    explicit Peer(Behaviour behaviour, QByteArray reply = {}, bool tcp = false)
        : m_behaviour(behaviour), m_reply(std::move(reply))
    {
        if (tcp) {
            m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // The ports of X displays 60 to 99: one of them is free.
            for (int display = 60; display < 100 && m_address.isEmpty(); ++display) {
                sockaddr_in address{};
                address.sin_family = AF_INET;
                address.sin_port = htons(quint16(6000 + display));
                address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                if (bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
                    m_address = u"127.0.0.1:%1"_s.arg(display);
                    m_port = 6000 + display;
                }
            }
        } else {
            m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            m_address = m_folder.filePath(u"socket"_s);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, QFile::encodeName(m_address).constData(),
                     sizeof address.sun_path);
            bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        }
        listen(m_fd, 4);
        m_thread = std::thread([this] { serve(); });
    }
    ~Peer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
    }
    QString address() const { return m_address; }
    int port() const { return m_port; }

private:
    void serve()
    {
        int client = -1;
        while (!m_stop) {
            pollfd watched{client < 0 ? m_fd : client, POLLIN, 0};
            if (poll(&watched, 1, 20) <= 0)
                continue;
            if (client < 0) {
                client = accept(m_fd, nullptr, nullptr);
                if (m_behaviour == HangUp) {
                    ::close(client);
                    client = -1;
                }
                continue;
            }
            char buffer[512];
            if (recv(client, buffer, sizeof buffer, 0) <= 0)
                break;
            if (m_behaviour == Reply && !m_reply.isEmpty()) {
                send(client, m_reply.constData(), size_t(m_reply.size()), MSG_NOSIGNAL);
                m_reply.clear();
            }
        }
        if (client >= 0)
            ::close(client);
    }

    Behaviour m_behaviour;
    QByteArray m_reply;
    QTemporaryDir m_folder;
    QString m_address;
    int m_port = 0;
    int m_fd = -1;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

// A Wayland compositor's answer to get_registry and sync: a global per interface, then done.
QByteArray registryReply(const QStringList &interfaces)
{
    QByteArray reply;
    const auto word = [&reply](quint32 value) {
        reply.append(reinterpret_cast<const char *>(&value), sizeof value);
    };
    quint32 name = 1;
    for (const QString &interface : interfaces) {
        QByteArray text = interface.toLatin1() + '\0';
        const quint32 length = quint32(text.size());
        text.append(QByteArray((4 - text.size() % 4) % 4, '\0'));
        word(2);                                          // wl_registry
        word(quint32(8 + 4 + 4 + text.size() + 4) << 16); // global
        word(name++);
        word(length);
        reply += text;
        word(1);
    }
    word(3); // the sync callback
    word(12u << 16);
    word(0);
    return reply;
}

} // namespace

Q_DECLARE_METATYPE(Answer)

class TestSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void choosePlatform_data();
    void choosePlatform();
    void waylandProbe_data();
    void waylandProbe();
    void x11ProbeOfASilentDisplay();
    void busProbe_data();
    void busProbe();
    void qtCommandLine_data();
    void qtCommandLine();
};

void TestSession::choosePlatform_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<Answer>("x11");
    QTest::addColumn<Answer>("wayland");
    QTest::addColumn<bool>("decorates");
    QTest::addColumn<bool>("plugin");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("problem"); // parts of the one line, split by |; or empty
    QTest::addColumn<bool>("asksX11");

    const QString x = u":0"_s, w = u"wayland-0"_s, none;
    const Answer yes = Answer::Answers, no = Answer::Refused, silent = Answer::Silent;
    // requested, DISPLAY, WAYLAND_DISPLAY, X, compositor, decorates, plugin
    QTest::newRow("X11 session") << none << x << none << yes << no << false << true << u"xcb"_s
                                 << none << true;
    QTest::newRow("decorating compositor: natively, X never asked")
        << none << x << w << yes << yes << true << true << u"wayland"_s << none << false;
    QTest::newRow("compositor without title bars: Xwayland, decorated")
        << none << x << w << yes << yes << false << true << u"xcb"_s << none << true;
    QTest::newRow("compositor without title bars, X silent: natively")
        << none << x << w << silent << yes << false << true << u"wayland"_s << none << true;
    QTest::newRow("compositor without title bars and no X: natively")
        << none << none << w << no << yes << false << true << u"wayland"_s << none << false;
    QTest::newRow("Wayland without the plugin, Xwayland serves")
        << none << x << w << yes << yes << true << false << u"xcb"_s << none << true;
    QTest::newRow("Wayland only, without the plugin")
        << none << none << w << no << yes << true << false << none
        << u"install the package qt6-wayland"_s << false;
    QTest::newRow("dead compositor") << none << none << u"wayland-9"_s << no << no << false << true
                                     << none << u"Wayland display 'wayland-9'"_s << false;
    QTest::newRow("silent compositor, X serves")
        << none << x << w << yes << silent << false << true << u"xcb"_s << none << true;
    QTest::newRow("silent compositor alone") << none << none << w << no << silent << false << true
                                             << none << u"'wayland-0' does not answer"_s << false;
    QTest::newRow("dead X display") << none << u":99"_s << none << no << no << false << true << none
                                    << u"X display ':99'"_s << true;
    QTest::newRow("silent X display") << none << u":99"_s << none << silent << no << false << true
                                      << none << u"':99' does not answer"_s << true;
    QTest::newRow("a screen the display lacks")
        << none << u":0.5"_s << none << Answer::NoSuchScreen << no << false << true << none
        << u"has no screen 5: set DISPLAY to a screen it has, such as ':0'"_s << true;
    QTest::newRow("no display at all") << none << none << none << no << no << false << true << none
                                       << u"neither WAYLAND_DISPLAY nor DISPLAY"_s << false;
    QTest::newRow("xcb asked, X answers")
        << u"xcb"_s << x << w << yes << yes << true << true << u"xcb"_s << none << true;
    QTest::newRow("XCB asked: Qt ignores case")
        << u"XCB"_s << x << none << yes << no << false << true << u"XCB"_s << none << true;
    QTest::newRow("XCB asked, display dead") << u"XCB"_s << u":99"_s << none << no << no << false
                                             << true << none << u"X display ':99'"_s << true;
    QTest::newRow("xcb asked, no DISPLAY") << u"xcb"_s << none << none << no << no << false << true
                                           << none << u"DISPLAY is not set"_s << false;
    QTest::newRow("wayland asked without the plugin")
        << u"wayland"_s << x << w << yes << yes << true << false << none << u"qt6-wayland"_s
        << false;
    QTest::newRow("wayland asked, compositor without title bars: as asked")
        << u"wayland"_s << x << w << yes << yes << false << true << u"wayland"_s << none << false;
    QTest::newRow("fallback list, no compositor: X")
        << u"wayland;xcb"_s << x << none << yes << no << false << true << u"xcb"_s << none << true;
    QTest::newRow("fallback list, compositor serves")
        << u"wayland;xcb"_s << x << w << yes << yes << true << true << u"wayland"_s << none
        << false;
    QTest::newRow("fallback list, none serves")
        << u"wayland;xcb"_s << u":99"_s << w << no << no << false << true << none
        << u"Wayland display 'wayland-0'|X display ':99'"_s << true;
    QTest::newRow("unknown platform: Qt's list")
        << u"nonsense"_s << x << none << yes << no << false << true << none
        << u"no Qt platform plugin 'nonsense'; the available ones are offscreen, wayland, "
           u"wayland-egl, xcb"_s
        << false;
    QTest::newRow("unknown first in a list")
        << u"nonsense;xcb"_s << x << none << yes << no << false << true << u"xcb"_s << none << true;
    QTest::newRow("offscreen needs no display") << u"offscreen"_s << none << none << no << no
                                                << false << true << u"offscreen"_s << none << false;
}

void TestSession::choosePlatform()
{
    QFETCH(QString, requested);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, problem);
    QFETCH(Answer, x11);
    QFETCH(Answer, wayland);
    QFETCH(bool, decorates);
    QFETCH(bool, plugin);
    FakeDisplays displays;
    displays.x11Answer = x11;
    displays.waylandAnswer = {wayland, decorates};
    displays.plugin = plugin;

    const PlatformChoice choice = ::choosePlatform({requested, display, waylandDisplay}, displays);
    QTEST(choice.platform, "platform");
    if (problem.isEmpty())
        QVERIFY2(choice.problem.isEmpty(), qPrintable(choice.problem));
    for (const QString &part : problem.split(u'|', Qt::SkipEmptyParts))
        QVERIFY2(choice.problem.contains(part), qPrintable(choice.problem));
    QVERIFY(!choice.problem.contains(u'\n'));
    QTEST(!displays.askedX11.isEmpty(), "asksX11");
}

void TestSession::waylandProbe_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("decorates");

    QTest::newRow("compositor that decorates")
        << int(Peer::Reply)
        << registryReply({u"wl_compositor"_s, u"zxdg_decoration_manager_v1"_s, u"xdg_wm_base"_s})
        << Answer::Answers << true;
    QTest::newRow("compositor that leaves title bars to clients")
        << int(Peer::Reply) << registryReply({u"wl_compositor"_s, u"xdg_wm_base"_s})
        << Answer::Answers << false;
    QTest::newRow("takes the connection, never answers")
        << int(Peer::Silent) << QByteArray() << Answer::Silent << false;
    QTest::newRow("takes the connection, hangs up")
        << int(Peer::HangUp) << QByteArray() << Answer::Refused << false;
    QTest::newRow("nonsense") << int(Peer::Reply) << QByteArray(16, '\0') << Answer::Refused
                              << false;
}

void TestSession::waylandProbe()
{
    QFETCH(int, behaviour);
    QFETCH(QByteArray, reply);
    const Peer compositor(Peer::Behaviour(behaviour), reply);
    QElapsedTimer clock;
    clock.start();
    const WaylandAnswer answer = SystemDisplayProbes().wayland(compositor.address());
    QTEST(answer.answer, "answer");
    QTEST(answer.decoratesWindows, "decorates");
    QVERIFY(clock.elapsed() < SystemDisplayProbes::Deadline.count() + 500);
}

void TestSession::x11ProbeOfASilentDisplay()
{
    const Peer display(Peer::Silent, {}, true);
    QVERIFY(!display.address().isEmpty());
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(SystemDisplayProbes().x11(display.address()), Answer::Silent);
    QVERIFY(clock.elapsed() < SystemDisplayProbes::Deadline.count() + 500);
    const Peer hangsUp(Peer::HangUp, {}, true);
    QCOMPARE(SystemDisplayProbes().x11(hangsUp.address()), Answer::Refused);
}

void TestSession::busProbe_data()
{
    QTest::addColumn<int>("behaviour");
    // %1: the peer's socket, %2: the same with escapes, %3: its TCP port
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<bool>("answers");

    const int reply = Peer::Reply, silent = Peer::Silent;
    QTest::newRow("a bus") << reply << u"unix:path=%1"_s << false << true;
    QTest::newRow("a bus, escaped path") << reply << u"unix:guid=00,path=%2"_s << false << true;
    QTest::newRow("takes the connection, never answers")
        << silent << u"unix:path=%1"_s << false << false;
    QTest::newRow("no such socket") << reply << u"unix:path=%1-gone"_s << false << false;
    QTest::newRow("silent, then a bus that is gone")
        << silent << u"unix:path=%1;unix:path=/nonexistent/bus"_s << false << false;
    QTest::newRow("over TCP") << reply << u"tcp:host=127.0.0.1,port=%3"_s << true << true;
    QTest::newRow("silent over TCP") << silent << u"tcp:host=127.0.0.1,port=%3"_s << true << false;
    QTest::newRow("a transport that cannot be asked")
        << silent << u"launchd:env=X"_s << false << true;
}

void TestSession::busProbe()
{
    QFETCH(int, behaviour);
    QFETCH(QString, address);
    QFETCH(bool, tcp);
    const Peer bus(Peer::Behaviour(behaviour), "OK 1234deadbeef\r\n", tcp);
    QElapsedTimer clock;
    clock.start();
    address.replace(u"%1"_s, bus.address())
        .replace(u"%2"_s, QString(bus.address()).replace(u"/"_s, u"%2f"_s))
        .replace(u"%3"_s, QString::number(bus.port()));
    QTEST(busAnswers(address, 400ms), "answers");
    QVERIFY(clock.elapsed() < 900);
}

void TestSession::qtCommandLine_data()
{
    QTest::addColumn<QByteArrayList>("given");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QByteArrayList>("qt");

    const QByteArray app = "tovrin-color-picker";
    QTest::newRow("nothing given")
        << QByteArrayList{app} << u"xcb"_s << QByteArrayList{app, "-platform", "xcb"};
    QTest::newRow("a list, of which xcb was chosen")
        << QByteArrayList{app, "-platform", "wayland;xcb"} << u"xcb"_s
        << QByteArrayList{app, "-platform", "xcb"};
    QTest::newRow("--platform") << QByteArrayList{app, "--platform", "wayland;xcb"} << u"xcb"_s
                                << QByteArrayList{app, "-platform", "xcb"};
    QTest::newRow("-display kept") << QByteArrayList{app, "-display", ":5"} << u"xcb"_s
                                   << QByteArrayList{app, "-platform", "xcb", "-display", ":5"};
    QTest::newRow("Qt's other options dropped")
        << QByteArrayList{app,        "-stylesheet", "/etc/passwd", "-style",           "fusion",
                          "-reverse", "-session",    "x",           "-qwindowgeometry", "1x1+0+0"}
        << u"wayland"_s << QByteArrayList{app, "-platform", "wayland"};
    QTest::newRow("no name") << QByteArrayList{} << u"xcb"_s
                             << QByteArrayList{QByteArray(), "-platform", "xcb"};
}

void TestSession::qtCommandLine()
{
    QFETCH(QByteArrayList, given);
    QFETCH(QString, chosen);
    std::vector<char *> argv;
    for (QByteArray &argument : given)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    QTEST(::qtCommandLine(int(given.size()), argv.data(), chosen), "qt");
}

QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
