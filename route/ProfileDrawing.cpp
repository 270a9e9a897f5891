#include "route/ProfileDrawing.h"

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

const QColor yellow(255, 255, 0);
const QColor black(0, 0, 0);

// Graduation marks closer than this (in units) fall on the same pixels: only
// every n-th is drawn then, and the loops never run longer than maxMarks.
constexpr double smallestGap = 0.1;
constexpr int maxMarks = 5000;

// An assignment of the drawing code under its error mode: a value that is not
// a finite number is a failed step and the target keeps its previous value.
void assign(double &target, double value)
{
    if (std::isfinite(value))
        target = value;
}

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
    const double gap = 100000.0 * factor; // units per km
    // Multiples of 5, so that the numbered ticks stay the numbered ones.
    const double step = tickStep(gap, 5.0);
    int marks = 0;
    for (double k = 0.0; k <= limit && marks < maxMarks; k += step, ++marks) {
        assign(st.penX, k * gap);
        const double x = st.penX + 5.0;
        // Further ticks and their numbers would all lie outside the surfaces.
        if ((gap > 0.0 && x > 155.0) || (gap < 0.0 && x < -50.0))
            break;
        Surfaces::each({s.image1(), s.image2()}, [&](DrawingSurface &d) { d.line({x, 68.5}, {x, 71.5}); });
        Surfaces::each({s.sheet()}, [&](DrawingSurface &d) { d.line({x, 68.5}, {x, 71.0}); });

        if (k > 0.0 && std::fmod(k, 5.0) == 0.0) {
            const double px = st.penX;
            Surfaces::each({s.image1()}, [&](DrawingSurface &d) {
                d.setTextCursor({px + 2.0, 65.0});
                d.printNumber(k);
            });
            Surfaces::each({s.image2()}, [&](DrawingSurface &d) {
                d.setTextCursor({px + (k >= 10.0 ? 2.0 : 3.0), 65.0});
                d.printNumber(k);
            });
            Surfaces::each({s.sheet()}, [&](DrawingSurface &d) {
                d.setTextCursor({px + 3.0, 71.0});
                d.printNumber(k);
            });
        }
        if (std::isinf(step))
            break;
    }
}

void drawAltitudeTicks(Surfaces &s, RouteState &st, double low, double high)
{
    const double gap = 200.0 * 100.0 * st.verticalFactor; // units per 200 m, upwards
    const double step = tickStep(gap, 1.0);
    int marks = 0;
    for (double j = 0.0; marks < maxMarks; j += step, ++marks) {
        const double a = low + 200.0 * j;
        if (!(a <= high))
            break;
        assign(st.penY, 75.0 - (a - st.lowAltitude) * 100.0 * st.verticalFactor);
        const double y = st.penY - 5.0;
        if ((gap > 0.0 && y < -10.0) || (gap < 0.0 && y > 85.0))
            break;
        Surfaces::each({s.image1(), s.image2()}, [&](DrawingSurface &d) {
            d.line({0.0, y}, {12.0, y});
            d.setTextCursor({0.0, st.penY - 8.0});
            d.printNumber(a);
        });
        Surfaces::each({s.sheet()}, [&](DrawingSurface &d) {
            d.line({0.0, y}, {12.0, y});
            d.setTextCursor({0.0, st.penY - 6.5});
            d.printNumber(a);
        });
        if (std::isinf(step))
            break;
    }
}

void name(DrawingSurface &d, const QString &text, double px, double py, int i)
{
    d.setTextCursor({px - 7.0, i % 2 == 0 ? 0.0 : 4.0});
    if (text.size() > 7) {
        d.printText(text.left(9));
    } else {
        d.setTextCursorX(px - 4.0);
        d.printText(text);
    }
    d.line({px, py - 5.0}, {px, d.textCursor().y() + 1.0});
}

void solidLine(DrawingSurface &d)
{
    d.setDrawWidth(1);
    d.setLineStyle(DrawingSurface::LineStyle::Solid);
}

