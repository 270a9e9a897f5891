// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/RouteState.h"

#include <QLocale>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>

namespace route {

// Offset of the read-out label in drawing units: it sits this far right of and
// above the pointer.
constexpr double readoutOffset = 5.0;

// The read-out label for a pointer over the profile picture.
struct PointerReadout
{
    bool visible = false;
    QPointF position; // label's top-left corner, in drawing units
    QString caption;  // altitude, line feed, distance
};

// Inverts the drawing's mapping with the scales of the last drawing. Below
// the axis band (y > 72) the label is hidden. A factor that gives no number
// (zero before the first drawing) leaves its part of the caption empty.
PointerReadout readPointer(QPointF pointer, const Scales &scales, const QLocale &locale = QLocale());

// A point in a picture's drawing units as a pixel position inside the picture
// widget, inner being the picture's inner area and unitSpan the units it spans.
QPoint unitsToPixelPosition(QPointF units, const QRectF &inner, QSizeF unitSpan);

} // namespace route
