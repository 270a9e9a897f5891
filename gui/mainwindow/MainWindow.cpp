#include "gui/mainwindow/MainWindow.h"

#include "gui/editor/EditorWindow.h"

#include "core/TextValues.h"
#include "core/Twips.h"
#include "gui/widgets/Caption.h"
#include "route/DrawCommand.h"
#include "route/GridReading.h"
#include "route/ProfileDrawing.h"

#include "gui/ui/ui_profil2.h"

#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QListWidget>

namespace gui {

using namespace route;

namespace {

struct SamplePoint
{
    const char *name;
    double altitude;
    double distance;
};

// The route shown at the first start, before anything is stored.
constexpr SamplePoint samplePoints[] = {
    {"M Parc ", 1470, 0},  {"Suyen", 1600, 1.5}, {"Peyre", 2295, 6.5},
    {"Camplano", 2140, 1}, {"Pas", 2000, 5},     {"Sallent", 1305, 6},
};

} // namespace

MainWindow::MainWindow(const core::Services &services, QWidget *parent)
    : QWidget(parent), m_services(services), ui(std::make_unique<Ui::Profil2>())
{
    ui->setupUi(this);
    // The designed place, for when the window is restored from maximised.
    move(core::toPixels(600), core::toPixels(795));
    setWindowIcon(QIcon(QStringLiteral(":/tracelia/tracelia.png")));
    // The four scale boxes have the plainer look of their design: no border.
    for (QLineEdit *box : {horizontalScaleBox(), verticalScaleBox(), lowAltitudeBox(), highAltitudeBox()})
        box->setFrame(false);
    setMouseTracking(true);
    // Each list holds one line per item: lines of one height need no measuring,
    // which keeps a large library quick to list.
    for (QListWidget *list : {itineraryList(), summaryList(), storedRoutesList(), storedNamesList()})
        list->setUniformItemSizes(true);
    // The start-up caption fits its text, as every caption set later does: its
    // own background colour would otherwise show as a band past the words.
    gui::setCaption(routeFileLabel(), routeFileLabel()->text());
    // The white twin is the picture the report copies: the editor prints it again from its calls.
    clipboardPicture()->setRecording(true);

    connect(drawButton(), &QPushButton::clicked, this, &MainWindow::drawProfile);
    connectLibrary();
    connectCommands();
    connectReport();
    connectGpx();
}

MainWindow::~MainWindow() = default;

void MainWindow::startUp()
{
    showMaximized();

    departureHoursBox()->setText(QStringLiteral("9"));
    departureMinutesBox()->setText(QStringLiteral("0"));
    gentleSpeedBox()->setText(QStringLiteral("5"));
    mediumSpeedBox()->setText(QStringLiteral("4"));
    steepSpeedBox()->setText(QStringLiteral("3"));

    GridControl *grid = routeGrid();
    grid->setColumnCount(4);
    const int widths[] = {300, 1400, 700, 900};
    for (int column = 0; column < 4; ++column)
        grid->setColumnWidthTwips(column, widths[column]);
    grid->setRows(7);
    grid->setCellText(0, 1, QStringLiteral("NOM"));
    grid->setCellText(0, 2, QStringLiteral("Alt.(m)"));
    grid->setCellText(0, 3, QStringLiteral("Dist.(km)"));
    int row = 1;
    for (const SamplePoint &point : samplePoints) {
        grid->setCellText(row, 0, QString::number(row));
        grid->setCellText(row, 1, QString::fromUtf8(point.name));
        grid->setCellText(row, 2, core::generalNumber(point.altitude));
        grid->setCellText(row, 3, core::generalNumber(point.distance));
        ++row;
    }

    listLibrary();
}

DrawInputs MainWindow::readDrawInputs() const
{
    DrawInputs in;
    const int points = std::clamp(m_pointCount, 0, MaxPoints);
    const GridControl *grid = routeGrid();
    QList<std::optional<GridRow>> rows;
    for (int i = 1; i <= points; ++i) {
        if (i < grid->rowCount() && grid->columnCount() >= 4)
            rows.append(GridRow{grid->cellText(i, 1), grid->cellText(i, 2), grid->cellText(i, 3)});
        else
            rows.append(std::nullopt);
    }
    in.route = readGridRoute(rows, m_state.route, metresCheck()->isChecked());
    in.horizontalScale = horizontalScaleBox()->text();
    in.verticalScale = verticalScaleBox()->text();
    in.lowAltitude = lowAltitudeBox()->text();
    in.highAltitude = highAltitudeBox()->text();
    in.departureHours = departureHoursBox()->text();
    in.departureMinutes = departureMinutesBox()->text();
    in.gentleSpeed = gentleSpeedBox()->text();
    in.mediumSpeed = mediumSpeedBox()->text();
    in.steepSpeed = steepSpeedBox()->text();
    in.pauseMinutes = pauseMinutesBox()->text();
    in.pausePoint = pausePointBox()->text();
    in.customScale = customScaleCheck()->isChecked();
    const std::array<QRadioButton *, 5> options = verticalScaleOptions();
    const VerticalScale scales[] = {VerticalScale::Optimised, VerticalScale::Half, VerticalScale::Equal,
                                    VerticalScale::Quarter, VerticalScale::ThreeQuarters};
    // With no button selected the profile is not reduced, as with "Optimisé".
    in.verticalScaleOption = VerticalScale::Optimised;
    for (int i = 0; i < 5; ++i) {
        if (options[i]->isChecked())
            in.verticalScaleOption = scales[i];
    }
    return in;
}

void MainWindow::drawProfile()
{
    // "Copier l'image" and "Enregistrer texte" are shown at the end of the
    // command; nothing in between shows them, so they are not hidden first
    // (which would only repaint them and what lies under them).
    drawButton()->setVisible(true);

    const DrawInputs inputs = readDrawInputs();
    const DrawOptions options = readDrawOptions(inputs);
    const DrawOutputs out = computeItinerary(inputs, m_state);

    if (out.showScaleBoxes) {
        horizontalScaleBox()->setVisible(true);
        verticalScaleBox()->setVisible(true);
        lowAltitudeBox()->setVisible(true);
    }
    ProfileSurfaces drawing = surfaces();
    prepareDrawing(drawing, options);
    showDrawOutputs(out);

    drawGraduationsAndProfile(drawing, options, m_state, out.routeLength);
}

DrawOptions MainWindow::readDrawOptions(const DrawInputs &inputs) const
{
    DrawOptions options;
    options.distanceTicks = distanceTicksCheck()->isChecked();
    options.altitudeTicks = altitudeTicksCheck()->isChecked();
    options.frame = frameCheck()->isChecked();
    options.circles = circlesCheck()->isChecked();
    options.names = namesCheck()->isChecked();
    options.points = pointsCheck()->isChecked();
    options.gradientLabels = gradientLabelsCheck()->isChecked();
    options.eraseSheet = eraseSheetCheck()->isChecked();
    options.pausePoint = core::numericValue(inputs.pausePoint);
    return options;
}

// The lists, the grid's current cell, the buttons and the scale boxes after a computation.
void MainWindow::showDrawOutputs(const DrawOutputs &out)
{
    itineraryList()->clear();
    summaryList()->clear();
    itineraryList()->addItems(out.itinerary);
    summaryList()->addItems(out.summary);

    // Reading the grid leaves its current cell on the last point's distance.
    if (out.pointsRead > 0 && out.pointsRead < routeGrid()->rowCount())
        routeGrid()->setCurrentCell(out.pointsRead, 3);
    m_cellBuffer.clear();

    copyPictureButton()->setVisible(true);
    saveReportButton()->setVisible(true);

    if (out.horizontalScale)
        horizontalScaleBox()->setText(*out.horizontalScale);
    if (out.verticalScale)
        verticalScaleBox()->setText(*out.verticalScale);
    if (out.lowAltitude)
        lowAltitudeBox()->setText(*out.lowAltitude);
    if (out.highAltitude)
        highAltitudeBox()->setText(*out.highAltitude);
    gui::setCaption(scaleCaptionLabel(), out.scaleCaption);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The hidden windows would keep the program alive: closing this one ends it.
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    if (!editorMayEnd()) {
        event->ignore();
        return;
    }
    m_services.program->endProgram();
}

// Every way the main window ends the program first lets the editor offer a
// text typed there for saving, so that it is not lost with the program.
bool MainWindow::editorMayEnd()
{
    auto *editor = static_cast<EditorWindow *>(m_editor.get());
    return !editor || editor->mayEnd();
}

void MainWindow::endProgram()
{
    if (editorMayEnd())
        m_services.program->endProgram();
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        refreshLibrary();
    return QWidget::event(event);
}

} // namespace gui
