#pragma once

#include <QLocale>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>

namespace profile {

// Offset of the read-out in drawing units: the label sits this far right of
// and above the pointer, and the route starts this far from the left edge, so
// the distance reads 0.00 exactly above the first point.
constexpr double decalageLecture = 5.0;

// The read-out label for a pointer over the profile picture.
struct LectureCurseur
{
    bool visible = false;
    QPointF position; // label's top-left corner, in drawing units
    QString legende;  // altitude, line feed, distance
};

// Inverts the drawing's mapping with the factors of the last drawing. Below
// the axis band (y > 72) the label is hidden. A factor that gives no number
// (zero before the first drawing) leaves its part of the caption empty.
LectureCurseur lireCurseur(QPointF pointeur, double altitudeBasse, double facteurVertical,
                           double facteurHorizontal, const QString &sautLigne,
                           const QLocale &locale = QLocale());

// A point in a picture's drawing units as a pixel position inside the picture
// widget, the inner area being interieur and spanning echelle units.
QPoint unitesEnPixels(QPointF unites, const QRectF &interieur, QSizeF echelle);

} // namespace profile
