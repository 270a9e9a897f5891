// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace editor {

// One line of the itinerary of a report, its figures as the program wrote
// them (with the locale's decimal separator, without their units).
struct ItineraryRow
{
    enum class Kind
    {
        Start, // "01 : Départ.... : 1470 m"
        Point, // "02 : 1600 m 01.5 Kms 01.5 Kms  08.7 %  022.5 mn   09 h 22 mn "
        Pause, // the same with " *: ": the arrival at the pause point
        End    // "06 : Arrivée...   : 1305 m 20.0 Kms  "
    };
    Kind kind = Kind::Point;
    QString number; // "02"
    QString altitude;
    QString leg;      // Point and Pause
    QString distance; // from the start: Point, Pause, End
    QString gradient; // Point and Pause, with its sign
    QString walking;  // minutes of walking from the start: Point and Pause
    QString clock;    // "09 h 22": Point and Pause

    friend bool operator==(const ItineraryRow &, const ItineraryRow &) = default;
};

// What a walk-time sheet shows of a report made by the program.
struct WalkSheet
{
    QString title; // the route's name, else « Itinéraire »
    QDateTime made;
    QString departure;             // "09 h 00"; empty when the report does not say
    std::array<QString, 3> speeds; // V1, V2, V3 in km/h as written ("4,8"); empty when not said
    QString pause;                 // "120 mn au point 4" or "aucune"; empty when not said
    QList<ItineraryRow> itinerary;
    QStringList summary;
};

// The parts of a report file the program wrote, from the text the editor
// holds: each line one quoted record, first « Le : d / m / yyyy à h / m / s »,
// then the route's line, the itinerary, the summary, then the records of
// core/ReportRecords.h
// (older reports stop after the itinerary or the summary: what they do not
// say stays empty, the departure being then the time at the first point).
// Nothing for any other text, a report edited out of that form included.
std::optional<WalkSheet> parseReport(const QString &text);

// « Le 25/12/2026 à 00 h 43 »
QString sheetDate(const QDateTime &made);

// The itinerary as a table: column heads, and one row of cells a point, the
// start and the end folded into the first and the last point's rows.
struct SheetTable
{
    QStringList heads;
    QList<QStringList> rows;
};
SheetTable itineraryTable(const QList<ItineraryRow> &itinerary);

// The table as lines of a fixed-width face: each column as wide as its widest
// cell, texts to the left, figures to the right, two blanks between columns.
// The first line holds the heads.
QStringList tableLines(const SheetTable &table);

} // namespace editor
