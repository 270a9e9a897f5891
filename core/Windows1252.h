// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The character set of the program's own files: one byte a character, the
// bytes 0x80 to 0x9F holding typographic signs (€, ’, œ, …).
namespace core {

// The byte of a character, when the set holds it. The five bytes the set
// leaves undefined stand for the control characters of the same code, so
// that any byte sequence reads back unchanged.
std::optional<char> windows1252Byte(char32_t c);

QString fromWindows1252(QByteArrayView bytes);

// A character outside the set becomes "?" (a surrogate pair, one "?").
QByteArray toWindows1252(QStringView text);

// Empty when a character has no byte in the set.
std::optional<QByteArray> toWindows1252Exact(QStringView text);

} // namespace core
