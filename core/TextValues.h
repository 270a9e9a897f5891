// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

// The value rules every window shares: how a text becomes a number, and how a
// number becomes text when no picture pattern is given.
namespace core {

// Numeric value of a text: its leading decimal number (full stop as separator,
// blanks anywhere ignored, optional sign and exponent), 0 when it does not start
// with a number. Where the locale writes decimals with a comma, a comma is a
// decimal separator too, and its digit-group separators (the no-break spaces of
// French) between digits are skipped; elsewhere a comma ends the number. A
// number too large for a double reads as an infinity, which the callers treat
// as a failed step.
double numericValue(QStringView text, const QLocale &locale = QLocale());

// Strict, locale-aware conversion of a grid cell: the whole text (blanks
// around it allowed) must be a number written with the locale's separator.
std::optional<double> convertCell(const QString &text, const QLocale &locale = QLocale());

// General number form: up to 15 significant digits, the locale's decimal
// separator, no grouping.
QString generalNumber(double value, const QLocale &locale = QLocale());

// General form with one leading blank before a number that is not negative.
QString strForm(double value, const QLocale &locale = QLocale());

// The value rounded to 12 significant digits, so that integer cuts are not
// thrown off by binary noise (42/60 × 60 gives 41.99999999999996).
double snap12(double value);

// Integer part (towards minus infinity, as the cut of a whole number), after snapping.
double wholePart(double value);

} // namespace core
