// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

namespace core {

// A number through a picture pattern made of "0" (a digit always shown) and
// "." (the locale's decimal separator): "0", "00", "0000", "00.0", "000.0",
// "00.00", "0.00", ".00". Rounds half away from zero at the last shown
// decimal, working on the shortest decimal form of the double, and keeps
// integer digits beyond those of the pattern. A negative number that rounds
// to zero keeps its minus sign.
QString formatNumber(double value, QStringView pattern, const QLocale &locale = QLocale());
// The same with the decimal separator given, for callers formatting many numbers.
QString formatNumber(double value, QStringView pattern, QStringView decimalSeparator);

// A text through a character pattern of "@" positions, "!" meaning left
// alignment: "!@@@@@@" pads the text on the right to at least six characters.
QString formatText(const QString &text, QStringView pattern);

// Whole-number rounding with an exact half going to the even number, after
// snapping away binary noise (8.67 gives 9, 15.5 gives 16, 14.5 gives 14).
double roundHalfEven(double value);

} // namespace core
