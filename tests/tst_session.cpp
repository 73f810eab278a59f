// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "session/desktop_session.h"
#include "session/display_probes.h"
#include "session/platform_choice.h"
#include "session/runtime_directory.h"
#include "session/session_bus.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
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
    // Stream: sends without end once it has read something, never a line end.
    enum Behaviour { Silent, HangUp, Reply, Stream };
    enum class Transport { Unix, Tcp, Abstract };

    // A Unix socket in a folder of its own (named name there, bytes), an abstract one, or TCP
    // on the loopback.
    explicit Peer(Behaviour behaviour, QByteArray reply = {}, Transport transport = Transport::Unix,
                  const QByteArray &name = "socket")
        : m_behaviour(behaviour), m_reply(std::move(reply))
    {
        if (transport == Transport::Tcp) {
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
            const bool abstract = transport == Transport::Abstract;
            m_path = abstract ? "tovrin-test-" + QByteArray::number(getpid()) + '-' + name
                              : QFile::encodeName(m_folder.path()) + '/' + name;
            m_address = QFile::decodeName(m_path);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path + (abstract ? 1 : 0), m_path.constData(),
                     sizeof address.sun_path - 1);
            bind(m_fd, reinterpret_cast<sockaddr *>(&address),
                 abstract ? socklen_t(offsetof(sockaddr_un, sun_path) + 1 + m_path.size())
                          : socklen_t(sizeof address));
        }
        listen(m_fd, 4);
        m_thread = std::thread([this] { serve(); });
    }
    ~Peer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
        // QTemporaryDir removes only names that are UTF-8.
        if (m_folder.isValid() && m_path.startsWith('/'))
            ::unlink(m_path.constData());
    }
    QString address() const { return m_address; }
    // A Unix socket's file name, or its abstract name, as bytes.
    QByteArray path() const { return m_path; }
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
            while (m_behaviour == Stream && !m_stop) {
                const QByteArray more(4096, 'A');
                if (send(client, more.constData(), size_t(more.size()), MSG_NOSIGNAL) < 0)
                    break;
            }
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
    QByteArray m_path;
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

// Who draws a Wayland window's title bar: the compositor, or the program itself.
enum class TitleBars { Compositor, Client };
enum class WaylandPlugin { Installed, Missing };
enum class AsksX11 { Yes, No };

} // namespace

Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Peer::Behaviour)
Q_DECLARE_METATYPE(Peer::Transport)
Q_DECLARE_METATYPE(TitleBars)
Q_DECLARE_METATYPE(WaylandPlugin)
Q_DECLARE_METATYPE(AsksX11)
Q_DECLARE_METATYPE(BusAnswer)

class TestSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void choosePlatform_data();
    void choosePlatform();
    void xwaylandChoiceIsTold_data();
    void xwaylandChoiceIsTold();
    void waylandProbe_data();
    void waylandProbe();
    void x11ProbeOfASilentDisplay();
    void busProbe_data();
    void busProbe();
    void runtimeDirectory();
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
    QTest::addColumn<TitleBars>("titleBars");
    QTest::addColumn<WaylandPlugin>("plugin");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("problem"); // parts of the one line, split by |; or empty
    QTest::addColumn<AsksX11>("asksX11");

    const QString x = u":0"_s, w = u"wayland-0"_s, none;
    const Answer yes = Answer::Answers, no = Answer::Refused, silent = Answer::Silent;
    const TitleBars drawn = TitleBars::Compositor, bare = TitleBars::Client;
    const WaylandPlugin plugin = WaylandPlugin::Installed, noPlugin = WaylandPlugin::Missing;
    const AsksX11 asksX = AsksX11::Yes, leavesX = AsksX11::No;
    // requested, DISPLAY, WAYLAND_DISPLAY, X, compositor, title bars, plugin
    QTest::newRow("X11 session") << none << x << none << yes << no << bare << plugin << u"xcb"_s
                                 << none << asksX;
    QTest::newRow("decorating compositor: natively, X never asked")
        << none << x << w << yes << yes << drawn << plugin << u"wayland"_s << none << leavesX;
    QTest::newRow("compositor without title bars: Xwayland, decorated")
        << none << x << w << yes << yes << bare << plugin << u"xcb"_s << none << asksX;
    QTest::newRow("compositor without title bars, X silent: natively")
        << none << x << w << silent << yes << bare << plugin << u"wayland"_s << none << asksX;
    QTest::newRow("compositor without title bars and no X: natively")
        << none << none << w << no << yes << bare << plugin << u"wayland"_s << none << leavesX;
    QTest::newRow("Wayland without the plugin, Xwayland serves")
        << none << x << w << yes << yes << drawn << noPlugin << u"xcb"_s << none << asksX;
    QTest::newRow("Wayland only, without the plugin")
        << none << none << w << no << yes << drawn << noPlugin << none
        << u"install the package qt6-wayland"_s << leavesX;
    QTest::newRow("dead compositor") << none << none << u"wayland-9"_s << no << no << bare << plugin
                                     << none << u"Wayland display 'wayland-9'"_s << leavesX;
    QTest::newRow("silent compositor, X serves")
        << none << x << w << yes << silent << bare << plugin << u"xcb"_s << none << asksX;
    QTest::newRow("silent compositor alone") << none << none << w << no << silent << bare << plugin
                                             << none << u"'wayland-0' does not answer"_s << leavesX;
    QTest::newRow("dead X display") << none << u":99"_s << none << no << no << bare << plugin
                                    << none << u"X display ':99'"_s << asksX;
    QTest::newRow("silent X display") << none << u":99"_s << none << silent << no << bare << plugin
                                      << none << u"':99' does not answer"_s << asksX;
    QTest::newRow("a screen the display lacks")
        << none << u":0.5"_s << none << Answer::NoSuchScreen << no << bare << plugin << none
        << u"has no screen 5: set DISPLAY to a screen it has, such as ':0'"_s << asksX;
    QTest::newRow("no display at all") << none << none << none << no << no << bare << plugin << none
                                       << u"neither WAYLAND_DISPLAY nor DISPLAY"_s << leavesX;
    QTest::newRow("xcb asked, X answers")
        << u"xcb"_s << x << w << yes << yes << drawn << plugin << u"xcb"_s << none << asksX;
    QTest::newRow("XCB asked: Qt ignores case")
        << u"XCB"_s << x << none << yes << no << bare << plugin << u"XCB"_s << none << asksX;
    QTest::newRow("XCB asked, display dead") << u"XCB"_s << u":99"_s << none << no << no << bare
                                             << plugin << none << u"X display ':99'"_s << asksX;
    QTest::newRow("xcb asked, no DISPLAY") << u"xcb"_s << none << none << no << no << bare << plugin
                                           << none << u"DISPLAY is not set"_s << leavesX;
    QTest::newRow("wayland asked without the plugin")
        << u"wayland"_s << x << w << yes << yes << drawn << noPlugin << none << u"qt6-wayland"_s
        << leavesX;
    QTest::newRow("wayland asked, compositor without title bars: as asked")
        << u"wayland"_s << x << w << yes << yes << bare << plugin << u"wayland"_s << none
        << leavesX;
    QTest::newRow("fallback list, no compositor: X") << u"wayland;xcb"_s << x << none << yes << no
                                                     << bare << plugin << u"xcb"_s << none << asksX;
    QTest::newRow("fallback list, compositor serves")
        << u"wayland;xcb"_s << x << w << yes << yes << drawn << plugin << u"wayland"_s << none
        << leavesX;
    QTest::newRow("fallback list, none serves")
        << u"wayland;xcb"_s << u":99"_s << w << no << no << bare << plugin << none
        << u"Wayland display 'wayland-0'|X display ':99'"_s << asksX;
    QTest::newRow("unknown platform: Qt's list")
        << u"nonsense"_s << x << none << yes << no << bare << plugin << none
        << u"no Qt platform plugin 'nonsense'; the available ones are offscreen, wayland, "
           u"wayland-egl, xcb"_s
        << leavesX;
    QTest::newRow("unknown first in a list") << u"nonsense;xcb"_s << x << none << yes << no << bare
                                             << plugin << u"xcb"_s << none << asksX;
    QTest::newRow("offscreen needs no display")
        << u"offscreen"_s << none << none << no << no << bare << plugin << u"offscreen"_s << none
        << leavesX;
}

void TestSession::choosePlatform()
{
    QFETCH(QString, requested);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, problem);
    QFETCH(Answer, x11);
    QFETCH(Answer, wayland);
    QFETCH(TitleBars, titleBars);
    QFETCH(WaylandPlugin, plugin);
    FakeDisplays displays;
    displays.x11Answer = x11;
    displays.waylandAnswer = {wayland, titleBars == TitleBars::Compositor};
    displays.plugin = plugin == WaylandPlugin::Installed;

    const PlatformChoice choice = ::choosePlatform({requested, display, waylandDisplay}, displays);
    QTEST(choice.platform, "platform");
    if (problem.isEmpty())
        QVERIFY2(choice.problem.isEmpty(), qPrintable(choice.problem));
    for (const QString &part : problem.split(u'|', Qt::SkipEmptyParts))
        QVERIFY2(choice.problem.contains(part), qPrintable(choice.problem));
    QVERIFY(!choice.problem.contains(u'\n'));
    QTEST(displays.askedX11.isEmpty() ? AsksX11::No : AsksX11::Yes, "asksX11");
}

