// Lines are built with QStringBuilder, without a temporary per "+".
#define QT_USE_QSTRINGBUILDER
#include "DrawCommand.h"

#include "NumberFormat.h"
#include "TextValues.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using common::formatNumber;
using common::numericValue;

namespace profile {

namespace {

// A computed value is usable only when finite: an overflow fails its step.
std::optional<double> finite(double v)
{
    // A result that is infinite or not a number becomes an empty optional, which assign then
    // ignores.
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

std::optional<double> divide(double a, double b)
{
    // A zero divisor is a failed step, so callers keep the old value or leave out a line.
    if (b == 0.0)
        return std::nullopt;
    return finite(a / b);
}

// Assigns only when the step could be evaluated.
void assign(double &target, std::optional<double> value)
{
    if (value)
        target = *value;
}

// Option 3 takes the default 1, as its vertical factor is later replaced by the horizontal one; 0,
// which readDrawInputs gives when no button is checked, takes it too.
double reductionFor(int option)
{
    switch (option) {
    case 1:
        return 1.0;
    case 2:
        return 2.0;
    case 4:
        return 4.0;
    case 5:
        return 1.5;
    default:
        return 1.0;
    }
}

// Values of one run of the command; each starts at 0.
struct Run
{
    double distanceCumulee = 0.0;
    double pente = 0.0;
    double vitesse = 0.0;
    double dureeTroncon = 0.0;
    // Hours of walking only; a pause lengthens horloge but not this.
    double dureeMarche = 0.0;
    // Time of day in hours, not wrapped at midnight: 25.5 is shown as 25 h 30.
    double horloge = 0.0;
    double sommeMontees = 0.0;
    double nbMontees = 0.0;
    double sommeDescentes = 0.0;
    double nbDescentes = 0.0;
    double heures = 0.0;
    QString minutes;

    // The qualified call reaches the free function, which this member's name hides.
    void heureEnHeuresMinutes(double t)
    {
        if (auto hm = profile::heureEnHeuresMinutes(t)) {
            heures = hm->heures;
            minutes = hm->minutes;
        }
    }
};

QString label(const QString &text)
{
    return common::formatText(text.left(15), u"!@@@@@@");
}

} // namespace

std::optional<HeuresMinutes> heureEnHeuresMinutes(double t)
{
    if (!std::isfinite(t))
        return std::nullopt;
    // Only the value being cut is snapped: snapping the hours first would
    // turn 9 h 20 into 9 h 19.9999999998 and show 19 minutes.
    const double totalMinutes = std::floor(common::snap12(std::fabs(t) * 60.0));
    const double heures = std::floor(totalMinutes / 60.0);
    const double minutes = totalMinutes - heures * 60.0;
    return HeuresMinutes{heures, formatNumber(minutes, u"00", QLocale::c())};
}

// Goes through the route once, building the lists and totals, then derives both scales from the
// total length and the altitude range. The Run values restart at each call, while state and values
// carry over, so a skipped step there leaves the result of an earlier draw.
DrawOutputs calculerItineraire(const DrawInputs &in, ProfileState &st, common::ProgramValues &values)
{
    const QLocale locale;
    const QString separator = locale.decimalPoint();
    auto fmt = [&separator](double value, QStringView pattern) { return formatNumber(value, pattern, separator); };
    DrawOutputs out;
    Run r;

    // Step 2: departure, speeds, pause.
    assign(st.HeureDepart, finite(numericValue(in.texte5) + numericValue(in.texte6) / 60.0));
    assign(st.Vitesse1, finite(numericValue(in.texte7)));
    assign(st.Vitesse2, finite(numericValue(in.texte8)));
    assign(st.Vitesse3, finite(numericValue(in.texte9)));
    r.horloge = st.HeureDepart;
    assign(st.PauseMinutes, finite(numericValue(in.texte10)));

    // Step 3: the vertical reduction of the selected option.
    out.reduction = reductionFor(in.option);

    // Step 4: scale boxes.
    if (in.echellePersonnalisee) {
        out.montrerBoitesEchelle = true;
    } else {
        out.texte1 = QStringLiteral("000");
        out.texte2 = QStringLiteral("00");
        out.texte3 = QStringLiteral("00");
        out.texte4 = QStringLiteral("00");
    }

    // Step 6.
    st.DistancePoint[1] = 0.0;
    const QString depart = QStringLiteral("Départ....");
    const QString arrivee = QStringLiteral("Arrivée...");

    // Step 7: the point loop, over the points the route tables can hold.
    const int n = std::clamp(st.NombrePoints, 0, MaxPoints);
    st.NombrePoints = n;
    // Compared as a decimal number with the point index, so 2.5 matches no point. Point 1 never
    // pauses, since the test sits in the branch for later points.
    const double pointPause = numericValue(in.texte11);
    const double pauseTexte = numericValue(in.texte10);

    // Reads r when called, so calls before and after a change of the clock give different lines.
    // The return type must stay QString: the + chain yields a builder object that can refer to
    // temporaries gone once the lambda returns.
    auto pointLine = [&](int i, QLatin1StringView separator) -> QString {
        return fmt(i, u"00") + separator + fmt(st.AltitudePoint[i], u"0000") + QLatin1StringView(" m ") +
               fmt(st.DistancePoint[i], u"00.0") + QLatin1StringView(" Kms ") + fmt(r.distanceCumulee, u"00.0") +
               QLatin1StringView(" Kms  ") + fmt(r.pente, u"00.0") + QLatin1StringView(" %  ") +
               fmt(r.dureeMarche * 60.0, u"000.0") + QLatin1StringView(" mn   ") + fmt(r.heures, u"00") +
               QLatin1StringView(" h ") + r.minutes + QLatin1StringView(" mn ");
    };

    for (int i = 1; i <= n; ++i) {
        // 1. Read the row.
        const int rowIndex = i - 1;
        if (rowIndex < in.rows.size() && in.rows[rowIndex]) {
            const DrawInputs::Row &row = *in.rows[rowIndex];
            st.NomPoint[i] = row.nom;
            if (auto v = common::convertCell(row.altitude, locale))
                st.AltitudePoint[i] = *v;
            // The distance is the length of the leg from the previous point, not a distance from
            // the start; the running total is formed below.
            if (auto v = common::convertCell(row.distance, locale))
                st.DistancePoint[i] = *v;
        }
        // 2. Metres to kilometres; the grid keeps the metres.
        if (in.metres)
            st.DistancePoint[i] = st.DistancePoint[i] / 1000.0;
        // 3.
        assign(r.distanceCumulee, finite(r.distanceCumulee + st.DistancePoint[i]));
        // 4. Gradient of the leg ending here.
        r.pente = 0.0;
        if (i > 1) {
            // Climb over leg length, both in metres: from 1470 m to 1600 m over 1.5 km is 130 /
            // 1500, or about 8.67 %. A leg of zero length fails the division and counts as flat.
            if (auto legMetres = finite(st.DistancePoint[i] * 1000.0))
                assign(r.pente, divide(st.AltitudePoint[i] - st.AltitudePoint[i - 1], *legMetres));
            assign(r.pente, finite(r.pente * 100.0));
            st.PentePoint[i] = r.pente;
            // Each climbing leg weighs the same in the average, whatever its length; a flat leg
            // enters neither the climbs nor the descents.
            if (r.pente > 0) {
                assign(r.sommeMontees, finite(r.sommeMontees + r.pente));
                r.nbMontees += 1;
            }
            if (r.pente < 0) {
                assign(r.sommeDescentes, finite(r.sommeDescentes + r.pente));
                r.nbDescentes += 1;
            }
        }
        // 5.
        if (i == 1) {
            out.liste1.append(fmt(i, u"00") + QStringLiteral(" : ") + label(depart) + QStringLiteral(" : ") +
                              fmt(st.AltitudePoint[i], u"0000") + QStringLiteral(" m"));
        }
        // 6. Speed, walking time and clock.
        if (i > 1) {
            // The steepness alone picks the speed, so a climb and a descent of 5 % are walked
            // alike.
            const double a = common::snap12(std::fabs(r.pente));
            // The limits overlap and the first match wins: 10 goes to Vitesse3 and 4 to Vitesse2.
            // Above 100 nothing matches and the previous leg's speed stays.
            if (a >= 10 && a <= 100)
                r.vitesse = st.Vitesse3;
            else if (a >= 4 && a <= 10)
                r.vitesse = st.Vitesse2;
            else if (a >= 0 && a <= 4)
                r.vitesse = st.Vitesse1;
            assign(r.dureeTroncon, divide(st.DistancePoint[i], r.vitesse));
            assign(r.dureeMarche, finite(r.dureeMarche + r.dureeTroncon));
            assign(r.horloge, finite(r.horloge + r.dureeTroncon));
            if (i == pointPause) {
                // The pause point gets two lines: this one, marked *, with the time of arrival,
                // and the ordinary one below with the time of leaving. Only the clock takes the
                // pause, given in minutes.
                r.heureEnHeuresMinutes(r.horloge);
                out.liste1.append(pointLine(i, QLatin1StringView(" *: ")));
                assign(r.horloge, finite(r.horloge + pauseTexte / 60.0));
            }
            r.heureEnHeuresMinutes(r.horloge);
        }
        // 7. and 8.
        if (i == 1)
            r.heureEnHeuresMinutes(r.horloge);
        out.liste1.append(pointLine(i, QLatin1StringView(" : ")));
        // 9. and 10.
        if (i == n) {
            out.liste1.append(fmt(i, u"00") + QStringLiteral(" : ") + label(arrivee) + QStringLiteral("  ") +
                              QStringLiteral(" : ") + fmt(st.AltitudePoint[i], u"0000") +
                              QStringLiteral(" m ") + fmt(r.distanceCumulee, u"00.0") +
                              QStringLiteral(" Kms  "));
            out.liste2.append(QStringLiteral("Distance : ") + fmt(r.distanceCumulee, u"00.00") +
                              QStringLiteral(" Kms  "));
            out.liste2.append(QStringLiteral("Marche : ") + fmt(r.dureeMarche * 60.0, u"000.0") +
                              QStringLiteral(" mn  "));
            // The hours and minutes fields are reused, first for the walking time and then for the
            // clock, so each conversion has to come just before the line that prints it.
            r.heureEnHeuresMinutes(r.dureeMarche);
            out.liste2.append(QStringLiteral("Marche : ") + fmt(r.heures, u"00") + QStringLiteral(" h ") +
                              r.minutes + QStringLiteral(" mn "));
            r.heureEnHeuresMinutes(r.horloge);
            out.liste2.append(QStringLiteral("Arriv à : ") + fmt(r.heures, u"00") + QStringLiteral(" h ") +
                              r.minutes + QStringLiteral(" mn "));
            if (auto v = divide(r.distanceCumulee, r.dureeMarche))
                out.liste2.append(QStringLiteral("Vit.moy. : ") + fmt(*v, u"0.00") + QStringLiteral(" km/h"));
            // Without a climbing leg the count is 0, the division fails and no line is added;
            // descents work alike.
            if (auto v = divide(r.sommeMontees, r.nbMontees))
                out.liste2.append(QStringLiteral("P % + moy. +") + fmt(*v, u"0.00") + QStringLiteral(" %"));
            if (auto v = divide(r.sommeDescentes, r.nbDescentes))
                out.liste2.append(QStringLiteral("P % - moy. ") + fmt(*v, u"0.00") + QStringLiteral(" %"));
        }
    }
    out.pointsLus = n;
    out.longueur = r.distanceCumulee;

    // Step 9: scales and altitude range.
    const double D = r.distanceCumulee;
    // A 20 km route gives 140 / 2000000 = 0.00007. A route of length 0 leaves the factor of the
    // previous draw in place.
    assign(values.FacteurHorizontal, divide(140.0, D * 100000.0));
    double e = 0.0;
    double echelle = 0.0;
    auto recomputeScale = [&] {
        assign(e, divide(1.0, values.FacteurHorizontal));
        // The scale is cut to whole hundreds: 1 / 0.00007 is about 14285.7, which becomes 14200.
        assign(echelle, finite(common::wholePart(e / 100.0) * 100.0));
    };
    recomputeScale();
    if (in.echellePersonnalisee) {
        assign(values.FacteurHorizontal, divide(1.0, numericValue(in.texte1)));
        recomputeScale();
    }
    st.EchelleHorizontale = echelle;
    if (!in.echellePersonnalisee)
        out.texte1 = common::strForm(echelle, locale);

    st.AltitudeHaute = 0.0;
    st.AltitudeBasse = 10000.0;
    for (int i = 1; i <= n; ++i) {
        if (st.AltitudePoint[i] >= st.AltitudeHaute)
            st.AltitudeHaute = st.AltitudePoint[i];
        if (st.AltitudePoint[i] <= st.AltitudeBasse)
            st.AltitudeBasse = st.AltitudePoint[i];
    }
    if (in.echellePersonnalisee)
        assign(st.AltitudeBasse, finite(numericValue(in.texte3)));
    else
        out.texte3 = common::strForm(st.AltitudeBasse, locale);
    if (in.echellePersonnalisee)
        assign(st.AltitudeHaute, finite(numericValue(in.texte4)));
    else
        out.texte4 = common::strForm(st.AltitudeHaute, locale);

    double h = 0.0;
    assign(h, finite(st.AltitudeHaute - st.AltitudeBasse));
    // A flat route has no height to scale by; 1 stands in so that the division below still gives a
    // factor.
    if (h == 0.0)
        h = 1.0;
    if (auto hundred = finite(h * 100.0)) {
        // With altitudes from 1305 to 2295 and option 5, 65 / 99000 / 1.5 is about 0.000438, a
        // scale of about 1 / 2285.
        if (auto f = divide(65.0, *hundred))
            assign(st.FacteurVertical, divide(*f, out.reduction));
    }
    if (in.option == 3)
        st.FacteurVertical = values.FacteurHorizontal;
    // Comes last so that a typed vertical scale prevails over every option, option 3 included.
    if (in.echellePersonnalisee)
        assign(st.FacteurVertical, divide(1.0, numericValue(in.texte2)));

    if (auto inverse = divide(1.0, st.FacteurVertical))
        values.EchelleVerticaleTexte = fmt(*inverse, u"00");
    if (!in.echellePersonnalisee)
        out.texte2 = common::strForm(numericValue(values.EchelleVerticaleTexte), locale);

    const QString &sl = values.SautLigne;
    // The caption shows ten times the box figures: 14200 is announced as 1 / 142000.
    out.etiquette5 = QStringLiteral("Echelle horizontale ") + sl + QStringLiteral("1 / ") +
                     common::generalNumber(st.EchelleHorizontale * 10.0) + QStringLiteral(" ème") + sl +
                     QStringLiteral("Echelle verticale  ") + sl + QStringLiteral("1 / ") +
                     common::generalNumber(numericValue(values.EchelleVerticaleTexte) * 10.0) +
                     QStringLiteral(" ème");
    return out;
}

} // namespace profile
