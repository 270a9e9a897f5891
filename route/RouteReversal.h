// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "route/ClimbDescent.h"
#include "route/GridReading.h"
#include "route/Route.h"

#include <QList>

namespace route {

// The way back: the points in the other order, each leg kept between the same
// two points. A leg belongs to the point it ends at, so the leg of point k
// (from k-1) becomes the leg of point k-1, which now follows k. The new first
// point's leg is 0; whatever the old first point held is dropped.
Route reversed(const Route &route);

// The grid's rows walked back the same way, every text carried as typed; the
// new first point's distance is "0".
QList<GridRow> reversed(const QList<GridRow> &rows);

// A climb walked back is a descent.
ClimbDescent swapped(const ClimbDescent &metres);

// The climbs of each leg, one a point and the first 0, for the way back: in
// the other order, each swapped.
QList<ClimbDescent> reversedLegClimbs(const QList<ClimbDescent> &legs);

} // namespace route
