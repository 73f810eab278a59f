// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color/color_components.h"

#include <QTest>
#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

// The expected text, derived differently from the code under test: from the bit fields and
// the sign, with decimal texts that the standard library writes.
class Expected
{
public:
    Expected()
    {
        for (int value = -255; value <= 255; ++value) {
            const std::string text = std::to_string(value);
            m_texts[static_cast<size_t>(value + 255)] = std::u16string(text.begin(), text.end());
        }
    }

    // A byte of a negative value counts down from 256; a zero byte stays zero.
    static int signedByte(quint32 byte, bool negative)
    {
        return negative && byte != 0 ? static_cast<int>(byte) - 256 : static_cast<int>(byte);
    }

    // Writes the text into out, which holds at least 13 characters; returns its length.
    size_t write(quint32 bits, char16_t *out) const
    {
        const bool negative = (bits & 0x80000000u) != 0;
        const int values[] = {signedByte(bits & 0xFFu, negative),
                              signedByte((bits >> 8) & 0xFFu, negative),
                              static_cast<int>((bits >> 16) & 0xFFu)};
        size_t length = 0;
        for (int value : values) {
            if (length != 0)
                out[length++] = u'|';
            const std::u16string &text = piece(value);
            std::char_traits<char16_t>::copy(out + length, text.data(), text.size());
            length += text.size();
        }
        return length;
    }

    std::u16string text(quint32 bits) const
    {
        char16_t out[16];
        return std::u16string(out, write(bits, out));
    }

private:
    const std::u16string &piece(int value) const
    {
        return m_texts[static_cast<size_t>(value + 255)];
    }
    std::array<std::u16string, 511> m_texts;
};

} // namespace

class TestRgbAllInputs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everySigned32BitValue();
};

void TestRgbAllInputs::everySigned32BitValue()
{
    // A sampling stride for slow builds (sanitizers); 1 checks every value.
    const quint64 stride = qMax(1, qEnvironmentVariableIntValue("RGB_CHECK_STRIDE"));
    const unsigned threads = qMax(2u, std::thread::hardware_concurrency());
    const Expected expected;
    std::atomic<quint64> mismatches{0};
    std::atomic<quint64> firstMismatch{0};
    const auto started = std::chrono::steady_clock::now();

    std::vector<std::thread> workers;
    for (unsigned worker = 0; worker < threads; ++worker) {
        workers.emplace_back([&, worker] {
            for (quint64 bits = worker * stride; bits <= 0xFFFFFFFFull; bits += threads * stride) {
                const QString actual = color_text::rgbString(static_cast<qint32>(bits));
                char16_t wanted[16];
                const size_t length = expected.write(static_cast<quint32>(bits), wanted);
                if (actual.size() != static_cast<qsizetype>(length) ||
                    std::char_traits<char16_t>::compare(
                        reinterpret_cast<const char16_t *>(actual.utf16()), wanted, length) != 0) {
                    if (mismatches++ == 0)
                        firstMismatch = bits;
                }
            }
        });
    }
    for (std::thread &worker : workers)
        worker.join();

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    qInfo("checked %llu inputs on %u threads in %.1f s", (0x100000000ull + stride - 1) / stride,
          threads, seconds);
    const auto bits = static_cast<quint32>(firstMismatch.load());
    QVERIFY2(mismatches == 0,
             qPrintable(QStringLiteral("%1 mismatches; first 0x%2 gives %3, expected %4")
                            .arg(mismatches.load())
                            .arg(bits, 8, 16, QLatin1Char('0'))
                            .arg(color_text::rgbString(static_cast<qint32>(bits)))
                            .arg(QString::fromStdU16String(expected.text(bits)))));
}

QTEST_APPLESS_MAIN(TestRgbAllInputs)
#include "tst_rgb_all_inputs.moc"
