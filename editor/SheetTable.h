// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/Itinerary.h"
#include "route/WalkingStandard.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace editor {

// The itinerary as the sheet's table: one row a point, a row of its own after
// a point where a pause is taken, and a row of totals.
struct SheetTable
{
    enum Column
    {
        Number,
        Stage,    // the point's name, the start and the arrival marked beside it
        Altitude, // metres
        Distance, // the leg, km with one decimal
        Ascent,   // the leg's own, metres
        Descent,
        Time,       // the leg's walking time
        Cumulative, // walking time from the start
        Clock,      // time of day on arrival; for a pause, on leaving
        Standard,   // the leg's DIN 33466 time
        Remarks,    // empty, for the pen
        ColumnCount
    };
    enum class Kind
    {
        Point,
        Pause,
        Total
    };
    struct Row
    {
        Kind kind = Kind::Point;
        QStringList cells; // ColumnCount of them

        friend bool operator==(const Row &, const Row &) = default;
    };

    QStringList heads;
    QList<Row> rows;

    // Names and remarks read from the left, figures line up on the right.
    static bool isText(int column) { return column == Stage || column == Remarks; }
};

// Decimals with the separator of QLocale(), times by route::hoursAndMinutes;
// the standard's column at the walker's kept rates when given.
SheetTable itineraryTable(const QList<route::ItineraryPoint> &points,
                          const std::optional<route::KeptRates> &kept = std::nullopt);

} // namespace editor