void profile(Surfaces &s, const DrawOptions &options, RouteState &st, double factor)
{
    const int n = std::clamp(st.pointCount, 0, MaxPoints);
    double d = 0.0;
    st.previousX = 0.0;
    st.previousY = 0.0;
    for (int i = 1; i <= n; ++i) {
        assign(d, st.distances[i] + d);
        assign(st.penY, 75.0 - (st.altitudes[i] - st.lowAltitude) * 100.0 * st.verticalFactor);
        assign(st.penX, d * 100000.0 * factor);
        const double px = st.penX + 5.0;
        const double py = st.penY - 5.0;

        Surfaces::each({s.image1(), s.image2()}, [&](DrawingSurface &t) {
            t.setDrawWidth(1);
            if (options.circles)
                t.circle({px, py}, 0.75);
            t.setTextSize(8);
        });
        Surfaces::each({s.sheet()}, [&](DrawingSurface &t) {
            t.setDrawWidth(1);
            t.setFillStyle(DrawingSurface::FillStyle::Solid);
            if (options.circles)
                t.circle({px, py}, 0.45);
            t.setFillStyle(DrawingSurface::FillStyle::Transparent);
            t.setTextSize(8);
        });

        if (options.names && i > 1 && i < n)
            Surfaces::each({s.image1(), s.image2()},
                           [&](DrawingSurface &t) { name(t, st.names[i], px, py, i); });

        const QColor colour = s.image1() ? s.image1()->drawingColour() : QColor();

        if (options.points && i < n) {
            Surfaces::each({s.image1()}, [&](DrawingSurface &t) {
                t.setDrawingColour(yellow);
                t.setTextCursor({px - 1.5, py - 5.0});
                t.printNumber(i);
            });
            Surfaces::each({s.image2()}, [&](DrawingSurface &t) {
                t.setTextCursor({px - 1.5, py - 5.0});
                t.printNumber(i);
            });
        }

        Surfaces::each({s.image1(), s.image2()}, solidLine);
        Surfaces::each({s.image1()}, [&](DrawingSurface &t) { t.setDrawingColour(colour); });
        Surfaces::each({s.sheet()}, solidLine);

        if (i > 1) {
            const QPointF point(px, py);
            const QPointF previous(st.previousX, st.previousY);
            const bool pause = i == options.pausePoint;
            Surfaces::each({s.image1()}, [&](DrawingSurface &t) {
                t.line(point, previous);
                if (pause)
                    t.circle(point, 1.0, yellow);
            });
            Surfaces::each({s.image2()}, [&](DrawingSurface &t) {
                t.line(point, previous);
                if (pause)
                    t.circle(point, 1.0, black);
            });
            Surfaces::each({s.sheet()}, [&](DrawingSurface &t) { t.line(point, previous); });
        }

        Surfaces::each({s.image1(), s.sheet()}, solidLine);

        if (i > 1) {
            const double mx = (px + st.previousX) / 2.0;
            const double my = (py + st.previousY) / 2.0;
            Surfaces::each({s.image1(), s.image2()}, [&](DrawingSurface &t) {
                t.setTextCursor({mx, my - 4.0});
                t.setTextSize(6);
            });
            Surfaces::each({s.sheet()}, [&](DrawingSurface &t) {
                t.setTextCursor({mx - 1.5, my + 4.0});
                t.setTextSize(6);
            });
            const double gradient = core::roundHalfEven(std::abs(st.gradients[i]));
            if (options.gradientLabels && std::isfinite(gradient)) {
                const QString text = core::formatNumber(gradient, u"0") + QStringLiteral(" % ");
                Surfaces::each({s.image1(), s.image2(), s.sheet()},
                               [&](DrawingSurface &t) { t.printText(text); });
            }
        }

        st.previousX = px;
        st.previousY = py;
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
    s.line({0, 0}, {149, 0});
    s.line({149, 0}, {149, 74});
    s.line({0, 74}, {149, 74});
    s.line({0, 0}, {0, 74});
}

void prepareDrawing(ProfileSurfaces &surfaces, const DrawOptions &options)
{
    Surfaces s(surfaces);
    Surfaces::each({s.image1(), s.image2()}, [](DrawingSurface &d) { d.erase(); });
    if (options.eraseSheet)
        Surfaces::each({s.sheet()}, [](DrawingSurface &d) { d.erase(); });
    if (options.distanceTicks) {
        Surfaces::each({s.image1(), s.image2(), s.sheet()}, [](DrawingSurface &d) {
            d.line({5, 70}, {145, 70});
        });
    }
    if (options.frame)
        Surfaces::each({s.image1(), s.image2(), s.sheet()}, drawFrame);
}

void drawGraduationsAndProfile(ProfileSurfaces &surfaces, const DrawOptions &options, RouteState &state,
                               const core::ProgramValues &values, double routeLength)
{
    Surfaces s(surfaces);
    const double factor = values.horizontalFactor;
    if (options.distanceTicks)
        drawKilometreTicks(s, state, factor, routeLength);

    double low = 0.0;
    double high = 0.0;
    assign(low, roundedAltitude(state.lowAltitude));
    assign(high, roundedAltitude(state.highAltitude));
    if (options.altitudeTicks)
        drawAltitudeTicks(s, state, low, high);

    profile(s, options, state, factor);
}

} // namespace route
