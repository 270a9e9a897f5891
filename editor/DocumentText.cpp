#include "editor/DocumentText.h"

#include "core/Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

bool hasNonAscii(const QByteArray &bytes)
{
    for (char b : bytes) {
        if (uchar(b) >= 0x80)
            return true;
    }
    return false;
}

} // namespace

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
            text = core::fromWindows1252(bytes);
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
