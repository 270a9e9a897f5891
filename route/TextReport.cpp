// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/TextReport.h"

#include "core/NumberFormat.h"
#include "core/ReportRecords.h"
#include "core/TextValues.h"
#include "route/DrawCommand.h"
#include "route/ItineraryRecords.h"

#include <algorithm>
#include <cmath>

namespace route {

using namespace Qt::StringLiterals;

// Builds the report as lines in memory and leaves the writing of the file to the caller. The
// shorter reportLines makes the heading and appends one list; the longer one calls it with the
// itinerary, then adds the summary and the sheet's records. The moment is passed in instead of
// being read from the clock, so one value can serve both the file name and the heading.
QString reportFileName(const QDateTime &now)
{
    const QTime time = now.time();
    return QStringLiteral("it%1%2.txt").arg(time.minute()).arg(time.second());
}

QStringList reportLines(const QDateTime &now, const QString &selectedName, const QStringList &statistics)
{
    const QDate date = now.date();
    const QTime time = now.time();
    QStringList lines;
    lines << QStringLiteral("Le : %1 / %2 / %3 à %4 / %5 / %6")
                 .arg(date.day())
                 .arg(date.month())
                 .arg(date.year())
                 .arg(time.hour())
                 .arg(time.minute())
                 .arg(time.second());
    lines << selectedName;
    lines << statistics;
    return lines;
}

QStringList reportLines(const QDateTime &now, const QString &selectedName, const QStringList &itinerary,
                        const QStringList &summary, const SheetSettings &settings)
{
    namespace records = core::reportrecords;
    QStringList lines = reportLines(now, selectedName, itinerary);
    lines << summary;

    const QString title = settings.title.trimmed();
    lines << records::Title + (title.isEmpty() ? records::UnnamedRoute : title);

    // The same cut as the itinerary's times of day.
    const HoursMinutes departure =
        hoursAndMinutes(settings.departureTime).value_or(HoursMinutes{0.0, u"00"_s});
    lines << records::Departure + core::formatNumber(departure.hours, u"00") + QStringLiteral(" h ") +
                 departure.minutes;

    lines << records::Speeds + QStringLiteral("V1 %1 km/h, V2 %2 km/h, V3 %3 km/h")
                                   .arg(core::generalNumber(settings.speeds[0]),
                                        core::generalNumber(settings.speeds[1]),
                                        core::generalNumber(settings.speeds[2]));

    const QString pauseLine = core::formatNumber(settings.pausePoint, u"00") + QStringLiteral(" *: ");
    const bool paused = std::any_of(itinerary.begin(), itinerary.end(),
                                    [&](const QString &line) { return line.startsWith(pauseLine); });
    lines << records::Pause + (paused ? QStringLiteral("%1 mn au point %2")
                                            .arg(core::generalNumber(settings.pauseMinutes))
                                            .arg(settings.pausePoint)
                                      : records::NoPause);
    if (settings.keptRates)
        lines << keptRatesRecord(*settings.keptRates);
    for (const ItineraryPoint &point : settings.itinerary.points)
        lines << itineraryRecord(point);
    if (settings.start)
        lines << startPositionRecord(*settings.start);
    return lines;
}

QString reportErrorMessage(const QString &fileName)
{
    return QStringLiteral("Erreur lors de l'écriture du fichier %1 : le rapport n'a pas été enregistré.")
        .arg(fileName);
}

} // namespace route
