#include "Conversions.h"

#include "Currency.h"
#include "NumberFormat.h"
#include "TextValues.h"

namespace converter {

QString horsLimites()
{
    return QStringLiteral("hors limites");
}

std::optional<double> francsFromEuros(double euros)
{
    const double centimes = Taux * euros;
    const std::optional<Currency> rounded = Currency::fromDouble(centimes);
    if (!rounded)
        return std::nullopt;
    return rounded->toDouble() / 100.0;
}

std::optional<double> eurosFromFrancs(double francs)
{
    const double centaines = francs / Taux;
    const std::optional<Currency> rounded = Currency::fromDouble(centaines);
    if (!rounded)
        return std::nullopt;
    const std::optional<Currency> euros = rounded->times(100);
    if (!euros)
        return std::nullopt;
    return euros->toDouble();
}

QString eurosEnFrancs(const QString &euros, const QLocale &locale)
{
    const std::optional<double> francs = francsFromEuros(common::numericValue(euros));
    return francs ? common::formatNumber(*francs, u".00", locale) : horsLimites();
}

QString francsEnEuros(const QString &francs, const QLocale &locale)
{
    const std::optional<double> euros = eurosFromFrancs(common::numericValue(francs));
    return euros ? common::formatNumber(*euros, u"0.00", locale) : horsLimites();
}

} // namespace converter
