// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/ProfileDrawing.h"

#include "route/DrawingLayout.h"
#include "route/Evaluation.h"

#include "core/DrawingSurface.h"
#include "core/NumberFormat.h"
#include "core/TextValues.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace route {

namespace {

using core::DrawingSurface;
using namespace layout;

const QColor yellow(255, 255, 0);
const QColor black(0, 0, 0);

// Graduation marks closer than this (in units) fall on the same pixels: only
// every n-th is drawn then, and the loops never run longer than maxMarks.
constexpr double smallestGap = 0.1;
constexpr int maxMarks = 5000;

// The surfaces of one stage; the scale sheet is fetched at its first use.
class Surfaces
{
public:
    explicit Surfaces(ProfileSurfaces &s) : m_surfaces(s) {}

    DrawingSurface *image1() const { return m_surfaces.image1; }
    DrawingSurface *image2() const { return m_surfaces.image2; }
    DrawingSurface *sheet()
    {
        if (!m_sheetRequested) {
            m_sheetRequested = true;
            if (m_surfaces.sheet)
                m_sheet = m_surfaces.sheet();
        }
        return m_sheet;
    }

    // fn on each surface present, in the order given.
    template <typename Fn> static void each(std::initializer_list<DrawingSurface *> list, Fn &&fn)
    {
        for (DrawingSurface *surface : list) {
            if (surface)
                fn(*surface);
        }
    }

private:
    ProfileSurfaces &m_surfaces;
    DrawingSurface *m_sheet = nullptr;
    bool m_sheetRequested = false;
};

// The step between the marks drawn: 1, or when the marks of one unit step
// would merge, a multiple of `multiple` that spreads them smallestGap
// apart (infinite when they all coincide).
double tickStep(double gap, double multiple)
{
    const double a = std::abs(gap);
    if (a >= smallestGap)
        return 1.0;
    if (!(a > 0.0))
        return std::numeric_limits<double>::infinity();
    return multiple * std::ceil(smallestGap / (multiple * a));
}

void drawKilometreTicks(Surfaces &s, RouteState &st, double factor, double routeLength)
{
    // The length is a sum of legs: binary noise must not drop the last tick.
    const double limit = core::snap12(routeLength);
    if (!(limit >= 0.0))
        return;
    const double gap = CentimetresPerKilometre * factor; // units per km
    // Multiples of the numbered interval, so that the numbered ticks stay the numbered ones.
    const double step = tickStep(gap, NumberedKilometres);
    int marks = 0;
    for (double k = 0.0; k <= limit && marks < maxMarks; k += step, ++marks) {
        assign(st.penX, finite(k * gap));
        const double x = st.penX + OriginOffset;
        // Further ticks and their numbers would all lie outside the surfaces.
        if ((gap > 0.0 && x > KilometreTickLimitRight) || (gap < 0.0 && x < KilometreTickLimitLeft))
            break;
        Surfaces::each({s.image1(), s.image2()}, [&](DrawingSurface &d) {
            d.line({x, KilometreTickTop}, {x, KilometreTickBottom});
        });
        Surfaces::each({s.sheet()}, [&](DrawingSurface &d) {
            d.line({x, KilometreTickTop}, {x, SheetKilometreTickBottom});
        });

        if (k > 0.0 && std::fmod(k, NumberedKilometres) == 0.0) {
            const double px = st.penX;
            Surfaces::each({s.image1()}, [&](DrawingSurface &d) {
                d.setTextCursor({px + KilometreNumberDx, KilometreNumberY});
                d.printNumber(k);
            });
            Surfaces::each({s.image2()}, [&](DrawingSurface &d) {
                d.setTextCursor(
                    {px + (k >= 10.0 ? KilometreNumberDx : OneDigitKilometreNumberDx), KilometreNumberY});
                d.printNumber(k);
            });
            Surfaces::each({s.sheet()}, [&](DrawingSurface &d) {
                d.setTextCursor({px + SheetKilometreNumberDx, SheetKilometreNumberY});
                d.printNumber(k);
            });
        }
        if (std::isinf(step))
            break;
    }
}

// The altitude's position: the surface's bottom edge for the lowest altitude.
double altitudePosition(const Scales &scales, double altitude)
{
    return SurfaceHeight - (altitude - scales.lowAltitude) * CentimetresPerMetre * scales.verticalFactor;
}

void drawAltitudeTicks(Surfaces &s, RouteState &st, double low, double high)
{
    // Units per tick interval, upwards.
    const double gap = AltitudeTickInterval * CentimetresPerMetre * st.scales.verticalFactor;
    const double step = tickStep(gap, 1.0);
    int marks = 0;
    for (double j = 0.0; marks < maxMarks; j += step, ++marks) {
        const double a = low + AltitudeTickInterval * j;
        if (!(a <= high))
            break;
        assign(st.penY, finite(altitudePosition(st.scales, a)));
        const double y = st.penY - OriginOffset;
        if ((gap > 0.0 && y < AltitudeTickLimitTop) || (gap < 0.0 && y > AltitudeTickLimitBottom))
            break;
        Surfaces::each({s.image1(), s.image2()}, [&](DrawingSurface &d) {
            d.line({0.0, y}, {AltitudeTickRight, y});
            d.setTextCursor({0.0, st.penY - AltitudeNumberRise});
            d.printNumber(a);
        });
        Surfaces::each({s.sheet()}, [&](DrawingSurface &d) {
            d.line({0.0, y}, {AltitudeTickRight, y});
            d.setTextCursor({0.0, st.penY - SheetAltitudeNumberRise});
            d.printNumber(a);
        });
        if (std::isinf(step))
            break;
    }
}

void solidLine(DrawingSurface &d)
{
    d.setDrawWidth(1);
    d.setLineStyle(DrawingSurface::LineStyle::Solid);
}

// Sets the pen to the point at distance d km from the start and returns where
// it is plotted; a position that cannot be computed stays where it was.
QPointF plotPoint(RouteState &st, double altitude, double d, double factor)
{
    assign(st.penY, finite(altitudePosition(st.scales, altitude)));
    assign(st.penX, finite(d * CentimetresPerKilometre * factor));
    return QPointF(st.penX + OriginOffset, st.penY - OriginOffset);
}

// Line width, circle and text size at a point; the sheet's circle is filled.
void drawPointMark(Surfaces &s, bool circles, QPointF point)
{
    Surfaces::each({s.image1(), s.image2()}, [&](DrawingSurface &t) {
        t.setDrawWidth(1);
        if (circles)
            t.circle(point, PointCircleRadius);
        t.setTextSize(PointTextSize);
    });
    Surfaces::each({s.sheet()}, [&](DrawingSurface &t) {
        t.setDrawWidth(1);
        t.setFillStyle(DrawingSurface::FillStyle::Solid);
        if (circles)
            t.circle(point, SheetPointCircleRadius);
        t.setFillStyle(DrawingSurface::FillStyle::Transparent);
        t.setTextSize(PointTextSize);
    });
}

void drawName(DrawingSurface &d, const QString &text, QPointF point, int i)
{
    d.setTextCursor({point.x() - NameDx, i % 2 == 0 ? NameRowEven : NameRowOdd});
    if (text.size() > ShortNameLength) {
        d.printText(text.left(LongNameCut));
    } else {
        d.setTextCursorX(point.x() - ShortNameDx);
        d.printText(text);
    }
    d.line({point.x(), point.y() - NameLeaderGap}, {point.x(), d.textCursor().y() + NameLeaderOverlap});
}

// The number is yellow on Image1, which gets its own colour back afterwards.
void drawPointNumber(Surfaces &s, QPointF point, int i, bool numbered)
{
    const QColor colour = s.image1() ? s.image1()->drawingColour() : QColor();
    if (numbered) {
        const QPointF place(point.x() - PointNumberDx, point.y() - PointNumberRise);
        Surfaces::each({s.image1()}, [&](DrawingSurface &t) {
            t.setDrawingColour(yellow);
            t.setTextCursor(place);
            t.printNumber(i);
        });
        Surfaces::each({s.image2()}, [&](DrawingSurface &t) {
            t.setTextCursor(place);
            t.printNumber(i);
        });
    }
    Surfaces::each({s.image1(), s.image2()}, solidLine);
    Surfaces::each({s.image1()}, [&](DrawingSurface &t) { t.setDrawingColour(colour); });
    Surfaces::each({s.sheet()}, solidLine);
}

void drawLeg(Surfaces &s, QPointF point, QPointF previous, bool pause)
{
    Surfaces::each({s.image1()}, [&](DrawingSurface &t) {
        t.line(point, previous);
        if (pause)
            t.circle(point, PauseCircleRadius, yellow);
    });
    Surfaces::each({s.image2()}, [&](DrawingSurface &t) {
        t.line(point, previous);
        if (pause)
            t.circle(point, PauseCircleRadius, black);
    });
    Surfaces::each({s.sheet()}, [&](DrawingSurface &t) { t.line(point, previous); });
}

// The text cursor and size move to the leg's middle even when no label is
// printed: the next graduation numbers are printed in that size.
void drawGradientLabel(Surfaces &s, QPointF point, QPointF previous, double legGradient, bool shown)
{
    const double mx = (point.x() + previous.x()) / 2.0;
    const double my = (point.y() + previous.y()) / 2.0;
    Surfaces::each({s.image1(), s.image2()}, [&](DrawingSurface &t) {
        t.setTextCursor({mx, my - GradientLabelRise});
        t.setTextSize(GradientTextSize);
    });
    Surfaces::each({s.sheet()}, [&](DrawingSurface &t) {
        t.setTextCursor({mx - SheetGradientLabelDx, my + SheetGradientLabelDrop});
        t.setTextSize(GradientTextSize);
    });
    const double gradient = core::roundHalfEven(std::abs(legGradient));
    if (shown && std::isfinite(gradient)) {
        const QString text = core::formatNumber(gradient, u"0") + QStringLiteral(" % ");
        Surfaces::each({s.image1(), s.image2(), s.sheet()}, [&](DrawingSurface &t) { t.printText(text); });
    }
}

// The points are numbered from 1, as in the itinerary.
void drawProfile(Surfaces &s, const DrawOptions &options, RouteState &st, double factor)
{
    const QList<RoutePoint> &points = st.route.points;
    const int n = int(std::min<qsizetype>(points.size(), MaxPoints));
    double d = 0.0;
    QPointF previous(0.0, 0.0);
    for (int number = 1; number <= n; ++number) {
        const RoutePoint &routePoint = points[number - 1];
        assign(d, finite(routePoint.legKm + d));
        const QPointF point = plotPoint(st, routePoint.altitude, d, factor);
        drawPointMark(s, options.circles, point);
        // The first and last points are the start and the end, not named.
        if (options.names && number > 1 && number < n)
            Surfaces::each({s.image1(), s.image2()},
                           [&](DrawingSurface &t) { drawName(t, routePoint.name, point, number); });
        drawPointNumber(s, point, number, options.points && number < n);

        if (number > 1)
            drawLeg(s, point, previous, number == options.pausePoint);
        Surfaces::each({s.image1(), s.sheet()}, solidLine);
        if (number > 1)
            drawGradientLabel(s, point, previous, st.gradients.value(number - 1), options.gradientLabels);

        previous = point;
    }
}

} // namespace

