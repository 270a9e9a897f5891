// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The two conversions of the converter, from the text of an input box to the
// text of its result label.
namespace converter {

// 6.55957 francs to the euro, times 100: euros times it give centimes, francs
// divided by it give hundreds of euros.
constexpr double Rate = 655.957;

// What a result label shows when the amount leaves the currency range or the
// typed number overflows a double.
QString outOfRangeText();

// Euros to francs: centimes rounded once to the ten-thousandth, then divided
// by 100 in double precision. Nothing when out of range.
std::optional<double> francsFromEuros(double euros);

// Francs to euros: hundreds of euros rounded once to the ten-thousandth (so the
// euros to the cent), times 100 exactly. Nothing when out of range.
std::optional<double> eurosFromFrancs(double francs);

// Input text read as a text box is (core::numericValue: blanks ignored, a full
// stop and, where the locale writes one, a comma as decimal separator); francs
// shown with ".00", euros with "0.00", in the locale's separator.
QString francsTextFromEuros(const QString &euros, const QLocale &locale = QLocale());
QString eurosTextFromFrancs(const QString &francs, const QLocale &locale = QLocale());

} // namespace converter
