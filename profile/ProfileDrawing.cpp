/*
 * Draws a route's altitude profile on up to three surfaces in two stages. preparerDessin erases
 * and lays down the axis and frame; tracerGraduationsEtProfil then adds the scale marks and the
 * profile, so it has to run second or its drawing would be wiped. The second stage reads the
 * vertical scale, altitude bounds and route tables from the state, which must be filled
 * beforehand. Both stages reach the surfaces through a Surfaces wrapper that skips missing ones.
 * Plotted points sit 5 units in from the left, the lowest altitude falls on the axis at y = 70,
 * and y shrinks as altitude rises.
 */
#include "ProfileDrawing.h"

#include "DrawingSurface.h"
#include "NumberFormat.h"
#include "TextValues.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace profile {

namespace {

using common::DrawingSurface;

const QColor jaune(255, 255, 0);
const QColor noir(0, 0, 0);

// Graduation marks closer than this (in units) fall on the same pixels: only
// every n-th is drawn then, and the loops never run longer than maxMarks.
constexpr double plusPetitEcart = 0.1;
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
    // Holds a reference, so the ProfileSurfaces passed in must outlive this object.
    explicit Surfaces(ProfileSurfaces &s) : m_surfaces(s) {}

    DrawingSurface *image1() const { return m_surfaces.image1; }
    DrawingSurface *image2() const { return m_surfaces.image2; }
    DrawingSurface *feuille()
    {
        // The flag is set whatever the fetch returns, so a null sheet is not asked for again by
        // this object. An empty function is skipped, since calling it would throw.
        if (!m_feuilleDemandee) {
            m_feuilleDemandee = true;
            if (m_surfaces.feuille)
                m_feuille = m_surfaces.feuille();
        }
        return m_feuille;
    }

    // fn on each surface present, in the order given.
    template <typename Fn> static void each(std::initializer_list<DrawingSurface *> list, Fn &&fn)
    {
        // The list is built before the loop runs, so naming feuille() in it already fetches the
        // sheet, even if fn then draws nothing.
        for (DrawingSurface *surface : list) {
            if (surface)
                fn(*surface);
        }
    }

private:
    ProfileSurfaces &m_surfaces;
    DrawingSurface *m_feuille = nullptr;
    bool m_feuilleDemandee = false;
};

// The step between the marks drawn: 1, or when the marks of one unit step
// would merge, a multiple of `multiple` that spreads them plusPetitEcart
// apart (infinite when they all coincide).
double pasDesMarques(double ecart, double multiple)
{
    // The sign only tells the direction of the marks. A spacing of 0.03 with multiple 5 gives 5 *
    // ceil(0.1 / 0.15) = 5, so every fifth mark is drawn, 0.15 apart.
    const double a = std::abs(ecart);
    if (a >= plusPetitEcart)
        return 1.0;
    // Written as a negation so that NaN ends here too, as does zero, before the division below.
    if (!(a > 0.0))
        return std::numeric_limits<double>::infinity();
    return multiple * std::ceil(plusPetitEcart / (multiple * a));
}

void graduationsKilometres(Surfaces &s, ProfileState &st, double facteur, double longueur)
{
    // The length is a sum of legs: binary noise must not drop the last tick.
    const double limite = common::snap12(longueur);
    // The negated test also turns away a NaN length.
    if (!(limite >= 0.0))
        return;
    const double ecart = 100000.0 * facteur; // units per km
    // Multiples of 5, so that the numbered ticks stay the numbered ones.
    const double pas = pasDesMarques(ecart, 5.0);
    int marques = 0;
    for (double k = 0.0; k <= limite && marques < maxMarks; k += pas, ++marques) {
        assign(st.PositionX, k * ecart);
        // PositionX is kept without the 5-unit left margin; the margin is added only where
        // something is drawn.
        const double x = st.PositionX + 5.0;
        // Further ticks and their numbers would all lie outside the surfaces.
        if ((ecart > 0.0 && x > 155.0) || (ecart < 0.0 && x < -50.0))
            break;
        Surfaces::each({s.image1(), s.image2()}, [&](DrawingSurface &d) { d.line({x, 68.5}, {x, 71.5}); });
        Surfaces::each({s.feuille()}, [&](DrawingSurface &d) { d.line({x, 68.5}, {x, 71.0}); });

        // The tick at 0 km gets no number.
        if (k > 0.0 && std::fmod(k, 5.0) == 0.0) {
            const double px = st.PositionX;
            Surfaces::each({s.image1()}, [&](DrawingSurface &d) {
                d.setTextCursor({px + 2.0, 65.0});
                d.printNumber(k);
            });
            Surfaces::each({s.image2()}, [&](DrawingSurface &d) {
                // One-digit numbers start one unit further right, to sit under the same tick: 5 at
                // px + 3, 10 at px + 2.
                d.setTextCursor({px + (k >= 10.0 ? 2.0 : 3.0), 65.0});
                d.printNumber(k);
            });
            Surfaces::each({s.feuille()}, [&](DrawingSurface &d) {
                d.setTextCursor({px + 3.0, 71.0});
                d.printNumber(k);
            });
        }
        // With an infinite step all the marks coincide, so the first one stands for them all.
        if (std::isinf(pas))
            break;
    }
}

