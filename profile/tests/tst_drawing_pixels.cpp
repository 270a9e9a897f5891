// The drawing stages on real picture boxes: the colours that reach the pixels.
#include "ProfilePictures.h"

#include <QtTest>

using namespace profile;

namespace {

const QColor rose(255, 192, 255);
const QColor jaune(255, 255, 0);

using Pictures = ProfilePictures;

// The factor includes a reduction of 1.5, so the highest point lies at 70 - 65 / 1.5, about y =
// 26.67. The gradients are not filled in, as no test here asks for their labels.
void sampleRoute(ProfileState &state, common::ProgramValues &values)
{
    const double altitudes[] = {1470, 1600, 2295, 2140, 2000, 1305};
    const double distances[] = {0, 1.5, 6.5, 1, 5, 6};
    state.NombrePoints = 6;
    for (int i = 1; i <= 6; ++i) {
        state.NomPoint[i] = QStringLiteral("Point %1").arg(i);
        state.AltitudePoint[i] = altitudes[i - 1];
        state.DistancePoint[i] = distances[i - 1];
    }
    state.AltitudeBasse = 1305;
    state.AltitudeHaute = 2295;
    state.FacteurVertical = 65.0 / (990 * 100) / 1.5;
    values.FacteurHorizontal = 140.0 / (20 * 100000);
}

// State and values are built anew for each call, so two pictures drawn with different options
// differ only through those options.
void draw(Pictures &p, const DrawOptions &options)
{
    ProfileState state;
    common::ProgramValues values;
    sampleRoute(state, values);
    ProfileSurfaces s = p.surfaces();
    preparerDessin(s, options);
    tracerGraduationsEtProfil(s, options, state, values, 20.0);
}

// Colours of the pixels that differ between two pictures of the same size.
QSet<QRgb> changedColours(const QImage &before, const QImage &after, int *count)
{
    // Collects the colours of the later picture where it differs from the earlier one. Both must
    // have the same size, since the loops take their limits from the later one. The count tells a
    // real shape from a few stray pixels.
    QSet<QRgb> colours;
    *count = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                colours.insert(after.pixel(x, y));
                ++*count;
            }
        }
    }
    return colours;
}

} // namespace

class TestDrawingPixels : public QObject
{
    Q_OBJECT
private slots:
    void pauseCircleYellowThenBlack();
    void pointNumbersInYellowLeaveTheLegsPink();
};

void TestDrawingPixels::pauseCircleYellowThenBlack()
{
    DrawOptions options; // axis, graduations and frame as the window starts
    Pictures without;
    options.pointPause = 0;
    draw(without, options);
    Pictures with;
    options.pointPause = 4;
    draw(with, options);

    int count = 0;
    // Comparing the whole set, not just looking for yellow, also rules out blended shades at the
    // circle's edge and any other change in the picture.
    QCOMPARE(changedColours(without.image1.picture(), with.image1.picture(), &count),
             QSet<QRgb>({jaune.rgb()}));
    QVERIFY(count > 10);
    QCOMPARE(changedColours(without.image2.picture(), with.image2.picture(), &count),
             QSet<QRgb>({QColor(Qt::black).rgb()}));
    QVERIFY(count > 10);
    // The sheet shows no pause circle, so its two pictures must match pixel for pixel.
    QCOMPARE(changedColours(without.feuille.picture(), with.feuille.picture(), &count), QSet<QRgb>());
    QCOMPARE(with.image1.drawingColour(), rose);
}

void TestDrawingPixels::pointNumbersInYellowLeaveTheLegsPink()
{
    DrawOptions options;
    // With axis, graduations and frame off, the legs are all that the two pictures share.
    options.abscisses = options.ordonnees = options.cadre = false;
    Pictures plain;
    draw(plain, options);
    options.points = true;
    Pictures numbered;
    draw(numbered, options);

    // Only the numbers are new, and they are yellow; the legs keep the picture's colour.
    int count = 0;
    const QSet<QRgb> added = changedColours(plain.image1.picture(), numbered.image1.picture(), &count);
    QVERIFY(count > 20);
    // Only the presence of yellow is required, because the edges of text may be smoothed into
    // other shades.
    QVERIFY(added.contains(jaune.rgb()));
    QVERIFY(!added.contains(rose.rgb()));
    const QImage picture = numbered.image1.picture();
    // Leg from Sallent (145, 70) back towards Pas: its end pixel (599, 184).
    QCOMPARE(picture.pixelColor(int(145 * 620 / 150.0), int(70 * 198 / 75.0)), rose);
}

// Unlike the recorded drawing tests, these paint real pictures with text, which needs a GUI
// application.
QTEST_MAIN(TestDrawingPixels)
#include "tst_drawing_pixels.moc"
