// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/mainwindow/RouteDrawing.h"

#include "core/TextValues.h"
#include "gui/mainwindow/GridTyping.h"
#include "gui/mainwindow/MainWindowControls.h"
#include "gui/scalesheet/ScaleSheet.h"
#include "gui/widgets/Caption.h"
#include "gui/widgets/GridControl.h"
#include "gui/widgets/PictureBox.h"
#include "gui/widgets/RouteTableModel.h"
#include "route/DrawCommand.h"
#include "route/DrawingLayout.h"
#include "route/GridReading.h"
#include "route/ProfileDrawing.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace gui {

using namespace route;

namespace {

// The six lines of an empty profile: the two axes and the frame.
void drawEmptyFrame(core::DrawingSurface &surface)
{
    using namespace route::layout;
    // Both axes meet at (AxisLeft, AxisY); the coordinates are in layout units, so the surface
    // must already carry the profile's scale.
    surface.line({AxisLeft, AxisY}, {AxisRight, AxisY});
    surface.line({AxisLeft, OriginOffset}, {AxisLeft, AxisY});
    drawFrame(surface);
}

} // namespace

RouteDrawing::RouteDrawing(MainWindowControls &controls, GridTyping &typing)
    : m_controls(controls), m_typing(typing)
{
    // What the grid shows may no longer be what was drawn.
    RouteTableModel *model = controls.routeGrid()->routeModel();
    const auto changed = [this] {
        m_gridChanged = true;
        m_trackClimb.reset();
        m_trackLegClimbs.clear();
        m_positions.clear();
        m_track.clear();
    };
    // A point's name has no height: renamed, the route still climbs as the track did.
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this, changed](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                constexpr int nameColumn = 1;
                if (topLeft.column() == nameColumn && bottomRight.column() == nameColumn)
                    m_gridChanged = true;
                else
                    changed();
            });
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(controls.metresCheck(), &QCheckBox::toggled, this, changed);
}

// Defined here because the header only declares ScaleSheet, and unique_ptr needs the complete type
// to delete it.
RouteDrawing::~RouteDrawing() = default;

// Runs in a fixed order: read the controls, compute, prepare the surfaces, write the results back,
// then draw. Computation works on the DrawInputs copy, so the texts showOutputs() puts in the
// boxes are first read by the next draw.
void RouteDrawing::draw()
{
    // "Copier l'image" and "Enregistrer texte" are shown at the end of the
    // command; nothing in between shows them, so they are not hidden first
    // (which would only repaint them and what lies under them).
    m_controls.drawButton()->setVisible(true);

    const DrawInputs inputs = readInputs();
    const DrawOptions options = readOptions(inputs);
    const DrawOutputs out = computeItinerary(inputs, m_state);
    // Cleared only once the grid has been read; an edit made after this point marks the drawing as
    // out of date again.
    m_gridChanged = false;

    if (out.showScaleBoxes) {
        m_controls.horizontalScaleBox()->setVisible(true);
        m_controls.verticalScaleBox()->setVisible(true);
        m_controls.lowAltitudeBox()->setVisible(true);
    }
    ProfileSurfaces drawing = surfaces();
    prepareDrawing(drawing, options);
    showOutputs(out);

    drawGraduationsAndProfile(drawing, options, m_state, out.routeLength);
}

