#pragma once

#include <QByteArray>
#include <QString>

#include <cmath>
#include <numbers>

// GPX texts built in the tests, shaped like real recordings and plans.
namespace gpxsamples {

inline QByteArray gpx11(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n" +
           body + "</gpx>\n";
}

inline QByteArray gpx10(const QByteArray &body)
{
    return "<?xml version=\"1.0\"?>\n<gpx version=\"1.0\" xmlns=\"http://www.topografix.com/GPX/1/0\">\n" +
           body + "</gpx>\n";
}

inline QByteArray fixed(double value, int decimals)
{
    return QByteArray::number(value, 'f', decimals);
}

inline QByteArray point(const char *tag, double latitude, double longitude, const QByteArray &inner)
{
    return QByteArray("<") + tag + " lat=\"" + fixed(latitude, 7) + "\" lon=\"" + fixed(longitude, 7) +
           "\">" + inner + "</" + tag + ">\n";
}

// A recorded hike of 3001 fixes two metres or so apart, in two segments: a
// climb to 2000 m at a quarter of the way, a valley at 1000 m at three
// quarters, with a GPS jitter of ±4 m; three named waypoints within 50 m of the
// track and one 160 m off it.
struct RecordedHike
{
    static constexpr int Points = 3001;
    static double t(int i) { return i / double(Points - 1); }
    static double latitude(int i)
    {
        return 42.80 + 0.03 * t(i) + 0.004 * std::sin(6 * std::numbers::pi * t(i));
    }
    static double longitude(int i) { return 0.10 + 0.06 * t(i); }
    static double elevation(int i)
    {
        return 1500 + 500 * std::sin(2 * std::numbers::pi * t(i)) + 4 * std::sin(i * 1.7);
    }

    // A waypoint `metres` east of fix i.
    static QByteArray waypoint(const char *name, int i, double metres)
    {
        const double lat = std::stod(fixed(latitude(i), 7).toStdString());
        const double lon = std::stod(fixed(longitude(i), 7).toStdString()) +
                           metres / (111320 * std::cos(lat * std::numbers::pi / 180));
        return point("wpt", lat, lon, QByteArray("<name>") + name + "</name>");
    }

    static QByteArray file()
    {
        QByteArray body = "<metadata><name>Sortie du dimanche</name></metadata>\n";
        body += waypoint("Col", 750, 20) + waypoint("Refuge", 1500, 30) + waypoint("Pont", 2250, 40) +
                waypoint("Lointain", 1800, 200);
        body += "<trk><name>Tour du Pic</name><trkseg>\n";
        for (int i = 0; i < Points; ++i) {
            if (i == 1200)
                body += "</trkseg><trkseg>\n";
            body += point("trkpt", latitude(i), longitude(i),
                          "<ele>" + fixed(elevation(i), 1) + "</ele><time>2001-06-03T08:00:00Z</time>");
        }
        body += "</trkseg></trk>\n";
        return gpx11(body);
    }
};

} // namespace gpxsamples
