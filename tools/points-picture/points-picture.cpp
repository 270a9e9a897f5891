// SPDX-License-Identifier: GPL-3.0-or-later
// A GPX file's profile over every point (grey) and over the points the import
// keeps (blue), with their counts and walking times, as a PNG.
#include "gpx/GpxImport.h"
#include "gpx/GpxParser.h"
#include "gpx/PointSelection.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

QString hoursText(double hours)
{
    const int minutes = int(std::lround(hours * 60));
    return QString::number(minutes / 60) + QStringLiteral(" h ") +
           QStringLiteral("%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        qWarning("usage: points-picture TRACK.gpx PICTURE.png");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("cannot read %s", argv[1]);
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const gpx::ImportResult imported = gpx::importGpx(bytes, QFileInfo(file).fileName());
    if (!imported.route) {
        qWarning("%s", qPrintable(imported.error));
        return 1;
    }

    // Every point, as the import sees it before choosing.
    QList<gpx::Position> track;
    QList<std::optional<double>> recorded;
    for (const gpx::GpxSequence &trk : gpx::parseGpx(bytes).document.tracks) {
        for (const gpx::GpxPoint &p : trk.points) {
            track.append(p.position);
            recorded.append(p.elevation);
        }
    }
    const QList<double> distances = gpx::cumulativeDistances(track);
    const QList<double> raw = gpx::filledElevations(distances, recorded);
    const QList<double> smooth = gpx::smoothedElevations(distances, raw);
    QList<int> every;
    for (int i = 0; i < distances.size(); ++i)
        every.append(i);

    QList<double> keptDistances, keptAltitudes;
    QList<int> kept;
    double along = 0;
    for (const route::RoutePoint &p : imported.route->route.points) {
        along += p.legKm * 1000;
        kept.append(int(keptDistances.size()));
        keptDistances.append(along);
        keptAltitudes.append(p.altitude);
    }

    const QSize size(1200, 560);
    const QRectF plot(80, 70, size.width() - 110, size.height() - 140);
    const double low = std::floor(*std::min_element(raw.begin(), raw.end()) / 50) * 50;
    const double high = std::ceil(*std::max_element(raw.begin(), raw.end()) / 50) * 50;
    const double length = distances.last();
    const auto at = [&](double d, double z) {
        return QPointF(plot.left() + d / length * plot.width(),
                       plot.bottom() - (z - low) / (high - low) * plot.height());
    };

    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    painter.setFont(font);

    painter.setPen(QColor(220, 220, 220));
    for (double z = low; z <= high; z += 50) {
        painter.drawLine(at(0, z), at(length, z));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, at(0, z).y() - 10, plot.left() - 8, 20), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(z) + QStringLiteral(" m"));
        painter.setPen(QColor(220, 220, 220));
    }
    for (double d = 0; d <= length; d += 500) {
        painter.drawLine(at(d, low), at(d, high));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(at(d, low).x() - 40, plot.bottom() + 6, 80, 20), Qt::AlignCenter,
                         QString::number(d / 1000, 'f', 1) + QStringLiteral(" km"));
        painter.setPen(QColor(220, 220, 220));
    }

    QPainterPath all;
    all.moveTo(at(distances[0], raw[0]));
    for (int i = 1; i < distances.size(); ++i)
        all.lineTo(at(distances[i], raw[i]));
    painter.setPen(QPen(QColor(150, 150, 150), 1.5));
    painter.drawPath(all);
    painter.setBrush(QColor(150, 150, 150));
    for (int i = 0; i < distances.size(); ++i)
        painter.drawEllipse(at(distances[i], raw[i]), 1.8, 1.8);

    QPainterPath chosen;
    chosen.moveTo(at(keptDistances[0], keptAltitudes[0]));
    for (int k = 1; k < keptDistances.size(); ++k)
        chosen.lineTo(at(keptDistances[k], keptAltitudes[k]));
    const QColor blue(20, 80, 200);
    painter.setPen(QPen(blue, 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(chosen);
    painter.setBrush(blue);
    for (int k = 0; k < keptDistances.size(); ++k)
        painter.drawEllipse(at(keptDistances[k], keptAltitudes[k]), 4.5, 4.5);

    painter.setPen(Qt::black);
    font.setPixelSize(17);
    painter.setFont(font);
    painter.drawText(QRectF(plot.left(), 12, plot.width(), 24), Qt::AlignLeft,
                     QFileInfo(file).fileName() + QStringLiteral(" — ") +
                         QString::number(length / 1000, 'f', 2) + QStringLiteral(" km"));
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(QColor(110, 110, 110));
    painter.drawText(QRectF(plot.left(), 38, plot.width() / 2, 22), Qt::AlignLeft,
                     QString::number(distances.size()) + QStringLiteral(" points recorded, walked in ") +
                         hoursText(gpx::walkingHours(distances, smooth, every)));
    painter.setPen(blue);
    painter.drawText(QRectF(plot.left() + plot.width() / 2, 38, plot.width() / 2, 22), Qt::AlignLeft,
                     QString::number(kept.size()) + QStringLiteral(" points kept, walked in ") +
                         hoursText(gpx::walkingHours(keptDistances, keptAltitudes, kept)));
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