DrawInputs RouteDrawing::readInputs() const
{
    DrawInputs in;
    const int points = std::clamp(m_pointCount, 0, MaxPoints);
    const GridControl *grid = m_controls.routeGrid();
    QList<std::optional<GridRow>> rows;
    for (int i = 1; i <= points; ++i) {
        if (i < grid->rowCount() && grid->columnCount() >= 4)
            rows.append(GridRow{grid->cellText(i, 1), grid->cellText(i, 2), grid->cellText(i, 3)});
        else
            rows.append(std::nullopt);
    }
    in.route = readGridRoute(rows, m_state.route, m_controls.metresCheck()->isChecked());
    in.horizontalScale = m_controls.horizontalScaleBox()->text();
    in.verticalScale = m_controls.verticalScaleBox()->text();
    in.lowAltitude = m_controls.lowAltitudeBox()->text();
    in.highAltitude = m_controls.highAltitudeBox()->text();
    in.departureHours = m_controls.departureHoursBox()->text();
    in.departureMinutes = m_controls.departureMinutesBox()->text();
    in.gentleSpeed = m_controls.gentleSpeedBox()->text();
    in.mediumSpeed = m_controls.mediumSpeedBox()->text();
    in.steepSpeed = m_controls.steepSpeedBox()->text();
    in.pauseMinutes = m_controls.pauseMinutesBox()->text();
    in.pausePoint = m_controls.pausePointBox()->text();
    in.customScale = m_controls.customScaleCheck()->isChecked();
    in.trackClimb = m_trackClimb;
    in.trackLegClimbs = m_trackLegClimbs;
    const std::array<QRadioButton *, 5> options = m_controls.verticalScaleOptions();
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

DrawOptions RouteDrawing::readOptions(const DrawInputs &inputs) const
{
    DrawOptions options;
    options.distanceTicks = m_controls.distanceTicksCheck()->isChecked();
    options.altitudeTicks = m_controls.altitudeTicksCheck()->isChecked();
    options.frame = m_controls.frameCheck()->isChecked();
    options.circles = m_controls.circlesCheck()->isChecked();
    options.names = m_controls.namesCheck()->isChecked();
    options.points = m_controls.pointsCheck()->isChecked();
    options.gradientLabels = m_controls.gradientLabelsCheck()->isChecked();
    options.eraseSheet = m_controls.eraseSheetCheck()->isChecked();
    // Taken from the inputs already read rather than from the box, so the computation and the
    // drawing start from the same text.
    options.pausePoint = core::numericValue(inputs.pausePoint);
    return options;
}

// The lists, the grid's current cell, the buttons and the scale boxes after a computation.
void RouteDrawing::showOutputs(const DrawOutputs &out)
{
    m_controls.itineraryList()->clear();
    m_controls.summaryList()->clear();
    m_controls.itineraryList()->addItems(out.itinerary);
    m_controls.summaryList()->addItems(out.summary);
    // Comes after the lines are added, since the height is worked out from their count and their
    // size hint.
    fitSummary();

    // Reading the grid leaves its current cell on the last point's distance.
    GridControl *grid = m_controls.routeGrid();
    // With no point read the current cell stays where it was. With 3 points read in a grid of 10
    // rows, it moves to row 3, column 3.
    if (out.pointsRead > 0 && out.pointsRead < grid->rowCount())
        grid->setCurrentCell(out.pointsRead, 3);
    m_typing.restart();

    m_controls.copyPictureButton()->setVisible(true);
    m_controls.saveReportButton()->setVisible(true);

    // An empty optional leaves the box as it stands, so what the user typed is overwritten only
    // where the computation supplied a text.
    if (out.horizontalScale)
        m_controls.horizontalScaleBox()->setText(*out.horizontalScale);
    if (out.verticalScale)
        m_controls.verticalScaleBox()->setText(*out.verticalScale);
    if (out.lowAltitude)
        m_controls.lowAltitudeBox()->setText(*out.lowAltitude);
    if (out.highAltitude)
        m_controls.highAltitudeBox()->setText(*out.highAltitude);
    if (out.scaleCaption)
        gui::setCaption(m_controls.scaleCaptionLabel(), *out.scaleCaption);
}

// The summary is read at a glance: the list grows downwards to show all its
// lines, into the free space under it, up to the next control there.
void RouteDrawing::fitSummary()
{
    QListWidget *list = m_controls.summaryList();
    if (list->count() == 0)
        return;
    // Takes the first line's height for every line, plus the frame at top and bottom: 6 lines of
    // 15 pixels with a frame of 1 need 92. An empty list has left already, as it has no row 0 to
    // measure.
    const int needed = list->count() * list->sizeHintForRow(0) + 2 * list->frameWidth();
    // The list only ever grows; a shorter summary later keeps the height gained before.
    if (needed <= list->height())
        return;
    // Starts at the full need and is lowered by each obstacle. With the list's top at 100, a need
    // of 92 and a label at 170, the room is 70 and the list scrolls for the rest.
    int room = needed;
    const QRect placed = list->geometry();
    for (const QWidget *other : list->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect there = other->geometry();
        // Siblings share the parent's coordinates, so the rectangles compare directly. Only a
        // control that is not hidden, starts below the list and overlaps it sideways limits the
        // growth.
        if (other != list && !other->isHidden() && there.top() > placed.bottom() &&
            there.left() <= placed.right() && there.right() >= placed.left())
            room = std::min(room, there.top() - placed.top());
    }
    // An obstacle starts below the list's bottom edge, so the room is never less than the present
    // height; it is equal when the control touches the list.
    if (room > list->height())
        list->resize(list->width(), room);
}

// Resets what is displayed only: the route state, the point count and the changed flag are
// untouched, and so is Image2.
void RouteDrawing::clearProfile()
{
    ProfileSurfaces drawing = surfaces();
    core::DrawingSurface *sheet = drawing.sheet ? drawing.sheet() : nullptr;
    if (sheet) {
        sheet->setMillimetreScale();
        // The scale must be set before the frame is drawn below, because drawEmptyFrame() gives
        // its lines in layout units.
        sheet->setUserScale(layout::SurfaceWidth, layout::SurfaceHeight);
    }
    m_controls.itineraryList()->clear();
    m_controls.summaryList()->clear();
    if (sheet)
        sheet->erase();
    if (drawing.image1) {
        drawing.image1->erase();
        drawEmptyFrame(*drawing.image1);
    }
    if (sheet)
        drawEmptyFrame(*sheet);
}

ProfileSurfaces RouteDrawing::surfaces()
{
    ProfileSurfaces drawing;
    drawing.image1 = m_controls.profilePicture();
    drawing.image2 = m_controls.clipboardPicture();
    // Creating the sheet is left to the first call of this function, so asking for the surfaces
    // costs no window. It captures this object and must not be called after its destruction.
    drawing.sheet = [this]() -> core::DrawingSurface * {
        if (!m_scaleSheet)
            m_scaleSheet = std::make_unique<gui::ScaleSheet>();
        return &m_scaleSheet->sheet();
    };
    return drawing;
}

} // namespace gui
