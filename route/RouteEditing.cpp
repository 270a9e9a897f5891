// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/RouteEditing.h"

#include "core/TextValues.h"
#include "route/Route.h"

#include <cmath>

namespace route {

namespace {

constexpr int backspaceCode = 8;
constexpr int fullStopCode = 46;

} // namespace

QString cellTextAfterKey(const QString &cellText, int code, const QLocale &locale)
{
    if (code == backspaceCode)
        return QString();
    // The locale's own separator, so that the cell passes its conversion: a
    // comma where the separator is a full stop would make the cell fail and
    // silently keep an old value.
    if (code == fullStopCode)
        return cellText + locale.decimalPoint();
    // The grid reports UTF-16 units one by one: the two halves of a surrogate
    // pair arrive in turn and join again in the buffer.
    if (code >= 0 && code <= 0xFFFF)
        return cellText + QChar(char16_t(code));
    const char32_t character = char32_t(code);
    return cellText + QString::fromUcs4(&character, 1);
}

PointCountAnswer readPointCount(const QString &reply)
{
    PointCountAnswer parsed;
    if (reply.isEmpty()) {
        parsed.cancelledAnswer = true;
        return parsed;
    }
    const double value = core::numericValue(reply);
    // A fraction of a point counts for none, a negative count for no point.
    if (!(value >= 1.0))
        return parsed;
    if (value > MaxPoints) {
        parsed.points = MaxPoints;
        parsed.broughtDown = true;
        return parsed;
    }
    parsed.points = int(core::wholePart(value));
    return parsed;
}

QString pointCountCutMessage()
{
    return QStringLiteral("Un itinéraire compte au plus %1 points : le nombre de points est ramené à %1.")
        .arg(MaxPoints);
}

} // namespace route