void TestSession::xwaylandChoiceIsTold_data()
{
    QTest::addColumn<TitleBars>("titleBars");
    QTest::addColumn<Answer>("x11");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("lines");

    const QString told = u"tovrin.session: the compositor leaves title bars to its clients: "
                         u"running through Xwayland, where it draws them; "
                         u"QT_QPA_PLATFORM=wayland runs natively"_s;
    QTest::newRow("without title bars: Xwayland, told")
        << TitleBars::Client << Answer::Answers << u"xcb"_s << QStringList{told};
    QTest::newRow("with title bars: natively")
        << TitleBars::Compositor << Answer::Answers << u"wayland"_s << QStringList{};
    QTest::newRow("without title bars, no X: natively")
        << TitleBars::Client << Answer::Refused << u"wayland"_s << QStringList{};
}

void TestSession::xwaylandChoiceIsTold()
{
    QFETCH(TitleBars, titleBars);
    QFETCH(Answer, x11);
    FakeDisplays displays;
    displays.x11Answer = x11;
    displays.waylandAnswer = {Answer::Answers, titleBars == TitleBars::Compositor};
    static QStringList lines;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &context, const QString &message) {
            lines << QString::fromLatin1(context.category) + u": "_s + message;
        });
    const PlatformChoice choice = ::choosePlatform({{}, u":0"_s, u"wayland-0"_s}, displays);
    qInstallMessageHandler(previous);
    QTEST(choice.platform, "platform");
    QTEST(lines, "lines");
}

void TestSession::waylandProbe_data()
{
    QTest::addColumn<Peer::Behaviour>("behaviour");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<TitleBars>("titleBars");

    QTest::newRow("compositor that decorates")
        << Peer::Reply
        << registryReply({u"wl_compositor"_s, u"zxdg_decoration_manager_v1"_s, u"xdg_wm_base"_s})
        << Answer::Answers << TitleBars::Compositor;
    QTest::newRow("compositor that leaves title bars to clients")
        << Peer::Reply << registryReply({u"wl_compositor"_s, u"xdg_wm_base"_s}) << Answer::Answers
        << TitleBars::Client;
    QTest::newRow("takes the connection, never answers")
        << Peer::Silent << QByteArray() << Answer::Silent << TitleBars::Client;
    QTest::newRow("takes the connection, hangs up")
        << Peer::HangUp << QByteArray() << Answer::Refused << TitleBars::Client;
    QTest::newRow("nonsense") << Peer::Reply << QByteArray(16, '\0') << Answer::Refused
                              << TitleBars::Client;
}

void TestSession::waylandProbe()
{
    QFETCH(Peer::Behaviour, behaviour);
    QFETCH(QByteArray, reply);
    const Peer compositor(behaviour, reply);
    QElapsedTimer clock;
    clock.start();
    const WaylandAnswer answer = SystemDisplayProbes().wayland(compositor.address());
    QTEST(answer.answer, "answer");
    QTEST(answer.decoratesWindows ? TitleBars::Compositor : TitleBars::Client, "titleBars");
    QVERIFY(clock.elapsed() < SystemDisplayProbes::Deadline.count() + 500);
}

void TestSession::x11ProbeOfASilentDisplay()
{
    const Peer display(Peer::Silent, {}, Peer::Transport::Tcp);
    QVERIFY(!display.address().isEmpty());
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(SystemDisplayProbes().x11(display.address()), Answer::Silent);
    QVERIFY(clock.elapsed() < SystemDisplayProbes::Deadline.count() + 500);
    const Peer hangsUp(Peer::HangUp, {}, Peer::Transport::Tcp);
    QCOMPARE(SystemDisplayProbes().x11(hangsUp.address()), Answer::Refused);
}