void graduationsAltitudes(Surfaces &s, ProfileState &st, double basse, double haute)
{
    const double ecart = 200.0 * 100.0 * st.FacteurVertical; // units per 200 m, upwards
    const double pas = pasDesMarques(ecart, 1.0);
    int marques = 0;
    for (double j = 0.0; marques < maxMarks; j += pas, ++marques) {
        const double a = basse + 200.0 * j;
        if (!(a <= haute))
            break;
        // Marks start from the rounded bound but are placed against the exact AltitudeBasse, so
        // the labels are round and the heights true. With AltitudeBasse 340 and FacteurVertical
        // 0.0005, the 300 m mark gets PositionY 75 + 40 * 0.05 = 77 and is drawn at y = 72, just
        // under the axis.
        assign(st.PositionY, 75.0 - (a - st.AltitudeBasse) * 100.0 * st.FacteurVertical);
        const double y = st.PositionY - 5.0;
        if ((ecart > 0.0 && y < -10.0) || (ecart < 0.0 && y > 85.0))
            break;
        Surfaces::each({s.image1(), s.image2()}, [&](DrawingSurface &d) {
            d.line({0.0, y}, {12.0, y});
            d.setTextCursor({0.0, st.PositionY - 8.0});
            d.printNumber(a);
        });
        Surfaces::each({s.feuille()}, [&](DrawingSurface &d) {
            d.line({0.0, y}, {12.0, y});
            d.setTextCursor({0.0, st.PositionY - 6.5});
            d.printNumber(a);
        });
        if (std::isinf(pas))
            break;
    }
}

void nom(DrawingSurface &d, const QString &texte, double px, double py, int i)
{
    // Even and odd points use different heights, so that neighbouring names overlap less.
    d.setTextCursor({px - 7.0, i % 2 == 0 ? 0.0 : 4.0});
    // Longer names start 7 units left of the point and are cut to 9 characters; names of up to 7
    // start only 4 units left.
    if (texte.size() > 7) {
        d.printText(texte.left(9));
    } else {
        d.setTextCursorX(px - 4.0);
        d.printText(texte);
    }
    // The leader line ends just below where printing left the cursor, so the text has to be
    // printed first.
    d.line({px, py - 5.0}, {px, d.textCursor().y() + 1.0});
}

void traitPlein(DrawingSurface &d)
{
    d.setDrawWidth(1);
    d.setLineStyle(DrawingSurface::LineStyle::Solid);
}

