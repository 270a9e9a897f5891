// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/SheetTexts.h"

#include "route/DrawCommand.h"
#include "route/Sunset.h"
#include "route/WalkingStandard.h"

#include <QLocale>

#include <cmath>

namespace editor {

namespace {

QString wholeHours(double hours, int digits)
{
    return QString::number(hours, 'f', 0).rightJustified(digits, QLatin1Char('0'));
}

QString durationText(double hours, int digits)
{
    const std::optional<route::HoursMinutes> hm = route::hoursAndMinutes(hours);
    if (!hm)
        return {};
    return wholeHours(hm->hours, digits) + QStringLiteral(" h ") + hm->minutes;
}

// Past this the records were edited: no date is worked out from them.
constexpr double LatestHours = 24.0 * 366.0;

// To the minute as the sunset line shows times, so that « late » and its words agree.
qint64 shownMinute(const QDateTime &at)
{
    constexpr qint64 minute = 60'000;
    const qint64 shifted = at.toMSecsSinceEpoch() + minute / 2;
    return shifted / minute - (shifted % minute < 0 ? 1 : 0);
}

} // namespace

QString legDurationText(double hours)
{
    return durationText(hours, 1);
}

QString walkDurationText(double hours)
{
    return durationText(hours, 2);
}

QString timeOfDayText(double hours)
{
    const std::optional<route::HoursMinutes> hm = route::hoursAndMinutes(hours);
    if (!hm || hours < 0.0 || hours > LatestHours)
        return {};
    const double day = std::floor(hm->hours / 24.0);
    const QString clock = wholeHours(hm->hours - 24.0 * day, 2) + QStringLiteral(" h ") + hm->minutes;
    if (day < 1.0)
        return clock;
    return QStringLiteral("J") + QString::number(day + 1.0, 'f', 0) + QLatin1Char(' ') + clock;
}

std::optional<double> standardLegHours(const route::ItineraryPoint &point, const route::WalkingRates &rates)
{
    if (point.number <= 1)
        return std::nullopt;
    return route::standardHours(point.legKm, point.ascentMetres, point.descentMetres, rates);
}

double standardWalkHours(const QList<route::ItineraryPoint> &points, const route::WalkingRates &rates)
{
    double sum = 0.0;
    for (const route::ItineraryPoint &point : points)
        sum += standardLegHours(point, rates).value_or(0.0);
    return sum;
}

QString estimatesLine(const WalkSheet &sheet, const std::optional<route::KeptRates> &kept)
{
    if (sheet.points.isEmpty())
        return {};
    return QStringLiteral("Marche (vitesses V1 V2 V3) : ") +
           walkDurationText(sheet.points.last().walkingHours) +
           (kept ? QStringLiteral(" — DIN 33466, vos allures : ") : QStringLiteral(" — DIN 33466 : ")) +
           walkDurationText(standardWalkHours(sheet.points, kept ? kept->rates : route::WalkingRates()));
}

QString keptRatesLine(const route::KeptRates &kept)
{
    const route::WalkingRates &rates = kept.rates;
    return QStringLiteral("Vos allures, ") + route::keptRatesSource(kept.walks, kept.hours) +
           QStringLiteral(" : %1 km/h, montée %2 m/h, descente %3 m/h")
               .arg(QLocale().toString(rates.kmPerHour, 'f', 1),
                    QString::number(std::round(rates.ascentMetresPerHour), 'f', 0),
                    QString::number(std::round(rates.descentMetresPerHour), 'f', 0));
}

std::optional<SunsetNotice> sunsetNotice(const WalkSheet &sheet, const QTimeZone &zone)
{
    if (!sheet.start || sheet.points.isEmpty())
        return std::nullopt;
    const QDate day = sheet.made.date();
    const std::optional<QDateTime> sunset =
        route::sunset(sheet.start->latitude, sheet.start->longitude, day, zone);
    if (!sunset)
        return std::nullopt;
    // The arrival at the minute the table shows it: cut, not rounded.
    const double hours = sheet.points.last().arrivalHours;
    const std::optional<route::HoursMinutes> hm = route::hoursAndMinutes(hours);
    QDateTime arrival;
    if (hm && hours >= 0.0 && hours <= LatestHours) {
        const qint64 minutes = qint64(hm->hours) * 60 + hm->minutes.toInt();
        arrival = QDateTime(day, QTime(0, 0), zone).addSecs(minutes * 60);
    }
    SunsetNotice notice;
    notice.text = route::sunsetLine(*sunset, arrival);
    notice.late = arrival.isValid() && shownMinute(arrival) > shownMinute(*sunset);
    if (notice.text.isEmpty())
        return std::nullopt;
    return notice;
}

} // namespace editor
