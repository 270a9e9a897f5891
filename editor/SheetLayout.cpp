// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/SheetLayout.h"

#include "editor/SheetTable.h"
#include "editor/SheetTexts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace editor {

namespace {

constexpr double TitlePoints = 16.0;
constexpr double TextPoints = 10.0;
// DejaVu Sans is wide: at 7.5 points eleven columns leave the names some
// 45 mm and the remarks 30 on the A4 page.
constexpr double TablePoints = 7.5;
constexpr double ProfilePoints = 7.0;
// With the head (its sunset line included) and the foot, leaves room for 25
// points, a pause and the totals on the first page, and a few mm to spare.
constexpr double ProfileMillimetres = 72.0;
constexpr double GapMillimetres = 4.0;
constexpr double ColumnGapMillimetres = 1.5;
// Room to write in by hand; what is left after the figures, the names
// taking what they need of it first.
constexpr double LeastRemarksMillimetres = 28.0;
// Above and below a row's text, for legibility and the pen.
constexpr double RowPaddingMillimetres = 1.8;

// Unhinted: a page has no pixels to fit the glyphs to. Made for the device
// once, so that every text measured or drawn in it shares its loaded face
// rather than looking the face up again for the device's resolution.
QFont sheetFont(double points, const QPaintDevice &device, bool bold = false)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(points);
    font.setBold(bold);
    return QFont(font, &device);
}

QString speedsText(const WalkSheet &sheet)
{
    static const char *const classes[] = {"moins de 4 %", "de 4 à 10 %", "10 % et plus"};
    QStringList known;
    for (int c = 0; c < 3; ++c) {
        if (!sheet.speeds[c].isEmpty())
            known << QStringLiteral("V%1 %2 km/h (%3)")
                         .arg(c + 1)
                         .arg(sheet.speeds[c], QString::fromUtf8(classes[c]));
    }
    return known.isEmpty() ? QString() : QStringLiteral("Vitesses : ") + known.join(QStringLiteral(", "));
}

// Where the table's columns go across the page.
struct Columns
{
    QList<double> left;
    QList<double> width;
    double right = 0.0;
};

// A row's cells each shaped once, for its column's width and then for the
// page; an empty cell is left unshaped.
using ShapedCells = QList<ShapedText>;

Columns tableColumns(const ShapedCells &heads, const QList<ShapedCells> &rows, const QRectF &area, double mm)
{
    constexpr int count = SheetTable::ColumnCount;
    QList<double> natural(count, 0.0);
    auto measure = [&](const ShapedCells &cells) {
        for (int c = 0; c < count && c < cells.size(); ++c)
            natural[c] = std::max(natural[c], cells[c].advance());
    };
    measure(heads);
    for (const ShapedCells &row : rows)
        measure(row);
    const double gap = ColumnGapMillimetres * mm;
    double fixed = gap * (count - 1);
    for (int c = 0; c < count; ++c)
        fixed += c == SheetTable::Stage || c == SheetTable::Remarks ? 0.0 : natural[c];
    const double free = area.width() - fixed;
    const double stageHead = heads.value(SheetTable::Stage).advance();
    natural[SheetTable::Stage] =
        std::max(stageHead, std::min(natural[SheetTable::Stage], free - LeastRemarksMillimetres * mm));
    natural[SheetTable::Remarks] = std::max(natural[SheetTable::Remarks], free - natural[SheetTable::Stage]);
    Columns columns;
    double x = area.left();
    for (int c = 0; c < count; ++c) {
        columns.left << x;
        columns.width << natural[c];
        x += natural[c] + (c + 1 < count ? gap : 0.0);
    }
    columns.right = x;
    return columns;
}

// Places the sheet's lines one under another, down the pages; a line that
// does not fit goes to the next page, under the route's name.
class SheetFlow
{
public:
    using Role = SheetLayout::Role;

    // The layout's area and fonts are set.
    SheetFlow(SheetLayout &layout, const WalkSheet &sheet, QPaintDevice &device)
        : m_layout(layout), m_sheet(sheet), m_device(device), m_area(layout.area),
          m_mm(device.logicalDpiY() / 25.4), m_text(layout.textFont, &device),
          m_title(layout.titleFont, &device), m_bold(layout.boldFont, &device),
          m_table(layout.tableFont, &device),
          m_foot(m_area.left(), m_area.bottom() - m_text.height(), m_area.width(), m_text.height()),
          m_rowHeight(m_table.height() + RowPaddingMillimetres * m_mm), m_y(m_area.top())
    {
        layout.body = QRectF(m_area.left(), m_area.top(), m_area.width(),
                             m_foot.top() - GapMillimetres * m_mm - m_area.top());
    }

