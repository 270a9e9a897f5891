// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gpx/GpxImport.h"

#include <QString>

namespace gpx {

// What was read of a GPX file and how long it is, in French whatever the
// process locale: « 3 traces jointes, 52,1 km », « 1 trace, 10,2 km »,
// « 1 route, 8,4 km », « 12 points de passage, 3,0 km ».
QString readingCaption(const ImportedRoute &route);

} // namespace gpx
