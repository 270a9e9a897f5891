#pragma once

#include "core/ProgramValues.h"
#include "route/RouteState.h"

#include <QObject>

#include <memory>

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
    RouteDrawing(MainWindowControls &controls, GridTyping &typing, core::ProgramValues &values);
    ~RouteDrawing() override;

    void draw();
    // Empty lists, and the bare axes and frame on the profile and on the scale sheet.
    void clearProfile();
    // Whether the grid was changed (typed into, filled, resized) since the last drawing.
    bool gridChangedSinceDrawing() const { return m_gridChanged; }

    const route::RouteState &state() const { return m_state; }
    route::RouteState &state() { return m_state; }

    // The three surfaces; the scale sheet's window is loaded, hidden, the
    // first time it is drawn on, and kept for the whole run.
    route::ProfileSurfaces surfaces();

private:
    route::DrawInputs readInputs() const;
    route::DrawOptions readOptions(const route::DrawInputs &inputs) const;
    void showOutputs(const route::DrawOutputs &out);

    MainWindowControls &m_controls;
    GridTyping &m_typing;
    core::ProgramValues &m_values;
    route::RouteState m_state;
    std::unique_ptr<ScaleSheet> m_scaleSheet;
    bool m_gridChanged = false;
};

} // namespace gui
