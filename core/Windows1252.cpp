// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Windows1252.h"

#include <array>

namespace core {

namespace {

// Characters of the bytes 0x80 to 0x9F; the others are those of Latin-1.
constexpr std::array<char16_t, 32> highTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

// Codes equal to their byte are answered first; the rest are searched in the table, where U+20AC
// at index 0 gives 0x80.
std::optional<char> windows1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < highTable.size(); ++i) {
        if (highTable[i] == c)
            return char(0x80 + i);
    }
    return std::nullopt;
}

QString fromWindows1252(QByteArrayView bytes)
{
    // One byte gives exactly one QChar, so the loop fills every position left uninitialized here.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes) {
        // Plain char may be signed: without this cast, bytes from 0x80 up could turn negative and
        // miss the table range.
        const auto u = static_cast<unsigned char>(b);
        *out++ = (u >= 0x80 && u < 0xA0) ? QChar(highTable[u - 0x80]) : QChar(char16_t(u));
    }
    return text;
}

QByteArray toWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Skips the second half of a pair; the first half, still in c, has no byte and yields the
        // single "?".
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes.append(windows1252Byte(c.unicode()).value_or('?'));
    }
    return bytes;
}

// Stops at the first character without a byte, so the caller can choose another encoding before
// anything is lost.
std::optional<QByteArray> toWindows1252Exact(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const std::optional<char> b = windows1252Byte(c.unicode());
        if (!b)
            return std::nullopt;
        bytes.append(*b);
    }
    return bytes;
}

} // namespace core