void profil(Surfaces &s, const DrawOptions &options, ProfileState &st, double facteur)
{
    // The clamp keeps the loop inside the tables, whose last index is MaxPoints.
    const int n = std::clamp(st.NombrePoints, 0, MaxPoints);
    double d = 0.0;
    st.PrecedentX = 0.0;
    st.PrecedentY = 0.0;
    for (int i = 1; i <= n; ++i) {
        // DistancePoint holds the leg leading to each point, so d is the running distance in km. A
        // leg that is not finite adds nothing.
        assign(d, st.DistancePoint[i] + d);
        assign(st.PositionY, 75.0 - (st.AltitudePoint[i] - st.AltitudeBasse) * 100.0 * st.FacteurVertical);
        assign(st.PositionX, d * 100000.0 * facteur);
        const double px = st.PositionX + 5.0;
        const double py = st.PositionY - 5.0;

        Surfaces::each({s.image1(), s.image2()}, [&](DrawingSurface &t) {
            t.setDrawWidth(1);
            if (options.cercles)
                t.circle({px, py}, 0.75);
            t.setTextSize(8);
        });
        Surfaces::each({s.feuille()}, [&](DrawingSurface &t) {
            t.setDrawWidth(1);
            t.setFillStyle(DrawingSurface::FillStyle::Solid);
            if (options.cercles)
                t.circle({px, py}, 0.45);
            t.setFillStyle(DrawingSurface::FillStyle::Transparent);
            t.setTextSize(8);
        });

        // The first and last points get no name.
        if (options.noms && i > 1 && i < n)
            Surfaces::each({s.image1(), s.image2()},
                           [&](DrawingSurface &t) { nom(t, st.NomPoint[i], px, py, i); });

        // Saved because the point number switches image1 to yellow; it is put back before the
        // segment is drawn. Without image1 the invalid colour is never used.
        const QColor couleur = s.image1() ? s.image1()->drawingColour() : QColor();

        if (options.points && i < n) {
            Surfaces::each({s.image1()}, [&](DrawingSurface &t) {
                t.setDrawingColour(jaune);
                t.setTextCursor({px - 1.5, py - 5.0});
                t.printNumber(i);
            });
            Surfaces::each({s.image2()}, [&](DrawingSurface &t) {
                t.setTextCursor({px - 1.5, py - 5.0});
                t.printNumber(i);
            });
        }

        Surfaces::each({s.image1(), s.image2()}, traitPlein);
        Surfaces::each({s.image1()}, [&](DrawingSurface &t) { t.setDrawingColour(couleur); });
        Surfaces::each({s.feuille()}, traitPlein);

        if (i > 1) {
            const QPointF point(px, py);
            const QPointF precedent(st.PrecedentX, st.PrecedentY);
            // A pausePoint of 0 or with a fraction matches no point, and point 1 cannot be marked
            // because this block starts at the second.
            const bool pause = i == options.pointPause;
            Surfaces::each({s.image1()}, [&](DrawingSurface &t) {
                t.line(point, precedent);
                if (pause)
                    t.circle(point, 1.0, jaune);
            });
            Surfaces::each({s.image2()}, [&](DrawingSurface &t) {
                t.line(point, precedent);
                if (pause)
                    t.circle(point, 1.0, noir);
            });
            Surfaces::each({s.feuille()}, [&](DrawingSurface &t) { t.line(point, precedent); });
        }

        Surfaces::each({s.image1(), s.feuille()}, traitPlein);

        // The slope text goes near the middle of the segment, so PrecedentX and PrecedentY must
        // still hold the previous point here.
        if (i > 1) {
            const double mx = (px + st.PrecedentX) / 2.0;
            const double my = (py + st.PrecedentY) / 2.0;
            Surfaces::each({s.image1(), s.image2()}, [&](DrawingSurface &t) {
                t.setTextCursor({mx, my - 4.0});
                t.setTextSize(6);
            });
            Surfaces::each({s.feuille()}, [&](DrawingSurface &t) {
                t.setTextCursor({mx - 1.5, my + 4.0});
                t.setTextSize(6);
            });
            // The sign is dropped, so climbs and descents read alike; 2.5 prints as 2 and 3.5 as
            // 4.
            const double pente = common::roundHalfEven(std::abs(st.PentePoint[i]));
            if (options.pourcent && std::isfinite(pente)) {
                const QString texte = common::formatNumber(pente, u"0") + QStringLiteral(" % ");
                Surfaces::each({s.image1(), s.image2(), s.feuille()},
                               [&](DrawingSurface &t) { t.printText(texte); });
            }
        }

        // Unlike PositionX and PositionY, these are stored with the margins applied, ready to
        // serve as the next segment's end.
        st.PrecedentX = px;
        st.PrecedentY = py;
    }
}

} // namespace

double altitudeArrondie(double altitude)
{
    // 85 gives 8.5, then 8, hence 80; 250 gives 2.5, then 2, hence 200. Negative altitudes of any
    // size are rounded to tens.
    if (altitude < 100.0)
        return common::roundHalfEven(altitude / 10.0) * 10.0;
    return common::roundHalfEven(altitude / 100.0) * 100.0;
}

void tracerCadre(DrawingSurface &s)
{
    s.line({0, 0}, {149, 0});
    s.line({149, 0}, {149, 74});
    s.line({0, 74}, {149, 74});
    s.line({0, 0}, {0, 74});
}

void preparerDessin(ProfileSurfaces &surfaces, const DrawOptions &options)
{
    Surfaces s(surfaces);
    Surfaces::each({s.image1(), s.image2()}, [](DrawingSurface &d) { d.erase(); });
    // When this option is off, the sheet keeps its earlier drawing and the new one is laid over
    // it.
    if (options.effacerFeuille)
        Surfaces::each({s.feuille()}, [](DrawingSurface &d) { d.erase(); });
    if (options.abscisses) {
        Surfaces::each({s.image1(), s.image2(), s.feuille()}, [](DrawingSurface &d) {
            d.line({5, 70}, {145, 70});
        });
    }
    if (options.cadre)
        Surfaces::each({s.image1(), s.image2(), s.feuille()}, tracerCadre);
}

void tracerGraduationsEtProfil(ProfileSurfaces &surfaces, const DrawOptions &options, ProfileState &state,
                               const common::ProgramValues &values, double longueur)
{
    Surfaces s(surfaces);
    const double facteur = values.FacteurHorizontal;
    if (options.abscisses)
        graduationsKilometres(s, state, facteur, longueur);

    double basse = 0.0;
    double haute = 0.0;
    // A bound that is not finite counts as 0.
    assign(basse, altitudeArrondie(state.AltitudeBasse));
    assign(haute, altitudeArrondie(state.AltitudeHaute));
    if (options.ordonnees)
        graduationsAltitudes(s, state, basse, haute);

    // Runs last because it restarts the cursor fields that the graduations also write, leaving
    // them at the last point.
    profil(s, options, state, facteur);
}

} // namespace profile
