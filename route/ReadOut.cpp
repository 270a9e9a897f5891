// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/ReadOut.h"

#include "route/DrawingLayout.h"

#include "core/NumberFormat.h"
#include "core/TextValues.h"

#include <algorithm>
#include <cmath>

namespace route {

namespace {

// The label's left edge jumps to the pointer's left beyond this x, to stay in the picture.
constexpr double rightEdge = 130.0;
constexpr double leftJump = 20.0;
// Below this y the pointer is under the axis band.
constexpr double bandBottom = 72.0;

} // namespace

PointerReadout readPointer(QPointF pointer, const Scales &scales, const QLocale &locale)
{
    // The pointer comes in single precision, as the picture reports it.
    const double x = float(pointer.x());
    const double y = float(pointer.y());

    PointerReadout readout;
    if (!(y <= bandBottom))
        return readout;
    readout.visible = true;
    readout.position = QPointF(x > rightEdge ? x - leftJump : x + readoutOffset, y - readoutOffset);

    QString altitude;
    const double perCentimetre = layout::CentimetresPerMetre * scales.verticalFactor;
    const double metres = ((layout::AxisY - y) + scales.lowAltitude * perCentimetre) / perCentimetre;
    if (std::isfinite(metres))
        altitude = core::generalNumber(core::wholePart(metres) + 0.0, locale);

    QString distance;
    const double kilometres =
        (x - layout::OriginOffset) / (scales.horizontalFactor * layout::CentimetresPerKilometre);
    if (std::isfinite(kilometres))
        distance = core::formatNumber(kilometres, u"0.00", locale);

    readout.caption = altitude + QStringLiteral(" m\n") + distance + QStringLiteral(" kms");
    return readout;
}

QPoint unitsToPixelPosition(QPointF units, const QRectF &inner, QSizeF unitSpan)
{
    const double px = inner.left() + units.x() * inner.width() / unitSpan.width();
    const double py = inner.top() + units.y() * inner.height() / unitSpan.height();
    if (!std::isfinite(px) || !std::isfinite(py))
        return inner.topLeft().toPoint();
    // Far outside the picture the label is out of sight anyway; keep the int conversion defined.
    constexpr double limit = 1e6;
    return QPoint(int(std::lround(std::clamp(px, -limit, limit))),
                  int(std::lround(std::clamp(py, -limit, limit))));
}

} // namespace route
