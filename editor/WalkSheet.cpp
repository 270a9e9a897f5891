// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/WalkSheet.h"

#include "core/ReportRecords.h"
#include "editor/SheetTexts.h"
#include "route/ItineraryRecords.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace editor {

namespace records = core::reportrecords;

namespace {

// The heads of the records route/ItineraryRecords.h reads; a record with one
// of them is the sheet's, and must then read whole.
const QString PointHead = QStringLiteral("Étape : ");
const QString PositionHead = QStringLiteral("Position : ");
const QString RatesHead = QStringLiteral("Allures : ");

// The text of a line written as one quoted record, or nothing.
std::optional<QString> recordText(QStringView line)
{
    line = line.trimmed();
    if (line.size() < 2 || !line.startsWith(u'"') || !line.endsWith(u'"'))
        return std::nullopt;
    line = line.mid(1, line.size() - 2);
    if (line.contains(u'"'))
        return std::nullopt;
    return line.toString();
}

std::optional<QDateTime> madeAt(const QString &record)
{
    static const QRegularExpression form(
        QStringLiteral("^Le : (\\d{1,2}) / (\\d{1,2}) / (\\d{1,4}) à (\\d{1,2}) / (\\d{1,2}) / (\\d{1,2})$"));
    const QRegularExpressionMatch m = form.match(record);
    if (!m.hasMatch())
        return std::nullopt;
    auto n = [&m](int i) { return m.captured(i).toInt(); };
    const QDateTime made(QDate(n(3), n(2), n(1)), QTime(n(4), n(5), n(6)));
    if (!made.isValid())
        return std::nullopt;
    return made;
}

bool isSheetRecord(const QString &record)
{
    static const QStringList heads = {records::Title, records::Departure, records::Speeds, records::Pause,
                                      PointHead,      PositionHead,       RatesHead};
    return std::any_of(heads.begin(), heads.end(), [&](const QString &h) { return record.startsWith(h); });
}

// A record of the sheet's settings read into the sheet; false for any other text.
bool readSetting(const QString &record, WalkSheet &sheet, QString &title)
{
    if (record.startsWith(records::Title)) {
        title = record.mid(records::Title.size()).trimmed();
        return true;
    }
    if (record.startsWith(records::Departure)) {
        sheet.departure = record.mid(records::Departure.size()).trimmed();
        return true;
    }
    if (record.startsWith(RatesHead)) {
        sheet.keptRates = route::parseKeptRatesRecord(record);
        return sheet.keptRates.has_value();
    }
    if (record.startsWith(records::Pause)) {
        sheet.pause = record.mid(records::Pause.size()).trimmed();
        return true;
    }
    static const QRegularExpression speeds(QStringLiteral("^") + records::Speeds +
                                               QStringLiteral("V1 (.*) km/h, V2 (.*) km/h, V3 (.*) km/h$"),
                                           QRegularExpression::InvertedGreedinessOption);
    if (const QRegularExpressionMatch m = speeds.match(record); m.hasMatch()) {
        for (int c = 0; c < 3; ++c)
            sheet.speeds[c] = m.captured(c + 1).trimmed();
        return true;
    }
    return false;
}

// The sheet's records in their order: settings, the points numbered from 1,
// then at most one start position.
class SheetRecords
{
public:
    explicit SheetRecords(WalkSheet &sheet) : m_sheet(sheet) {}

    bool read(const QString &record)
    {
        if (m_part == Part::Settings && readSetting(record, m_sheet, m_title))
            return true;
        if (m_part != Part::Position && record.startsWith(PointHead)) {
            const std::optional<route::ItineraryPoint> point = route::parseItineraryRecord(record);
            if (!point || point->number != m_sheet.points.size() + 1)
                return false;
            m_sheet.points.append(*point);
            m_part = Part::Points;
            return true;
        }
        if (m_part == Part::Points) {
            m_sheet.start = route::parseStartPositionRecord(record);
            m_part = Part::Position;
            return m_sheet.start.has_value();
        }
        return false;
    }

    const QString &title() const { return m_title; }

private:
    enum class Part
    {
        Settings,
        Points,
        Position
    };
    WalkSheet &m_sheet;
    QString m_title;
    Part m_part = Part::Settings;
};

// The name of the stored route picked, from its list line "03 : Tour du lac";
// a route stored without a name shows its row count there ("03 : 06").
QString nameOfListLine(const QString &line)
{
    static const QRegularExpression listLine(QStringLiteral("^\\d+ : (.*)$"));
    const QRegularExpressionMatch m = listLine.match(line);
    const QString name = (m.hasMatch() ? m.captured(1) : line).trimmed();
    static const QRegularExpression digits(QStringLiteral("^\\d*$"));
    return digits.match(name).hasMatch() ? QString() : name;
}

// The texts of a report's lines, each a quoted record, trailing blank lines
// dropped; nothing when a line is not a record or there are fewer than two.
std::optional<QStringList> quotedRecords(const QString &text)
{
    QStringList lines = text.split(u'\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.size() < 2)
        return std::nullopt;
    QStringList records;
    for (const QString &line : std::as_const(lines)) {
        const std::optional<QString> record = recordText(line);
        if (!record)
            return std::nullopt;
        records << *record;
    }
    return records;
}

} // namespace

std::optional<WalkSheet> parseReport(const QString &text)
{
    const std::optional<QStringList> quoted = quotedRecords(text);
    if (!quoted)
        return std::nullopt;
    const QStringList &lines = *quoted;
    const std::optional<QDateTime> made = madeAt(lines[0]);
    if (!made)
        return std::nullopt;

    WalkSheet sheet;
    sheet.made = *made;
    // The display lines before the sheet's records are the screen's: the sheet
    // takes its figures from the records alone.
    qsizetype i = 2;
    while (i < lines.size() && !isSheetRecord(lines[i]))
        ++i;
    SheetRecords sheetRecords(sheet);
    for (; i < lines.size(); ++i) {
        if (!sheetRecords.read(lines[i]))
            return std::nullopt;
    }
    if (sheet.points.isEmpty())
        return std::nullopt;

    const QString title = sheetRecords.title().isEmpty() ? nameOfListLine(lines[1]) : sheetRecords.title();
    sheet.title = title.isEmpty() ? records::UnnamedRoute : title;
    if (sheet.departure.isEmpty())
        sheet.departure = timeOfDayText(sheet.points.first().arrivalHours);
    return sheet;
}

QString sheetDate(const QDateTime &made)
{
    const QDate date = made.date();
    const QTime time = made.time();
    return QStringLiteral("Le %1/%2/%3 à %4 h %5")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

} // namespace editor
