#include "RouteEditing.h"

#include "ProfileState.h"
#include "TextValues.h"

#include <cmath>

namespace profile {

namespace {

constexpr int codeRetourArriere = 8;
constexpr int codePoint = 46;

} // namespace

QString tamponApresTouche(const QString &tampon, int code, const QLocale &locale)
{
    if (code == codeRetourArriere)
        return QString();
    // The locale's own separator, so that the cell passes its conversion: a
    // comma where the separator is a full stop would make the cell fail and
    // silently keep an old value.
    if (code == codePoint)
        return tampon + locale.decimalPoint();
    // The grid reports UTF-16 units one by one: the two halves of a surrogate
    // pair arrive in turn and join again in the buffer.
    if (code >= 0 && code <= 0xFFFF)
        return tampon + QChar(char16_t(code));
    const char32_t character = char32_t(code);
    return tampon + QString::fromUcs4(&character, 1);
}

NombrePointsLu lireNombrePoints(const QString &reponse)
{
    NombrePointsLu lu;
    if (reponse.isEmpty()) {
        lu.annule = true;
        return lu;
    }
    const double valeur = common::numericValue(reponse);
    // A fraction of a point counts for none, a negative count for no point.
    if (!(valeur >= 1.0))
        return lu;
    if (valeur > MaxPoints) {
        lu.points = MaxPoints;
        lu.ramene = true;
        return lu;
    }
    lu.points = int(common::wholePart(valeur));
    return lu;
}

QString messageNombreRamene()
{
    return QStringLiteral("Un itinéraire compte au plus %1 points : le nombre de points est ramené à %1.")
        .arg(MaxPoints);
}

} // namespace profile
