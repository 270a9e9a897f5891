#pragma once

#include <QLocale>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>

namespace route {

// Offset of the read-out in drawing units: the label sits this far right of
// and above the pointer, and the route starts this far from the left edge, so
// the distance reads 0.00 exactly above the first point.
constexpr double readoutOffset = 5.0;

// The read-out label for a pointer over the profile picture.
struct PointerReadout
{
    bool visible = false;
    QPointF position; // label's top-left corner, in drawing units
    QString caption;  // altitude, line feed, distance
};

// Inverts the drawing's mapping with the factors of the last drawing. Below
// the axis band (y > 72) the label is hidden. A factor that gives no number
// (zero before the first drawing) leaves its part of the caption empty.
PointerReadout readPointer(QPointF pointer, double lowAltitude, double verticalFactor,
                           double horizontalFactor, const QString &lineFeed,
                           const QLocale &locale = QLocale());

// A point in a picture's drawing units as a pixel position inside the picture
// widget, the inner area being interieur and spanning echelle units.
QPoint unitsToPixelPosition(QPointF units, const QRectF &inner, QSizeF scaleNumber);

} // namespace route
