// SPDX-License-Identifier: GPL-3.0-or-later
#include "route/ItineraryRecords.h"

#include <QLocale>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <string>

namespace route {

namespace {

const QString PointHead = QStringLiteral("Étape : ");
const QString PositionHead = QStringLiteral("Position : ");
const QString RatesHead = QStringLiteral("Allures : ");
const QString Separator = QStringLiteral(" ; ");
constexpr int PointNumbers = 11; // the fields before the name

QString number(double value)
{
    return recordNumber(value);
}

std::optional<double> readNumber(QStringView field)
{
    return readRecordNumber(field);
}

// The fields after `head`, cut at the separator at most `cuts` times: the
// last field keeps the rest, separators included.
std::optional<QList<QStringView>> fieldsAfter(QStringView record, const QString &head, int cuts)
{
    if (!record.startsWith(head))
        return std::nullopt;
    QStringView rest = record.sliced(head.size());
    QList<QStringView> fields;
    for (int i = 0; i < cuts; ++i) {
        const qsizetype at = rest.indexOf(Separator);
        if (at < 0)
            return std::nullopt;
        fields.append(rest.first(at));
        rest = rest.sliced(at + Separator.size());
    }
    fields.append(rest);
    return fields;
}

} // namespace

QString recordNumber(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> readRecordNumber(QStringView field)
{
    const std::string text = field.trimmed().toString().toStdString();
    if (text.empty() || text.size() > 40)
        return std::nullopt;
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString itineraryRecord(const ItineraryPoint &point)
{
    QString name = point.name;
    name.replace(QLatin1Char('"'), QChar(0x201D));
    name.replace(QLatin1Char('\r'), QLatin1Char(' '));
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QStringList fields = {
        QString::number(point.number), number(point.altitude),    number(point.legKm),
        number(point.distanceKm),      number(point.gradient),    number(point.ascentMetres),
        number(point.descentMetres),   number(point.legHours),    number(point.walkingHours),
        number(point.arrivalHours),    number(point.pauseMinutes)};
    return PointHead + fields.join(Separator) + Separator + name;
}

std::optional<ItineraryPoint> parseItineraryRecord(QStringView record)
{
    const std::optional<QList<QStringView>> fields = fieldsAfter(record, PointHead, PointNumbers);
    if (!fields)
        return std::nullopt;
    double values[PointNumbers];
    for (int i = 0; i < PointNumbers; ++i) {
        const std::optional<double> value = readNumber(fields->at(i));
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    if (values[0] < 1 || values[0] > 1e6 || values[0] != std::floor(values[0]))
        return std::nullopt;
    ItineraryPoint point;
    point.number = int(values[0]);
    point.altitude = values[1];
    point.legKm = values[2];
    point.distanceKm = values[3];
    point.gradient = values[4];
    point.ascentMetres = values[5];
    point.descentMetres = values[6];
    point.legHours = values[7];
    point.walkingHours = values[8];
    point.arrivalHours = values[9];
    point.pauseMinutes = values[10];
    point.name = fields->at(PointNumbers).toString();
    return point;
}

QString startPositionRecord(const StartPosition &position)
{
    return PositionHead + number(position.latitude) + Separator + number(position.longitude);
}

std::optional<StartPosition> parseStartPositionRecord(QStringView record)
{
    const std::optional<QList<QStringView>> fields = fieldsAfter(record, PositionHead, 1);
    if (!fields)
        return std::nullopt;
    const std::optional<double> latitude = readNumber(fields->at(0));
    const std::optional<double> longitude = readNumber(fields->at(1));
    if (!latitude || !longitude || std::fabs(*latitude) > 90.0 || std::fabs(*longitude) > 180.0)
        return std::nullopt;
    return StartPosition{*latitude, *longitude};
}

QString keptRatesRecord(const KeptRates &kept)
{
    const QStringList fields = {number(kept.rates.kmPerHour), number(kept.rates.ascentMetresPerHour),
                                number(kept.rates.descentMetresPerHour), QString::number(kept.walks),
                                number(kept.hours)};
    return RatesHead + fields.join(Separator);
}

std::optional<KeptRates> parseKeptRatesRecord(QStringView record)
{
    const std::optional<QList<QStringView>> fields = fieldsAfter(record, RatesHead, 4);
    if (!fields)
        return std::nullopt;
    double values[5];
    for (int i = 0; i < 5; ++i) {
        const std::optional<double> value = readNumber(fields->at(i));
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    for (int i = 0; i < 3; ++i) {
        if (values[i] <= 0.0)
            return std::nullopt;
    }
    if (values[3] < 1 || values[3] > 1e6 || values[3] != std::floor(values[3]) || values[4] < 0.0)
        return std::nullopt;
    return KeptRates{{values[0], values[1], values[2]}, int(values[3]), values[4]};
}

} // namespace route
