// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// Session bus addresses, as DBUS_SESSION_BUS_ADDRESS brings them. An input whose first byte is
// even is an address as it is; one whose first byte is odd describes entries, which are written
// out with their values escaped as libdbus escapes them, and must read back as written.

#include "fuzz_check.h"
#include "session/session_bus.h"
#include "session/socket_io.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArrayList>
#include <algorithm>
#include <array>

namespace {

// What libdbus leaves unescaped in a value; every other byte is written %xx.
bool optionallyEscaped(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           QByteArrayView("-_/.\\*").contains(c);
}

QByteArray escaped(const QByteArray &value, FuzzedDataProvider &input)
{
    QByteArray text;
    for (const char c : value) {
        if (optionallyEscaped(c) && input.ConsumeBool()) {
            text += c;
        } else {
            const QByteArray hex = QByteArray(1, c).toHex();
            text += '%' + (input.ConsumeBool() ? hex.toUpper() : hex);
        }
    }
    return text;
}

// The value of the first pair with key, as written.
using Pairs = QList<std::pair<QByteArray, QByteArray>>;
QByteArray firstValue(const Pairs &pairs, const QByteArray &key)
{
    const auto found = std::find_if(pairs.begin(), pairs.end(),
                                    [&key](const auto &pair) { return pair.first == key; });
    return found == pairs.end() ? QByteArray() : found->second;
}

BusEndpoint expected(const QByteArray &transport, bool colon, const Pairs &pairs)
{
    using Kind = BusEndpoint::Kind;
    if (!colon)
        return {};
    if (transport == "unix") {
        if (const QByteArray path = firstValue(pairs, "path"); !path.isEmpty())
            return {Kind::UnixFile, path, {}};
        if (const QByteArray name = firstValue(pairs, "abstract"); !name.isEmpty())
            return {Kind::UnixAbstract, name, {}};
    } else if (transport == "autolaunch" || transport == "unixexec") {
        return {Kind::StartsAProgram, {}, {}};
    } else if (transport == "tcp" && isNumericHost(firstValue(pairs, "host"))) {
        return {Kind::Tcp, firstValue(pairs, "host"), firstValue(pairs, "port")};
    }
    return {};
}

void checkWrittenAddress(FuzzedDataProvider &input)
{
    static const std::array<QByteArray, 8> transports = {
        "unix", "tcp", "autolaunch", "unixexec", "launchd", "systemd", "nonce-tcp", "unix "};
    static const std::array<QByteArray, 10> keys = {
        "path", "abstract", "tmpdir", "dir", "guid", "host", "port", "family", "bind", "runtime"};
    static const std::array<QByteArray, 6> hosts = {"127.0.0.1", "::1",      "localhost",
                                                    "",          "10.1.2.3", "bus.invalid"};
    QByteArrayList entries;
    QList<BusEndpoint> endpoints;
    for (int count = input.ConsumeIntegralInRange(1, 4); count > 0; --count) {
        const QByteArray transport = transports[input.ConsumeIntegralInRange<size_t>(0, 7)];
        const bool colon = input.ConsumeIntegralInRange(0, 7) != 0;
        Pairs pairs;
        QByteArrayList written;
        for (int pairCount = input.ConsumeIntegralInRange(0, 4); colon && pairCount > 0;
             --pairCount) {
            const QByteArray key = keys[input.ConsumeIntegralInRange<size_t>(0, 9)];
            const QByteArray value =
                key == "host" && input.ConsumeBool()
                    ? hosts[input.ConsumeIntegralInRange<size_t>(0, 5)]
                    : QByteArray::fromStdString(input.ConsumeRandomLengthString(40));
            pairs.append({key, value});
            written.append(key + '=' + escaped(value, input));
        }
        entries.append(transport + (colon ? ":" + written.join(',') : QByteArray()));
        endpoints.append(expected(transport, colon, pairs));
    }
    FUZZ_CHECK(busEndpoints(entries.join(';')) == endpoints);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0) {
        const QByteArray address(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
        const QList<BusEndpoint> endpoints = busEndpoints(address);
        const QByteArrayList entries = address.split(';');
        FUZZ_CHECK(endpoints.size() == entries.size() - entries.count(QByteArray()));
    } else {
        FuzzedDataProvider input(data + 1, size - 1);
        checkWrittenAddress(input);
    }
    return 0;
}
