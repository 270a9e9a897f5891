#pragma once

#include <QLocale>
#include <QString>

namespace profile {

// The text typed so far into the current grid cell after one more key
// (character code): Backspace empties the whole cell, a full stop becomes the
// locale's decimal separator, every other character is appended. The cell
// shows the result.
QString tamponApresTouche(const QString &tampon, int code, const QLocale &locale = QLocale());

// The answer of "New"'s point-count question.
struct NombrePointsLu
{
    bool annule = false; // empty answer: the program ends
    int points = 0;      // numeric value, cut to a whole number and kept within 0 to MaxPoints
    bool ramene = false; // the answer was above MaxPoints
};
NombrePointsLu lireNombrePoints(const QString &reponse);

// What "New" tells the user when it brings a larger answer down to the limit.
QString messageNombreRamene();

} // namespace profile