    void placeHeading(const QTimeZone &zone);
    void placeProfile();
    void placeTable();
    void placeFeet();

private:
    double bottom() const { return m_layout.body.bottom(); }
    void place(Role role, const QString &line, const QFontMetricsF &metrics);
    ShapedCells shape(const QStringList &cells);
    void placeRow(Role role, const QStringList &cells, const ShapedCells &shaped);
    void placeTableHead();
    void rule(double below, bool light = false);
    void room(double height);

    SheetLayout &m_layout;
    const WalkSheet &m_sheet;
    QPaintDevice &m_device;
    const QRectF &m_area;
    const double m_mm;
    const QFontMetricsF m_text;
    const QFontMetricsF m_title;
    const QFontMetricsF m_bold;
    const QFontMetricsF m_table;
    const QRectF m_foot;
    const double m_rowHeight;
    SheetTable m_cells;
    // The table's texts shaped so far: most legs share their distance or
    // their time, and a text shaped once draws anywhere.
    QHash<QString, ShapedText> m_shapedCells;
    ShapedCells m_heads;
    Columns m_columns;
    bool m_inTable = false;
    int m_page = 0;
    double m_y;
};

void SheetFlow::placeHeading(const QTimeZone &zone)
{
    place(Role::Title, m_sheet.title, m_title);
    place(Role::Date, sheetDate(m_sheet.made), m_text);
    rule(0.5 * m_mm);
    m_y += 2.0 * m_mm;
    if (!m_sheet.departure.isEmpty())
        place(Role::Setting, QStringLiteral("Départ : ") + m_sheet.departure, m_text);
    if (const QString speeds = speedsText(m_sheet); !speeds.isEmpty())
        place(Role::Setting, speeds, m_text);
    place(Role::Setting, estimatesLine(m_sheet, m_sheet.keptRates), m_text);
    if (m_sheet.keptRates)
        place(Role::Setting, keptRatesLine(*m_sheet.keptRates), m_text);
    if (!m_sheet.pause.isEmpty())
        place(Role::Setting, QStringLiteral("Pause : ") + m_sheet.pause, m_text);
    if (const std::optional<SunsetNotice> sunset = sunsetNotice(m_sheet, zone)) {
        if (sunset->late)
            place(Role::LateSunset, sunset->text, m_bold);
        else
            place(Role::Sunset, sunset->text, m_text);
    }
    m_y += GapMillimetres * m_mm;
}

void SheetFlow::placeProfile()
{
    const double height = std::min(ProfileMillimetres * m_mm, bottom() - m_y);
    if (height <= 0.0)
        return;
    const QRectF frame(m_area.left(), m_y, m_area.width(), height);
    m_layout.profile = layoutProfile(m_sheet.points, frame, sheetFont(ProfilePoints, m_device), m_device);
    m_y = frame.bottom() + GapMillimetres * m_mm;
}

void SheetFlow::placeTable()
{
    m_cells = itineraryTable(m_sheet.points, m_sheet.keptRates);
    m_heads = shape(m_cells.heads);
    QList<ShapedCells> rows;
    rows.reserve(m_cells.rows.size());
    for (const SheetTable::Row &row : std::as_const(m_cells.rows))
        rows << shape(row.cells);
    m_columns = tableColumns(m_heads, rows, m_area, m_mm);
    // The heads and at least one row together.
    room(2 * m_rowHeight + m_mm);
    placeTableHead();
    m_inTable = true;
    for (qsizetype r = 0; r < m_cells.rows.size(); ++r) {
        const SheetTable::Row &row = m_cells.rows[r];
        room(m_rowHeight + m_mm);
        const bool total = row.kind == SheetTable::Kind::Total;
        if (total)
            rule(0.0);
        placeRow(total ? Role::TableTotal : Role::TableRow, row.cells, rows[r]);
        if (!total)
            rule(0.0, true);
    }
    m_inTable = false;
}

void SheetFlow::placeFeet()
{
    m_layout.pageCount = m_page + 1;
    for (int p = 0; p < m_layout.pageCount; ++p) {
        const QString number = QStringLiteral("Page %1 / %2").arg(p + 1).arg(m_layout.pageCount);
        const ShapedText shaped(number, m_layout.fontOf(Role::Foot), m_device);
        const double width = shaped.advance();
        m_layout.texts.append({p, Role::Foot,
                               QRectF(m_foot.center().x() - width / 2, m_foot.top(), width, m_foot.height()),
                               number, shaped});
    }
}

void SheetFlow::place(Role role, const QString &line, const QFontMetricsF &metrics)
{
    const QFont &font = m_layout.fontOf(role);
    ShapedText shaped(line, font, m_device);
    QString shown = line;
    if (shaped.advance() > m_area.width()) {
        shown = metrics.elidedText(line, Qt::ElideRight, m_area.width());
        shaped = ShapedText(shown, font, m_device);
    }
    m_layout.texts.append(
        {m_page, role, QRectF(m_area.left(), m_y, shaped.advance(), metrics.height()), shown, shaped});
    m_y += metrics.height();
}

