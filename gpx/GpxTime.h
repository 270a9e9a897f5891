// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QStringView>

#include <optional>

namespace gpx {

// The time of a GPX point (xsd:dateTime, ISO 8601), in UTC: "2001-06-03T08:00:00Z",
// with or without fractions of a second and a zone offset; a time without a
// zone is taken as UTC, as the schema has it. Nothing when it is no such time.
// The usual form is read by hand: QDateTime::fromString is several times
// slower on the hundred thousand times of a long recording.
std::optional<QDateTime> parseGpxTime(QStringView text);

} // namespace gpx
