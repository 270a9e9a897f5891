// Lines are built with QStringBuilder, without a temporary per "+".
#define QT_USE_QSTRINGBUILDER
#include "route/DrawCommand.h"

#include "core/NumberFormat.h"
#include "core/TextValues.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using core::formatNumber;
using core::numericValue;

namespace route {

namespace {

// A computed value is usable only when finite: an overflow fails its step.
std::optional<double> finite(double v)
{
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

std::optional<double> divide(double a, double b)
{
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
    double cumulativeDistance = 0.0;
    double gradient = 0.0;
    double speed = 0.0;
    double legDuration = 0.0;
    double walkingDuration = 0.0;
    double timeOfDay = 0.0;
    double climbSum = 0.0;
    double climbCount = 0.0;
    double descentSum = 0.0;
    double descentCount = 0.0;
    double hours = 0.0;
    QString minutes;

    void hoursAndMinutes(double t)
    {
        if (auto hm = route::hoursAndMinutes(t)) {
            hours = hm->hours;
            minutes = hm->minutes;
        }
    }
};

QString label(const QString &text)
{
    return core::formatText(text.left(15), u"!@@@@@@");
}

} // namespace

std::optional<HoursMinutes> hoursAndMinutes(double t)
{
    if (!std::isfinite(t))
        return std::nullopt;
    // Only the value being cut is snapped: snapping the hours first would
    // turn 9 h 20 into 9 h 19.9999999998 and show 19 minutes.
    const double totalMinutes = std::floor(core::snap12(std::fabs(t) * 60.0));
    const double hours = std::floor(totalMinutes / 60.0);
    const double minutes = totalMinutes - hours * 60.0;
    return HoursMinutes{hours, formatNumber(minutes, u"00", QLocale::c())};
}

DrawOutputs computeItinerary(const DrawInputs &in, RouteState &st, core::ProgramValues &values)
{
    const QLocale locale;
    const QString separator = locale.decimalPoint();
    auto fmt = [&separator](double value, QStringView pattern) { return formatNumber(value, pattern, separator); };
    DrawOutputs out;
    Run r;

    // Step 2: departure, speeds, pause.
    assign(st.departureTime, finite(numericValue(in.departureHours) + numericValue(in.departureMinutes) / 60.0));
    assign(st.gentleSpeed, finite(numericValue(in.gentleSpeed)));
    assign(st.mediumSpeed, finite(numericValue(in.mediumSpeed)));
    assign(st.steepSpeed, finite(numericValue(in.steepSpeed)));
    r.timeOfDay = st.departureTime;
    assign(st.pauseMinutes, finite(numericValue(in.pauseMinutes)));

    // Step 3: the vertical reduction of the selected option.
    out.reduction = reductionFor(in.option);

    // Step 4: scale boxes.
    if (in.customScale) {
        out.showScaleBoxes = true;
    } else {
        out.horizontalScale = QStringLiteral("000");
        out.verticalScale = QStringLiteral("00");
        out.lowAltitude = QStringLiteral("00");
        out.highAltitude = QStringLiteral("00");
    }

    // Step 6.
    st.distances[1] = 0.0;
    const QString startLabel = QStringLiteral("Départ....");
    const QString endLabel = QStringLiteral("Arrivée...");

    // Step 7: the point loop, over the points the route tables can hold.
    const int n = std::clamp(st.pointCount, 0, MaxPoints);
    st.pointCount = n;
    const double pausePoint = numericValue(in.pausePoint);
    const double pauseLength = numericValue(in.pauseMinutes);

    auto pointLine = [&](int i, QLatin1StringView separator) -> QString {
        return fmt(i, u"00") + separator + fmt(st.altitudes[i], u"0000") + QLatin1StringView(" m ") +
               fmt(st.distances[i], u"00.0") + QLatin1StringView(" Kms ") + fmt(r.cumulativeDistance, u"00.0") +
               QLatin1StringView(" Kms  ") + fmt(r.gradient, u"00.0") + QLatin1StringView(" %  ") +
               fmt(r.walkingDuration * 60.0, u"000.0") + QLatin1StringView(" mn   ") + fmt(r.hours, u"00") +
               QLatin1StringView(" h ") + r.minutes + QLatin1StringView(" mn ");
    };

    for (int i = 1; i <= n; ++i) {
        // 1. Read the row.
        const int rowIndex = i - 1;
        if (rowIndex < in.rows.size() && in.rows[rowIndex]) {
            const DrawInputs::Row &row = *in.rows[rowIndex];
            st.names[i] = row.name;
            if (auto v = core::convertCell(row.altitude, locale))
                st.altitudes[i] = *v;
            if (auto v = core::convertCell(row.distance, locale))
                st.distances[i] = *v;
        }
        // 2. Metres to kilometres; the grid keeps the metres.
        if (in.metres)
            st.distances[i] = st.distances[i] / 1000.0;
        // 3.
        assign(r.cumulativeDistance, finite(r.cumulativeDistance + st.distances[i]));
        // 4. Gradient of the leg ending here.
        r.gradient = 0.0;
        if (i > 1) {
            if (auto legMetres = finite(st.distances[i] * 1000.0))
                assign(r.gradient, divide(st.altitudes[i] - st.altitudes[i - 1], *legMetres));
            assign(r.gradient, finite(r.gradient * 100.0));
            st.gradients[i] = r.gradient;
            if (r.gradient > 0) {
                assign(r.climbSum, finite(r.climbSum + r.gradient));
                r.climbCount += 1;
            }
            if (r.gradient < 0) {
                assign(r.descentSum, finite(r.descentSum + r.gradient));
                r.descentCount += 1;
            }
        }
        // 5.
        if (i == 1) {
            out.itinerary.append(fmt(i, u"00") + QStringLiteral(" : ") + label(startLabel) + QStringLiteral(" : ") +
                              fmt(st.altitudes[i], u"0000") + QStringLiteral(" m"));
        }
        // 6. Speed, walking time and clock.
        if (i > 1) {
            const double a = core::snap12(std::fabs(r.gradient));
            if (a >= 10 && a <= 100)
                r.speed = st.steepSpeed;
            else if (a >= 4 && a <= 10)
                r.speed = st.mediumSpeed;
            else if (a >= 0 && a <= 4)
                r.speed = st.gentleSpeed;
            assign(r.legDuration, divide(st.distances[i], r.speed));
            assign(r.walkingDuration, finite(r.walkingDuration + r.legDuration));
            assign(r.timeOfDay, finite(r.timeOfDay + r.legDuration));
            if (i == pausePoint) {
                r.hoursAndMinutes(r.timeOfDay);
                out.itinerary.append(pointLine(i, QLatin1StringView(" *: ")));
                assign(r.timeOfDay, finite(r.timeOfDay + pauseLength / 60.0));
            }
            r.hoursAndMinutes(r.timeOfDay);
        }
        // 7. and 8.
        if (i == 1)
            r.hoursAndMinutes(r.timeOfDay);
        out.itinerary.append(pointLine(i, QLatin1StringView(" : ")));
        // 9. and 10.
        if (i == n) {
            out.itinerary.append(fmt(i, u"00") + QStringLiteral(" : ") + label(endLabel) + QStringLiteral("  ") +
                              QStringLiteral(" : ") + fmt(st.altitudes[i], u"0000") +
                              QStringLiteral(" m ") + fmt(r.cumulativeDistance, u"00.0") +
                              QStringLiteral(" Kms  "));
            out.summary.append(QStringLiteral("Distance : ") + fmt(r.cumulativeDistance, u"00.00") +
                              QStringLiteral(" Kms  "));
            out.summary.append(QStringLiteral("Marche : ") + fmt(r.walkingDuration * 60.0, u"000.0") +
                              QStringLiteral(" mn  "));
            r.hoursAndMinutes(r.walkingDuration);
            out.summary.append(QStringLiteral("Marche : ") + fmt(r.hours, u"00") + QStringLiteral(" h ") +
                              r.minutes + QStringLiteral(" mn "));
            r.hoursAndMinutes(r.timeOfDay);
            out.summary.append(QStringLiteral("Arriv à : ") + fmt(r.hours, u"00") + QStringLiteral(" h ") +
                              r.minutes + QStringLiteral(" mn "));
            if (auto v = divide(r.cumulativeDistance, r.walkingDuration))
                out.summary.append(QStringLiteral("Vit.moy. : ") + fmt(*v, u"0.00") + QStringLiteral(" km/h"));
            if (auto v = divide(r.climbSum, r.climbCount))
                out.summary.append(QStringLiteral("P % + moy. +") + fmt(*v, u"0.00") + QStringLiteral(" %"));
            if (auto v = divide(r.descentSum, r.descentCount))
                out.summary.append(QStringLiteral("P % - moy. ") + fmt(*v, u"0.00") + QStringLiteral(" %"));
        }
    }
    out.pointsRead = n;
    out.routeLength = r.cumulativeDistance;

    // Step 9: scales and altitude range.
    const double D = r.cumulativeDistance;
    assign(values.horizontalFactor, divide(140.0, D * 100000.0));
    double e = 0.0;
    double scaleNumber = 0.0;
    auto recomputeScale = [&] {
        assign(e, divide(1.0, values.horizontalFactor));
        assign(scaleNumber, finite(core::wholePart(e / 100.0) * 100.0));
    };
    recomputeScale();
    if (in.customScale) {
        assign(values.horizontalFactor, divide(1.0, numericValue(in.horizontalScale)));
        recomputeScale();
    }
    st.horizontalScale = scaleNumber;
    if (!in.customScale)
        out.horizontalScale = core::strForm(scaleNumber, locale);

    st.highAltitude = 0.0;
    st.lowAltitude = 10000.0;
    for (int i = 1; i <= n; ++i) {
        if (st.altitudes[i] >= st.highAltitude)
            st.highAltitude = st.altitudes[i];
        if (st.altitudes[i] <= st.lowAltitude)
            st.lowAltitude = st.altitudes[i];
    }
    if (in.customScale)
        assign(st.lowAltitude, finite(numericValue(in.lowAltitude)));
    else
        out.lowAltitude = core::strForm(st.lowAltitude, locale);
    if (in.customScale)
        assign(st.highAltitude, finite(numericValue(in.highAltitude)));
    else
        out.highAltitude = core::strForm(st.highAltitude, locale);

    double h = 0.0;
    assign(h, finite(st.highAltitude - st.lowAltitude));
    if (h == 0.0)
        h = 1.0;
    if (auto hundred = finite(h * 100.0)) {
        if (auto f = divide(65.0, *hundred))
            assign(st.verticalFactor, divide(*f, out.reduction));
    }
    if (in.option == 3)
        st.verticalFactor = values.horizontalFactor;
    if (in.customScale)
        assign(st.verticalFactor, divide(1.0, numericValue(in.verticalScale)));

    if (auto inverse = divide(1.0, st.verticalFactor))
        values.verticalScaleText = fmt(*inverse, u"00");
    if (!in.customScale)
        out.verticalScale = core::strForm(numericValue(values.verticalScaleText), locale);

    const QString &sl = values.lineFeed;
    out.scaleCaption = QStringLiteral("Echelle horizontale ") + sl + QStringLiteral("1 / ") +
                     core::generalNumber(st.horizontalScale * 10.0) + QStringLiteral(" ème") + sl +
                     QStringLiteral("Echelle verticale  ") + sl + QStringLiteral("1 / ") +
                     core::generalNumber(numericValue(values.verticalScaleText) * 10.0) +
                     QStringLiteral(" ème");
    return out;
}

} // namespace route
