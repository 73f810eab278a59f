// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "session/display_probes.h"

#include "session/socket_io.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <cstring>
#include <future>
#include <thread>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

QString waylandSocketPath(const QString &display)
{
    if (QDir::isAbsolutePath(display))
        return display;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : runtime + u'/' + display;
}

// Reads the Wayland wire protocol: 32-bit words in the host's order, each message headed by
// its object and (size << 16 | opcode).
class WaylandReader
{
public:
    explicit WaylandReader(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    // The next whole message, or false where the bytes end first.
    bool next(quint32 *object, quint32 *opcode, QByteArray *body)
    {
        if (m_bytes.size() - m_at < 8)
            return false;
        const quint32 sizeAndOpcode = word(m_at + 4);
        const qsizetype size = sizeAndOpcode >> 16;
        if (size < 8 || m_bytes.size() - m_at < size)
            return false;
        *object = word(m_at);
        *opcode = sizeAndOpcode & 0xffff;
        *body = m_bytes.mid(m_at + 8, size - 8);
        m_at += size;
        return true;
    }
    void append(const QByteArray &more) { m_bytes += more; }
    bool malformed() const { return m_bytes.size() - m_at >= 8 && (word(m_at + 4) >> 16) < 8; }

    static quint32 word(const QByteArray &bytes, qsizetype at)
    {
        quint32 value = 0;
        std::memcpy(&value, bytes.constData() + at, sizeof value);
        return value;
    }

private:
    quint32 word(qsizetype at) const { return word(m_bytes, at); }

    QByteArray m_bytes;
    qsizetype m_at = 0;
};

QByteArray waylandRequest(quint32 object, quint16 opcode, quint32 argument)
{
    const quint32 words[3] = {object, 12u << 16 | opcode, argument};
    return QByteArray(reinterpret_cast<const char *>(words), sizeof words);
}

// The interface name that a wl_registry.global event announces.
QString announcedInterface(const QByteArray &body)
{
    if (body.size() < 8)
        return {};
    const quint32 length = WaylandReader::word(body, 4);
    if (length == 0 || length > quint32(body.size() - 8))
        return {};
    return QString::fromLatin1(body.constData() + 8, qsizetype(length) - 1);
}

} // namespace

Answer SystemDisplayProbes::x11(const QString &display)
{
    // libxcb waits for the setup reply without a deadline: let a thread wait for it. Where
    // the display stays silent the thread stays blocked, and the program goes on without it.
    auto promise = std::make_shared<std::promise<Answer>>();
    std::future<Answer> answer = promise->get_future();
    std::thread([promise, name = display.toLocal8Bit()] {
        int screen = 0;
        xcb_connection_t *connection = xcb_connect(name.constData(), &screen);
        Answer result = Answer::Answers;
        if (const int error = xcb_connection_has_error(connection))
            result =
                error == XCB_CONN_CLOSED_INVALID_SCREEN ? Answer::NoSuchScreen : Answer::Refused;
        else if (screen < 0 || screen >= xcb_setup_roots_length(xcb_get_setup(connection)))
            result = Answer::NoSuchScreen;
        xcb_disconnect(connection);
        promise->set_value(result);
    }).detach();
    if (answer.wait_for(Deadline) != std::future_status::ready)
        return Answer::Silent;
    return answer.get();
}

WaylandAnswer SystemDisplayProbes::wayland(const QString &display)
{
    // A socket handed down by the parent cannot be asked without taking it from Qt.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return {Answer::Answers, true};
    const auto deadline = std::chrono::steady_clock::now() + Deadline;
    SocketConnection socket = connectUnixSocket(waylandSocketPath(display), deadline);
    if (!socket.isOpen())
        return {socket.timedOut() ? Answer::Silent : Answer::Refused, false};

    // wl_display.get_registry (new registry 2), then wl_display.sync (new callback 3): the
    // callback's done event comes after the registry has announced every global.
    constexpr quint32 Display = 1, Registry = 2, Callback = 3;
    if (!socket.send(waylandRequest(Display, 1, Registry) + waylandRequest(Display, 0, Callback),
                     deadline))
        return {socket.timedOut() ? Answer::Silent : Answer::Refused, false};
    WaylandReader reader({});
    bool decorates = false;
    for (;;) {
        const QByteArray more = socket.receive(deadline);
        if (more.isEmpty())
            return {socket.timedOut() ? Answer::Silent : Answer::Refused, false};
        reader.append(more);
        quint32 object = 0, opcode = 0;
        QByteArray body;
        while (reader.next(&object, &opcode, &body)) {
            if (object == Registry && opcode == 0 &&
                announcedInterface(body) == u"zxdg_decoration_manager_v1"_s)
                decorates = true;
            else if (object == Callback && opcode == 0)
                return {Answer::Answers, decorates};
            else if (object == Display && opcode == 0) // wl_display.error
                return {Answer::Refused, false};
        }
        if (reader.malformed())
            return {Answer::Refused, false};
    }
}

bool SystemDisplayProbes::waylandPluginInstalled()
{
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             u"/platforms/libqwayland-generic.so"_s);
}

QStringList SystemDisplayProbes::platformPlugins()
{
    // Read from the plugins' metadata, as Qt reads them, without loading them.
    QStringList keys;
    const QDir folder(QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms"_s);
    for (const QString &file : folder.entryList({u"*.so"_s}, QDir::Files, QDir::Name)) {
        const QJsonObject metaData =
            QPluginLoader(folder.filePath(file)).metaData().value(u"MetaData"_s).toObject();
        for (const auto key : metaData.value(u"Keys"_s).toArray())
            keys << key.toString().toLower();
    }
    keys.sort();
    keys.removeDuplicates();
    return keys;
}
