// SPDX-License-Identifier: GPL-3.0-or-later
#include "gpx/GpxTime.h"

namespace gpx {

// Tries fixed character positions first: date and time, then fraction, then zone, with one index
// moving past each part. If the layout, zone, date or time does not hold up, nothing is kept and
// Qt parses the whole text again; both paths end in UTC.
std::optional<QDateTime> parseGpxTime(QStringView text)
{
    text = text.trimmed();
    // Does no bounds check: each caller first makes sure that the range lies within the text. -1
    // marks a character that is no digit.
    auto digits = [&](qsizetype from, qsizetype count) {
        int value = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    if (text.size() >= 19 && text[4] == u'-' && text[7] == u'-' && text[10] == u'T' && text[13] == u':' &&
        text[16] == u':') {
        const QDate date(digits(0, 4), digits(5, 2), digits(8, 2));
        const int hour = digits(11, 2), minute = digits(14, 2), second = digits(17, 2);
        qsizetype at = 19;
        int milliseconds = 0;
        if (at < text.size() && (text[at] == u'.' || text[at] == u',')) {
            int scale = 100;
            // The scale goes 100, 10, 1, then 0, so digits past the third are dropped, not
            // rounded: ".1239" gives 123.
            for (++at; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at, scale /= 10)
                milliseconds += scale * (text[at].unicode() - u'0');
        }
        int offsetSeconds = 0;
        // Text ending here has no zone and keeps offset 0, which is UTC.
        bool zoneRead = at == text.size();
        if (at + 1 == text.size() && (text[at] == u'Z' || text[at] == u'z')) {
            zoneRead = true;
        } else if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
            const QStringView zone = text.mid(at + 1);
            const int hours = zone.size() >= 2 ? digits(at + 1, 2) : -1;
            int minutes = -1;
            // Accepts "+02:00", "+0200" and "+02"; other lengths leave minutes at -1, so the zone
            // counts as unread.
            if (zone.size() == 5 && zone[2] == u':')
                minutes = digits(at + 4, 2);
            else if (zone.size() == 4)
                minutes = digits(at + 3, 2);
            else if (zone.size() == 2)
                minutes = 0;
            if (hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60) {
                zoneRead = true;
                // Local time minus offset is UTC: 08:00 at "+02:00" gives 7200 seconds, hence
                // 06:00.
                offsetSeconds = (text[at] == u'+' ? 1 : -1) * (hours * 3600 + minutes * 60);
            }
        }
        const QTime time(hour, minute, second, milliseconds);
        if (zoneRead && date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
    }
    const QDateTime parsed = QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    // A time without a zone is in UTC, as the schema has it.
    if (parsed.timeSpec() == Qt::LocalTime)
        return QDateTime(parsed.date(), parsed.time(), Qt::UTC);
    return parsed.toUTC();
}

} // namespace gpx