double roundedAltitude(double altitude)
{
    if (altitude < 100.0)
        return core::roundHalfEven(altitude / 10.0) * 10.0;
    return core::roundHalfEven(altitude / 100.0) * 100.0;
}

void drawFrame(DrawingSurface &s)
{
    s.line({0.0, 0.0}, {FrameRight, 0.0});
    s.line({FrameRight, 0.0}, {FrameRight, FrameBottom});
    s.line({0.0, FrameBottom}, {FrameRight, FrameBottom});
    s.line({0.0, 0.0}, {0.0, FrameBottom});
}

void prepareDrawing(ProfileSurfaces &surfaces, const DrawOptions &options)
{
    Surfaces s(surfaces);
    Surfaces::each({s.image1(), s.image2()}, [](DrawingSurface &d) { d.erase(); });
    if (options.eraseSheet)
        Surfaces::each({s.sheet()}, [](DrawingSurface &d) { d.erase(); });
    if (options.distanceTicks) {
        Surfaces::each({s.image1(), s.image2(), s.sheet()}, [](DrawingSurface &d) {
            d.line({AxisLeft, AxisY}, {AxisRight, AxisY});
        });
    }
    if (options.frame)
        Surfaces::each({s.image1(), s.image2(), s.sheet()}, drawFrame);
}

void drawGraduationsAndProfile(ProfileSurfaces &surfaces, const DrawOptions &options, RouteState &state,
                               double routeLength)
{
    Surfaces s(surfaces);
    const double factor = state.scales.horizontalFactor;
    if (options.distanceTicks)
        drawKilometreTicks(s, state, factor, routeLength);

    double low = 0.0;
    double high = 0.0;
    assign(low, finite(roundedAltitude(state.scales.lowAltitude)));
    assign(high, finite(roundedAltitude(state.scales.highAltitude)));
    if (options.altitudeTicks)
        drawAltitudeTicks(s, state, low, high);

    drawProfile(s, options, state, factor);
}

} // namespace route
