// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/DocumentText.h"

#include "core/Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace editor {

namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF");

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

// Where the first byte of 0x80 or more is, or the size when there is none; eight bytes at a time.
qsizetype firstNonAscii(QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        if (word & 0x8080808080808080ULL)
            break;
    }
    while (i < bytes.size() && uchar(data[i]) < 0x80)
        ++i;
    return i;
}

// Well-formed UTF-8 as the decoder takes it: no overlong form, no surrogate, nothing past U+10FFFF and no
// sequence cut short. It only looks, so that a Windows-1252 file is decoded once, and stops at the first
// fault, which in such a file is usually its first accented letter.
bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p < end) {
        const qsizetype ascii = firstNonAscii(QByteArrayView(p, end - p));
        p += ascii;
        if (p == end)
            break;
        const uchar lead = *p;
        qsizetype continuations = 0;
        uchar low = 0x80, high = 0xBF; // the allowed range of the second byte
        if (lead < 0xC2) {
            return false;
        } else if (lead < 0xE0) {
            continuations = 1;
        } else if (lead < 0xF0) {
            continuations = 2;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead < 0xF5) {
            continuations = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (end - p <= continuations || p[1] < low || p[1] > high)
            return false;
        for (qsizetype k = 2; k <= continuations; ++k) {
            if ((p[k] & 0xC0) != 0x80)
                return false;
        }
        p += continuations + 1;
    }
    return true;
}

// CR LF and lone CR become LF, in place: one pass over the text from its first CR, no copy.
void foldLineEnds(QString &text)
{
    const qsizetype first = text.indexOf(u'\r');
    if (first < 0)
        return;
    QChar *const data = text.data();
    const qsizetype size = text.size();
    qsizetype out = first;
    for (qsizetype in = first; in < size; ++in) {
        const QChar c = data[in];
        if (c == u'\r') {
            data[out++] = u'\n';
            if (in + 1 < size && data[in + 1] == u'\n')
                ++in;
        } else {
            data[out++] = c;
        }
    }
    text.truncate(out);
}

} // namespace

std::optional<DecodedText> decodeText(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return std::nullopt;

    DecodedText decoded;
    decoded.form.lineEnd = usualLineEnd(bytes);
    const qsizetype nonAscii = firstNonAscii(bytes);
    if (nonAscii == bytes.size()) {
        decoded.text = QString::fromLatin1(bytes);
    } else if (isValidUtf8(QByteArrayView(bytes).sliced(nonAscii))) {
        const bool bom = bytes.startsWith(utf8Bom);
        // ConvertInitialBom keeps a second mark as text: only the first one belongs to the layout.
        // Stateless: a sequence cut short at the end is an error, not something to wait for.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
        decoded.text = utf8.decode(QByteArrayView(bytes).sliced(bom ? utf8Bom.size() : 0));
        decoded.form.encoding = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
        if (utf8.hasError()) { // not reached while the scan agrees with the decoder
            decoded.text = core::fromWindows1252(bytes);
            decoded.form.encoding = TextEncoding::Windows1252;
        }
    } else {
        decoded.text = core::fromWindows1252(bytes);
    }
    // The text box keeps line feeds only; the form remembers what the file had.
    foldLineEnds(decoded.text);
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
        if (std::optional<QByteArray> bytes = core::toWindows1252Exact(laidOut))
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
