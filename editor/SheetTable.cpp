// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/SheetTable.h"

#include "editor/SheetTexts.h"

#include <QLocale>

#include <cmath>

namespace editor {

namespace {

using Row = SheetTable::Row;

QString metres(double value)
{
    return QString::number(std::round(value) + 0.0, 'f', 0) + QStringLiteral(" m");
}

QString kilometres(double value)
{
    return QLocale().toString(value, 'f', 1) + QStringLiteral(" km");
}

// « M Parc (départ) », « Peyre (arrivée) »; the mark alone for a point without a name.
QString stageName(const route::ItineraryPoint &point, bool first, bool last)
{
    const QString mark = first && last ? QStringLiteral("départ et arrivée")
                         : first       ? QStringLiteral("départ")
                         : last        ? QStringLiteral("arrivée")
                                       : QString();
    const QString name = point.name.trimmed();
    if (mark.isEmpty())
        return name;
    if (name.isEmpty())
        return mark.left(1).toUpper() + mark.mid(1);
    return name + QStringLiteral(" (") + mark + QLatin1Char(')');
}

Row emptyRow(SheetTable::Kind kind)
{
    return Row{kind, QStringList(SheetTable::ColumnCount)};
}

// The first point walks no leg: only its own distance, when it has one.
Row pointRow(const route::ItineraryPoint &point, bool first, bool last, const route::WalkingRates &rates)
{
    Row row = emptyRow(SheetTable::Kind::Point);
    QStringList &c = row.cells;
    c[SheetTable::Number] = QString::number(point.number);
    c[SheetTable::Stage] = stageName(point, first, last);
    c[SheetTable::Altitude] = metres(point.altitude);
    c[SheetTable::Clock] = timeOfDayText(point.arrivalHours);
    if (first) {
        if (point.legKm != 0.0)
            c[SheetTable::Distance] = kilometres(point.legKm);
        return row;
    }
    c[SheetTable::Distance] = kilometres(point.legKm);
    c[SheetTable::Ascent] = metres(point.ascentMetres);
    c[SheetTable::Descent] = metres(point.descentMetres);
    c[SheetTable::Time] = legDurationText(point.legHours);
    c[SheetTable::Cumulative] = legDurationText(point.walkingHours);
    if (const std::optional<double> standard = standardLegHours(point, rates))
        c[SheetTable::Standard] = legDurationText(*standard);
    return row;
}

Row pauseRow(const route::ItineraryPoint &point)
{
    Row row = emptyRow(SheetTable::Kind::Pause);
    const double minutes = point.pauseMinutes;
    const bool whole = minutes == std::floor(minutes);
    row.cells[SheetTable::Stage] =
        QStringLiteral("Pause ") + QLocale().toString(minutes, 'f', whole ? 0 : 1) + QStringLiteral(" min");
    row.cells[SheetTable::Time] = legDurationText(minutes / 60.0);
    row.cells[SheetTable::Clock] = timeOfDayText(point.leavingHours());
    return row;
}

// The sums of the columns above it; the walking time by both rules.
Row totalRow(const QList<route::ItineraryPoint> &points, const route::WalkingRates &rates)
{
    double ascent = 0.0;
    double descent = 0.0;
    for (qsizetype i = 1; i < points.size(); ++i) {
        ascent += points[i].ascentMetres;
        descent += points[i].descentMetres;
    }
    Row row = emptyRow(SheetTable::Kind::Total);
    QStringList &c = row.cells;
    c[SheetTable::Stage] = QStringLiteral("Total");
    c[SheetTable::Distance] = kilometres(points.last().distanceKm);
    c[SheetTable::Ascent] = metres(ascent);
    c[SheetTable::Descent] = metres(descent);
    c[SheetTable::Cumulative] = legDurationText(points.last().walkingHours);
    c[SheetTable::Standard] = legDurationText(standardWalkHours(points, rates));
    return row;
}

} // namespace

SheetTable itineraryTable(const QList<route::ItineraryPoint> &points,
                          const std::optional<route::KeptRates> &kept)
{
    const route::WalkingRates rates = kept ? kept->rates : route::WalkingRates();
    SheetTable table;
    table.heads = {QStringLiteral("N°"),        QStringLiteral("Étape"),    QStringLiteral("Altitude"),
                   QStringLiteral("Distance"),  QStringLiteral("Montée"),   QStringLiteral("Descente"),
                   QStringLiteral("Temps"),     QStringLiteral("Cumul"),    QStringLiteral("Heure"),
                   QStringLiteral("DIN 33466"), QStringLiteral("Remarques")};
    if (points.isEmpty())
        return table;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const route::ItineraryPoint &point = points[i];
        table.rows << pointRow(point, i == 0, i == points.size() - 1, rates);
        if (point.pauseMinutes > 0.0)
            table.rows << pauseRow(point);
    }
    table.rows << totalRow(points, rates);
    return table;
}

} // namespace editor