ShapedCells SheetFlow::shape(const QStringList &cells)
{
    ShapedCells shaped(cells.size());
    for (qsizetype c = 0; c < cells.size(); ++c) {
        if (cells[c].isEmpty())
            continue;
        auto known = m_shapedCells.constFind(cells[c]);
        if (known == m_shapedCells.cend())
            known = m_shapedCells.insert(cells[c], ShapedText(cells[c], m_layout.tableFont, m_device));
        shaped[c] = *known;
    }
    return shaped;
}

// One row of cells, texts from their column's left, figures to its right; a
// name wider than its column is cut with an ellipsis.
void SheetFlow::placeRow(Role role, const QStringList &cells, const ShapedCells &shaped)
{
    const double top = m_y + (m_rowHeight - m_table.height()) / 2.0;
    for (int c = 0; c < SheetTable::ColumnCount && c < cells.size() && c < shaped.size(); ++c) {
        if (cells[c].isEmpty())
            continue;
        const double width = m_columns.width[c];
        QString shown = cells[c];
        ShapedText cell = shaped[c];
        if (cell.advance() > width) {
            shown = m_table.elidedText(shown, Qt::ElideRight, width);
            cell = ShapedText(shown, m_layout.tableFont, m_device);
        }
        const double advance = cell.advance();
        const double left = SheetTable::isText(c) ? m_columns.left[c] : m_columns.left[c] + width - advance;
        m_layout.texts.append({m_page, role, QRectF(left, top, advance, m_table.height()), shown, cell});
    }
    m_y += m_rowHeight;
}

// The heads shaped once, whatever the pages they head.
void SheetFlow::placeTableHead()
{
    placeRow(Role::TableHead, m_cells.heads, m_heads);
    rule(0.0);
}

// A rule at `below` under the current line, across the page, or the table
// when light.
void SheetFlow::rule(double below, bool light)
{
    const double y = m_y + below;
    const double right = light ? m_columns.right : m_area.right();
    m_layout.rules.append({m_page, QLineF(m_area.left(), y, right, y), light});
    m_y = y + (light ? 0.0 : 0.5 * m_mm);
}

void SheetFlow::room(double height)
{
    if (m_y + height <= bottom())
        return;
    ++m_page;
    m_y = m_area.top();
    place(Role::Continued, m_sheet.title + QStringLiteral(" (suite)"), m_text);
    rule(0.5 * m_mm);
    m_y += 2.0 * m_mm;
    if (m_inTable)
        placeTableHead();
}

} // namespace

const QFont &SheetLayout::fontOf(Role role) const
{
    switch (role) {
    case Role::Title:
        return titleFont;
    case Role::LateSunset:
        return boldFont;
    case Role::TableHead:
    case Role::TableRow:
    case Role::TableTotal:
        return tableFont;
    default:
        return textFont;
    }
}

SheetLayout layoutSheet(const WalkSheet &sheet, QPaintDevice &device, const QTimeZone &zone)
{
    SheetLayout layout;
    layout.area = QRectF(0, 0, device.width(), device.height());
    layout.textFont = sheetFont(TextPoints, device);
    layout.titleFont = sheetFont(TitlePoints, device);
    layout.boldFont = sheetFont(TextPoints, device, true);
    layout.tableFont = sheetFont(TablePoints, device);

    SheetFlow flow(layout, sheet, device);
    flow.placeHeading(zone);
    flow.placeProfile();
    flow.placeTable();
    flow.placeFeet();
    return layout;
}

void paintSheetPage(QPainter &painter, const SheetLayout &layout, int page)
{
    QPaintDevice &device = *painter.device();
    const double mm = device.logicalDpiY() / 25.4;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (page == 0)
        paintProfile(painter, layout.profile);

    // One pen and one call for each kind of rule; the light ones first, so
    // that the rule over the totals covers the light one under the last row.
    for (const bool light : {true, false}) {
        QList<QLineF> lines;
        for (const SheetLayout::Rule &rule : layout.rules) {
            if (rule.page == page && rule.light == light)
                lines << rule.line;
        }
        if (lines.isEmpty())
            continue;
        painter.setPen(light ? QPen(QColor(170, 170, 170), 0.1 * mm) : QPen(Qt::black, 0.2 * mm));
        painter.drawLines(lines);
    }

    // Drawn as they were shaped for the layout, each on its font's baseline.
    painter.setPen(Qt::black);
    const QFont *current = nullptr;
    double ascent = 0.0;
    for (const SheetLayout::Text &placed : layout.texts) {
        if (placed.page != page)
            continue;
        const QFont &font = layout.fontOf(placed.role);
        if (&font != current) {
            current = &font;
            ascent = QFontMetricsF(font, &device).ascent();
        }
        placed.shaped.draw(painter, QPointF(placed.rect.left(), placed.rect.top() + ascent));
    }
    painter.restore();
}

} // namespace editor
