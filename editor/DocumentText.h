// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace editor {

// How a document's bytes were laid out, so that saving writes it back the way it was read.
// The program's own files are Windows-1252 with CR LF line ends; that is also the form of a new text.
enum class TextEncoding
{
    Windows1252,
    Utf8,
    Utf8WithBom
};
enum class LineEnd
{
    CrLf,
    Lf,
    Cr
};

struct TextForm
{
    TextEncoding encoding = TextEncoding::Windows1252;
    LineEnd lineEnd = LineEnd::CrLf;
    friend bool operator==(const TextForm &, const TextForm &) = default;
};

struct DecodedText
{
    QString text; // line ends as single line feeds, the way the text box holds them
    TextForm form;
};

// UTF-8 when the bytes are valid UTF-8 with at least one non-ASCII character, Windows-1252 otherwise
// (plain ASCII is both). Empty for a binary file (one holding a zero byte): the text box is for text.
std::optional<DecodedText> decodeText(const QByteArray &bytes);

// The text followed by one line end, in the document's form. A Windows-1252 document that now holds
// a character Windows-1252 lacks is written as UTF-8 rather than losing it; form then says so.
QByteArray encodeText(const QString &text, TextForm &form);

} // namespace editor
