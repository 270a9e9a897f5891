#include "ReadOut.h"

#include "NumberFormat.h"
#include "TextValues.h"

#include <algorithm>
#include <cmath>

namespace profile {

namespace {

// The label's left edge jumps to the pointer's left beyond this x, to stay in the picture.
constexpr double bordDroit = 130.0;
constexpr double sautGauche = 20.0;
// Below this y the pointer is under the axis band.
constexpr double basBande = 72.0;

} // namespace

LectureCurseur lireCurseur(QPointF pointeur, double altitudeBasse, double facteurVertical,
                           double facteurHorizontal, const QString &sautLigne, const QLocale &locale)
{
    // The pointer comes in single precision, as the picture reports it.
    const double x = float(pointeur.x());
    const double y = float(pointeur.y());

    LectureCurseur lecture;
    if (!(y <= basBande))
        return lecture;
    lecture.visible = true;
    lecture.position = QPointF(x > bordDroit ? x - sautGauche : x + decalageLecture, y - decalageLecture);

    QString altitude;
    const double parCentimetre = 100.0 * facteurVertical;
    const double metres = ((70.0 - y) + altitudeBasse * parCentimetre) / parCentimetre;
    if (std::isfinite(metres))
        altitude = common::generalNumber(common::wholePart(metres) + 0.0, locale);

    QString distance;
    const double kilometres = (x - decalageLecture) / (facteurHorizontal * 100000.0);
    if (std::isfinite(kilometres))
        distance = common::formatNumber(kilometres, u"0.00", locale);

    lecture.legende = altitude + QStringLiteral(" m") + sautLigne + distance + QStringLiteral(" kms");
    return lecture;
}

QPoint unitesEnPixels(QPointF unites, const QRectF &interieur, QSizeF echelle)
{
    const double px = interieur.left() + unites.x() * interieur.width() / echelle.width();
    const double py = interieur.top() + unites.y() * interieur.height() / echelle.height();
    if (!std::isfinite(px) || !std::isfinite(py))
        return interieur.topLeft().toPoint();
    // Far outside the picture the label is out of sight anyway; keep the int conversion defined.
    constexpr double limite = 1e6;
    return QPoint(int(std::lround(std::clamp(px, -limite, limite))),
                  int(std::lround(std::clamp(py, -limite, limite))));
}

} // namespace profile
