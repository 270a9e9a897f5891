// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gpx/GpxParser.h"
#include "route/ClimbDescent.h"
#include "route/Itinerary.h"
#include "route/RouteState.h"

#include <QObject>

#include <memory>
#include <optional>

namespace route {
struct DrawInputs;
struct DrawOptions;
struct DrawOutputs;
struct ProfileSurfaces;
} // namespace route

namespace gui {

class GridTyping;
class MainWindowControls;
class ScaleSheet;

// The draw command ("Traçé"): the grid and the boxes read once, the itinerary
// and scales computed, the lists and scale boxes written, and the profile drawn
// on Image1, its white twin Image2 and the hidden scale sheet.
class RouteDrawing : public QObject
{
    Q_OBJECT

public:
    RouteDrawing(MainWindowControls &controls, GridTyping &typing);
    ~RouteDrawing() override;

    void draw();
    // Empty lists, and the bare axes and frame on the profile and on the scale sheet.
    void clearProfile();
    // Whether the grid was changed (typed into, filled, resized) since the last drawing.
    bool gridChangedSinceDrawing() const { return m_gridChanged; }
    // The climb and descent of the whole GPX track just written into the grid,
    // and of its track between each kept point and the one before; they stand
    // for the route's own until the grid changes, other than by a point's name.
    void setTrackClimb(std::optional<route::ClimbDescent> climb, QList<route::ClimbDescent> legs = {})
    {
        m_trackClimb = climb;
        m_trackLegClimbs = std::move(legs);
    }
    const std::optional<route::ClimbDescent> &trackClimb() const { return m_trackClimb; }
    const QList<route::ClimbDescent> &trackLegClimbs() const { return m_trackLegClimbs; }
    // Where the route starts on the earth, known for a GPX file until another
    // route is loaded.
    void setStartPosition(std::optional<route::StartPosition> start) { m_start = start; }
    const std::optional<route::StartPosition> &startPosition() const { return m_start; }
    // Where each point of a GPX file's route lies, and the file's whole track:
    // kept with the route until the grid changes other than by a point's name.
    void setPositions(QList<route::StartPosition> positions, QList<gpx::GpxPoint> track = {})
    {
        m_positions = std::move(positions);
        m_track = std::move(track);
    }
    const QList<route::StartPosition> &positions() const { return m_positions; }
    const QList<gpx::GpxPoint> &track() const { return m_track; }

    const route::RouteState &state() const { return m_state; }
    route::RouteState &state() { return m_state; }
    // The points of the grid's route, set by "New", a picked route or a GPX file.
    int pointCount() const { return m_pointCount; }
    void setPointCount(int points)
    {
        m_pointCount = points;
        m_start.reset();
        m_positions.clear();
        m_track.clear();
    }

    // The three surfaces; the scale sheet's window is loaded, hidden, the
    // first time it is drawn on, and kept for the whole run.
    route::ProfileSurfaces surfaces();

private:
    route::DrawInputs readInputs() const;
    route::DrawOptions readOptions(const route::DrawInputs &inputs) const;
    void showOutputs(const route::DrawOutputs &out);
    void fitSummary();

    MainWindowControls &m_controls;
    GridTyping &m_typing;
    route::RouteState m_state;
    int m_pointCount = 0;
    std::unique_ptr<ScaleSheet> m_scaleSheet;
    bool m_gridChanged = false;
    std::optional<route::ClimbDescent> m_trackClimb;
    QList<route::ClimbDescent> m_trackLegClimbs;
    std::optional<route::StartPosition> m_start;
    QList<route::StartPosition> m_positions;
    QList<gpx::GpxPoint> m_track;
};

} // namespace gui
