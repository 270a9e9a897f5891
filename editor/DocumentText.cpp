#include "DocumentText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace editor {

namespace {

// Characters of the bytes 0x80 to 0x9F; the others are those of Latin-1.
constexpr std::array<char16_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const QByteArray utf8Bom("\xEF\xBB\xBF");

std::optional<char> windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < highControls.size(); ++i) {
        if (highControls[i] == c)
            return char(0x80 + i);
    }
    return std::nullopt;
}

LineEnd usualLineEnd(const QByteArray &bytes)
{
    qsizetype crLf = 0, lf = 0, cr = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++crLf;
            ++i;
        } else if (bytes[i] == '\r') {
            ++cr;
        } else if (bytes[i] == '\n') {
            ++lf;
        }
    }
    if (lf > crLf && lf >= cr)
        return LineEnd::Lf;
    if (cr > crLf && cr > lf)
        return LineEnd::Cr;
    return LineEnd::CrLf;
}

QString lineEndText(LineEnd lineEnd)
{
    switch (lineEnd) {
    case LineEnd::Lf:
        return QStringLiteral("\n");
    case LineEnd::Cr:
        return QStringLiteral("\r");
    case LineEnd::CrLf:
        break;
    }
    return QStringLiteral("\r\n");
}

bool hasNonAscii(const QByteArray &bytes)
{
    for (char b : bytes) {
        if (uchar(b) >= 0x80)
            return true;
    }
    return false;
}

} // namespace

QString fromWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char b : bytes) {
        const uchar u = uchar(b);
        *out++ = (u >= 0x80 && u < 0xA0) ? QChar(highControls[u - 0x80]) : QChar(u);
    }
    return text;
}

std::optional<QByteArray> toWindows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const std::optional<char> b = windows1252Byte(c.unicode());
        if (!b)
            return std::nullopt;
        bytes.append(*b);
    }
    return bytes;
}

std::optional<DecodedText> decodeText(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return std::nullopt;

    DecodedText decoded;
    decoded.form.lineEnd = usualLineEnd(bytes);
    QString text;
    if (hasNonAscii(bytes)) {
        const bool bom = bytes.startsWith(utf8Bom);
        // ConvertInitialBom keeps a second mark as text: only the first one belongs to the layout.
        // Stateless: a sequence cut short at the end is an error, not something to wait for.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
        text = utf8.decode(bom ? bytes.mid(utf8Bom.size()) : bytes);
        if (!utf8.hasError()) {
            decoded.form.encoding = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
        } else {
            text = fromWindows1252(bytes);
        }
    } else {
        text = QString::fromLatin1(bytes);
    }
    // The text box keeps line feeds only; the form remembers what the file had.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    decoded.text = text;
    return decoded;
}

QByteArray encodeText(const QString &text, TextForm &form)
{
    QString laidOut = text;
    const QString lineEnd = lineEndText(form.lineEnd);
    if (form.lineEnd != LineEnd::Lf)
        laidOut.replace(QLatin1Char('\n'), lineEnd);
    laidOut += lineEnd;

    if (form.encoding == TextEncoding::Windows1252) {
        if (std::optional<QByteArray> bytes = toWindows1252(laidOut))
            return *bytes;
        form.encoding = TextEncoding::Utf8;
    }
    QStringEncoder utf8(QStringEncoder::Utf8);
    QByteArray bytes = utf8.encode(laidOut);
    if (form.encoding == TextEncoding::Utf8WithBom)
        bytes.prepend(utf8Bom);
    return bytes;
}

} // namespace editor