void TestSession::busProbe_data()
{
    QTest::addColumn<Peer::Behaviour>("behaviour");
    QTest::addColumn<Peer::Transport>("transport");
    // The peer's socket's name in its folder (bytes; an abstract one's is made unique)
    QTest::addColumn<QByteArray>("name");
    // %1: the peer's socket, %2: the same with every byte escaped, %3: its TCP port
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<BusAnswer>("answer");

    const Peer::Behaviour reply = Peer::Reply, silent = Peer::Silent, stream = Peer::Stream;
    const Peer::Transport local = Peer::Transport::Unix, tcp = Peer::Transport::Tcp,
                          abstract = Peer::Transport::Abstract;
    const BusAnswer answers = BusAnswer::Answers, fails = BusAnswer::Silent,
                    starts = BusAnswer::WouldStartAProgram;
    const QByteArray socket = "socket";
    QTest::newRow("a bus") << reply << local << socket << "unix:path=%1"_ba << answers;
    QTest::newRow("a bus, escaped path")
        << reply << local << socket << "unix:guid=00,path=%2"_ba << answers;
    QTest::newRow("a socket name that is not UTF-8") << reply << local << "bus-\xff\xfe"_ba
                                                     << "unix:path=%2"_ba << answers;
    QTest::newRow("an abstract socket")
        << reply << abstract << socket << "unix:abstract=%1"_ba << answers;
    QTest::newRow("a path with @ is a file, not the abstract socket")
        << reply << abstract << socket << "unix:path=@%1"_ba << fails;
    QTest::newRow("takes the connection, never answers")
        << silent << local << socket << "unix:path=%1"_ba << fails;
    QTest::newRow("sends without end, no line")
        << stream << local << socket << "unix:path=%1"_ba << fails;
    QTest::newRow("no such socket") << reply << local << socket << "unix:path=%1-gone"_ba << fails;
    QTest::newRow("silent, then a bus that is gone")
        << silent << local << socket << "unix:path=%1;unix:path=/nonexistent/bus"_ba << fails;
    QTest::newRow("over TCP") << reply << tcp << socket << "tcp:host=127.0.0.1,port=%3"_ba
                              << answers;
    QTest::newRow("over TCP to localhost")
        << reply << tcp << socket << "tcp:host=localhost,port=%3"_ba << answers;
    QTest::newRow("silent over TCP")
        << silent << tcp << socket << "tcp:host=127.0.0.1,port=%3"_ba << fails;
    // Looking a name up could wait on DNS with no deadline: libdbus is left to it.
    QTest::newRow("a host name to look up")
        << silent << tcp << socket << "tcp:host=bus.invalid,port=%3"_ba << answers;
    QTest::newRow("a transport that cannot be asked")
        << silent << local << socket << "launchd:env=X"_ba << answers;
    QTest::newRow("autolaunch") << silent << local << socket << "autolaunch:"_ba << starts;
    QTest::newRow("a program to run")
        << silent << local << socket << "unixexec:path=/bin/true"_ba << starts;
    QTest::newRow("a bus before autolaunch")
        << reply << local << socket << "unix:path=%1;autolaunch:"_ba << answers;
    QTest::newRow("a silent bus, then autolaunch")
        << silent << local << socket << "unix:path=%1;autolaunch:"_ba << starts;
}

void TestSession::busProbe()
{
    QFETCH(Peer::Behaviour, behaviour);
    QFETCH(Peer::Transport, transport);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, address);
    const Peer bus(behaviour, "OK 1234deadbeef\r\n", transport, name);
    QElapsedTimer clock;
    clock.start();
    address.replace("%1", bus.path())
        .replace("%2", bus.path().toPercentEncoding({}, "/abcdefghijklmnopqrstuvwxyz"))
        .replace("%3", QByteArray::number(bus.port()));
    QTEST(busAnswers(address, 400ms), "answer");
    QVERIFY(clock.elapsed() < 900);
}

void TestSession::runtimeDirectory()
{
    // What Qt would take as it is; anything else it would make or replace.
    QTemporaryDir folder;
    const QByteArray base = QFile::encodeName(folder.path());
    QVERIFY(::chmod(base.constData(), 0700) == 0);
    QVERIFY(usableRuntimeDirectory(base));
    QVERIFY(!usableRuntimeDirectory(base + "/missing"));
    QVERIFY(!usableRuntimeDirectory(""));
    QVERIFY(!usableRuntimeDirectory("relative"));
    QVERIFY(::chmod(base.constData(), 0755) == 0);
    QVERIFY(!usableRuntimeDirectory(base));
    QVERIFY(::chmod(base.constData(), 0700) == 0);
    QVERIFY(::symlink(base.constData(), (base + "/link").constData()) == 0);
    QVERIFY(!usableRuntimeDirectory(base + "/link"));
    QFile file(folder.filePath(u"file"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(!usableRuntimeDirectory(base + "/file"));
    QVERIFY(!usableRuntimeDirectory("/proc/self"));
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
