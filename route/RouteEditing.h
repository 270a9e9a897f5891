// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace route {

// The text typed so far into the current grid cell after one more key
// (character code): Backspace empties the whole cell, a full stop becomes the
// locale's decimal separator, every other character is appended. The cell
// shows the result.
QString cellTextAfterKey(const QString &cellText, int code, const QLocale &locale = QLocale());

// The answer of "New"'s point-count question.
struct PointCountAnswer
{
    bool cancelledAnswer = false; // empty answer: the program ends
    int points = 0;               // numeric value, cut to a whole number and kept within 0 to MaxPoints
    bool broughtDown = false;     // the answer was above MaxPoints
};
PointCountAnswer readPointCount(const QString &reply);

// What "New" tells the user when it brings a larger answer down to the limit.
QString pointCountCutMessage();

} // namespace route
