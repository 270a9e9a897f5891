// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/Conversions.h"

#include "converter/Currency.h"
#include "core/NumberFormat.h"
#include "core/TextValues.h"

namespace converter {

QString outOfRangeText()
{
    return QStringLiteral("hors limites");
}

std::optional<double> francsFromEuros(double euros)
{
    // Ten euros give 6559.57 centimes, hence 65.5957 francs: the result keeps digits below the
    // centime, left for the display to round.
    const double cents = Rate * euros;
    const std::optional<Currency> rounded = Currency::fromDouble(cents);
    if (!rounded)
        return std::nullopt;
    return rounded->toDouble() / 100.0;
}

std::optional<double> eurosFromFrancs(double francs)
{
    // For 100 francs this is about 0.152449, rounded to 0.1524; times 100 makes 15.24 euros.
    // Rounding after the multiplication would keep four decimals instead of two.
    const double hundredsOfEuros = francs / Rate;
    const std::optional<Currency> rounded = Currency::fromDouble(hundredsOfEuros);
    if (!rounded)
        return std::nullopt;
    const std::optional<Currency> euros = rounded->times(100);
    // An amount that fitted as hundreds of euros can still leave the range once multiplied by 100.
    if (!euros)
        return std::nullopt;
    return euros->toDouble();
}

QString francsTextFromEuros(const QString &euros, const QLocale &locale)
{
    // A typed number too big for a double arrives as an infinity, which Currency refuses, so it
    // ends in the same text as an amount out of range.
    const std::optional<double> francs = francsFromEuros(core::numericValue(euros, locale));
    return francs ? core::formatNumber(*francs, u".00", locale) : outOfRangeText();
}

QString eurosTextFromFrancs(const QString &francs, const QLocale &locale)
{
    const std::optional<double> euros = eurosFromFrancs(core::numericValue(francs, locale));
    return euros ? core::formatNumber(*euros, u"0.00", locale) : outOfRangeText();
}

} // namespace converter
