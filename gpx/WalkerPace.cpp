// SPDX-License-Identifier: GPL-3.0-or-later
#include "gpx/WalkerPace.h"

#include "route/ItineraryRecords.h"

#include <QStringList>

#include <cmath>

namespace gpx {

namespace {

// The first field says which form the rest is in, so that a later form is not misread.
const QString FormTag = QStringLiteral("1");
const QChar Separator = QLatin1Char(';');
constexpr int FieldCount = 3 + 2 * WalkerPace::FigureCount;

// The report's records' C form: the same text reads back to the same double.
QString number(double value)
{
    return route::recordNumber(value);
}

std::optional<double> readNumber(QStringView field)
{
    return route::readRecordNumber(field);
}

// What a walk gave of each figure.
std::optional<double> walkFigure(const WalkSpeeds &walk, int which)
{
    switch (which) {
    case WalkerPace::Gentle:
    case WalkerPace::Medium:
    case WalkerPace::Steep:
        return walk.kmh[which];
    case WalkerPace::Flat:
        return walk.flatKmh;
    case WalkerPace::Ascent:
        return walk.ascentMetresPerHour;
    case WalkerPace::Descent:
        return walk.descentMetresPerHour;
    }
    return std::nullopt;
}

// A stored figure outside what a walk can give was not written by the program.
bool plausible(int which, double value)
{
    switch (which) {
    case WalkerPace::Ascent:
        return value >= MinPlausibleAscent && value <= MaxPlausibleAscent;
    case WalkerPace::Descent:
        return value >= MinPlausibleDescent && value <= MaxPlausibleDescent;
    default:
        return value >= MinPlausibleKmh && value <= MaxPlausibleKmh;
    }
}

QString figureText(const WalkerPace &pace, WalkerPace::Figure which, const QLocale &locale)
{
    const std::optional<double> value = pace.figure(which);
    if (!value)
        return {};
    return which >= WalkerPace::Ascent ? QString::number(*value, 'f', 0) : speedText(*value, locale);
}

// « à plat 4,8 km/h, montée 350 m/h, descente 480 m/h », the standard's own for a rate not learned.
QString ratesText(const WalkerPace &pace, const QLocale &locale)
{
    const route::WalkingRates standard;
    const auto rate = [&](WalkerPace::Figure which, const QString &unit, const QString &standardFigure) {
        const QString figure = figureText(pace, which, locale);
        return figure.isEmpty() ? standardFigure + unit + QStringLiteral(" (norme)") : figure + unit;
    };
    return QStringLiteral("à plat ") +
           rate(WalkerPace::Flat, QStringLiteral(" km/h"), speedText(standard.kmPerHour, locale)) +
           QStringLiteral(", montée ") +
           rate(WalkerPace::Ascent, QStringLiteral(" m/h"),
                QString::number(standard.ascentMetresPerHour, 'f', 0)) +
           QStringLiteral(", descente ") +
           rate(WalkerPace::Descent, QStringLiteral(" m/h"),
                QString::number(standard.descentMetresPerHour, 'f', 0));
}

} // namespace

std::optional<WalkerPace> WalkerPace::fromText(QStringView text)
{
    const QList<QStringView> fields = text.split(Separator);
    if (fields.size() != FieldCount || fields[0].trimmed() != FormTag)
        return std::nullopt;
    double values[FieldCount - 1];
    for (int i = 1; i < FieldCount; ++i) {
        const std::optional<double> value = readNumber(fields[i]);
        if (!value)
            return std::nullopt;
        values[i - 1] = *value;
    }
    WalkerPace pace;
    if (values[0] < 1 || values[0] > 1e6 || values[0] != std::floor(values[0]) || values[1] <= 0.0)
        return std::nullopt;
    pace.m_walks = int(values[0]);
    pace.m_hours = values[1];
    for (int f = 0; f < FigureCount; ++f) {
        Mean &mean = pace.m_means[f];
        mean.value = values[2 + 2 * f];
        mean.hours = values[3 + 2 * f];
        if (mean.hours < 0.0 || mean.hours > pace.m_hours * (1.0 + 1e-9) ||
            (mean.hours > 0.0 && !plausible(f, mean.value)))
            return std::nullopt;
    }
    return pace;
}

QString WalkerPace::text() const
{
    QStringList fields = {FormTag, QString::number(m_walks), number(m_hours)};
    for (const Mean &mean : m_means)
        fields << number(mean.hours > 0.0 ? mean.value : 0.0) << number(mean.hours);
    return fields.join(Separator);
}

WalkerPace WalkerPace::withWalk(const WalkSpeeds &walk) const
{
    WalkerPace pace = *this;
    const double hours = walk.walkingHours;
    if (!(hours > 0.0) || !std::isfinite(hours))
        return pace;
    pace.m_walks += 1;
    pace.m_hours += hours;
    for (int f = 0; f < FigureCount; ++f) {
        const std::optional<double> value = walkFigure(walk, f);
        if (!value)
            continue;
        Mean &mean = pace.m_means[f];
        mean.value = (mean.value * mean.hours + *value * hours) / (mean.hours + hours);
        mean.hours += hours;
    }
    return pace;
}

std::optional<double> WalkerPace::figure(Figure which) const
{
    const Mean &mean = m_means[which];
    if (mean.hours <= 0.0)
        return std::nullopt;
    if (which >= Ascent)
        return std::round(mean.value);
    return std::round(mean.value * 10.0) / 10.0;
}

std::optional<route::KeptRates> WalkerPace::keptRates() const
{
    const std::optional<double> flat = figure(Flat);
    const std::optional<double> ascent = figure(Ascent);
    const std::optional<double> descent = figure(Descent);
    if (!flat && !ascent && !descent)
        return std::nullopt;
    route::KeptRates kept;
    kept.rates.kmPerHour = flat.value_or(kept.rates.kmPerHour);
    kept.rates.ascentMetresPerHour = ascent.value_or(kept.rates.ascentMetresPerHour);
    kept.rates.descentMetresPerHour = descent.value_or(kept.rates.descentMetresPerHour);
    kept.walks = m_walks;
    kept.hours = m_hours;
    return kept;
}

QString keepPaceQuestion(const WalkSpeeds &walk, const WalkerPace &kept,
                         const std::array<QString, 3> &boxTexts, const QLocale &locale)
{
    // This walk's own rates are those of a pace made of it alone.
    const WalkerPace alone = WalkerPace().withWalk(walk);
    QStringList speeds;
    for (int c = 0; c < 3; ++c) {
        const QString figure = figureText(kept, WalkerPace::Figure(c), locale);
        speeds << QStringLiteral("V%1 %2 km/h")
                      .arg(c + 1)
                      .arg(figure.isEmpty() ? boxTexts[c].trimmed() : figure);
    }
    return QStringLiteral("Allures DIN 33466 de cette marche : ") + ratesText(alone, locale) +
           QStringLiteral(".\n« ") + KeepPaceButton + QStringLiteral(" » les garde comme les vôtres : ") +
           speeds.join(QStringLiteral(", ")) + QStringLiteral(", ") + ratesText(kept, locale) +
           QStringLiteral(", ") + route::keptRatesSource(kept.walks(), kept.hours()) + QLatin1Char('.');
}

} // namespace gpx
