// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ReportPrinting.h"

#include "core/DrawingSurface.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace editor {

namespace {

constexpr double marginMillimetres = 15.0;
// Below the head's rule, above the foot, and between the picture and the text.
constexpr double gapMillimetres = 4.0;

QFont headFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10.0);
    return font;
}

// A fixed-width face, so that the itinerary's columns stay lined up.
QFont fixedFont(double points)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("Courier New"), QStringLiteral("Monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(points > 0.0 ? points : 8.0);
    return font;
}

bool hasDrawing(const PrintedReport &report)
{
    return report.drawing && report.drawing->isComplete() && report.drawing->size.width() > 0.0 &&
           report.drawing->size.height() > 0.0;
}

// Height over width of the picture; 0 without one.
double pictureAspect(const PrintedReport &report)
{
    if (hasDrawing(report))
        return report.drawing->size.height() / report.drawing->size.width();
    if (!report.picture.isNull() && report.picture.width() > 0)
        return double(report.picture.height()) / report.picture.width();
    return 0.0;
}

// The sheet's proportional face, in every text but the table's; unhinted, as
// a page has no pixels to fit the glyphs to.
QFont sheetFont(double points)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(points);
    return font;
}

QFont sheetTableFont(double points)
{
    QFont font = fixedFont(points);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

constexpr double sheetTitlePoints = 16.0;
constexpr double sheetTextPoints = 10.0;
constexpr double sheetTablePoints = 9.0;
// The profile leaves room for a table of some thirty points on the first page.
constexpr double sheetPictureMillimetres = 95.0;

// The drawing with its labels in the sheet's face and size, upright and of
// normal weight: another face would be one more font in the PDF.
core::DrawingRecord inSheetFace(const core::DrawingRecord &drawing, const QFont &face)
{
    core::DrawingRecord copy;
    copy.size = drawing.size;
    copy.background = drawing.background;
    // One font for all the labels of a size, which is what the replay sets up once.
    QFont source;
    QFont replaced;
    bool known = false;
    for (const core::DrawingRecord::Operation &op : drawing.operations()) {
        core::DrawingRecord::Operation o = op;
        if (o.kind == core::DrawingRecord::Operation::Kind::Text) {
            if (!known || !(op.font == source)) {
                source = op.font;
                known = true;
                replaced = face;
                const double points = op.font.pointSizeF() > 0.0
                                          ? op.font.pointSizeF()
                                          : op.font.pixelSize() * 72.0 / core::pixelsPerInch;
                replaced.setPointSizeF(points > 0.0 ? points : 8.0);
            }
            o.font = replaced;
        }
        copy.append(std::move(o));
    }
    return copy;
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

} // namespace

ReportLayout::ReportLayout() = default;
ReportLayout::~ReportLayout() = default;
ReportLayout::ReportLayout(ReportLayout &&) noexcept = default;
ReportLayout &ReportLayout::operator=(ReportLayout &&) noexcept = default;

void setReportPage(QPagedPaintDevice &device)
{
    const double m = marginMillimetres;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(m, m, m, m),
                                     QPageLayout::Millimeter));
}

namespace {

// The head, the foot and the body between them, then the picture at the top of
// the body; answers where the text starts.
double placeFrameAndPicture(ReportLayout &layout, const PrintedReport &report, QPaintDevice &device)
{
    const double mm = device.logicalDpiY() / 25.4;
    layout.area = QRectF(0, 0, device.width(), device.height());
    const QRectF &area = layout.area;

    const QFontMetricsF head(headFont(), &device);
    layout.head = QRectF(area.left(), area.top(), area.width(), head.height());
    layout.foot = QRectF(area.left(), area.bottom() - head.height(), area.width(), head.height());
    const double bodyTop = layout.head.bottom() + (1.0 + gapMillimetres) * mm;
    layout.body =
        QRectF(area.left(), bodyTop, area.width(), layout.foot.top() - gapMillimetres * mm - bodyTop);
    const QRectF &body = layout.body;

    double y = body.top();
    const double aspect = pictureAspect(report);
    if (aspect > 0.0) {
        // The full text width; a picture taller than the page would be, is narrowed.
        QSizeF size(body.width(), body.width() * aspect);
        if (size.height() > body.height())
            size = QSizeF(body.height() / aspect, body.height());
        layout.picture = QRectF(QPointF(body.left() + (body.width() - size.width()) / 2, y), size);
        y = layout.picture.bottom() + gapMillimetres * mm;
    }
    return y;
}

} // namespace

ReportLayout layoutReport(const PrintedReport &report, QPaintDevice &device)
{
    ReportLayout layout;
    double y = placeFrameAndPicture(layout, report, device);
    const QRectF &body = layout.body;

    layout.textFont = fixedFont(report.points);
    const QFontMetricsF text(layout.textFont, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(8 * text.horizontalAdvance(QLatin1Char(' ')));

    QStringList paragraphs = report.text.split(QLatin1Char('\n'));
    // The line end of the last line opens no line of its own.
    if (paragraphs.size() > 1 && paragraphs.last().isEmpty())
        paragraphs.removeLast();

    int page = 0;
    for (const QString &paragraph : std::as_const(paragraphs)) {
        auto laid = std::make_unique<QTextLayout>(paragraph, layout.textFont, &device);
        laid->setTextOption(option);
        laid->setCacheEnabled(true);
        laid->beginLayout();
        for (QTextLine line = laid->createLine(); line.isValid(); line = laid->createLine()) {
            line.setLineWidth(body.width());
            line.setPosition(QPointF(0, 0));
            const double height = line.height();
            // A row that does not fit goes whole to the next page (unless it is
            // first on its page: then no page would hold it).
            if (y + height > body.bottom() && y > body.top()) {
                ++page;
                y = body.top();
            }
            layout.lines.append({page, QRectF(body.left(), y, line.naturalTextWidth(), height),
                                 paragraph.mid(line.textStart(), line.textLength())});
            layout.m_rows.append({int(layout.m_paragraphs.size()), line.lineNumber()});
            y += height;
        }
        laid->endLayout();
        layout.m_paragraphs.push_back(std::move(laid));
    }
    layout.pageCount = page + 1;
    return layout;
}

void paintReportPage(QPainter &painter, const ReportLayout &layout, const PrintedReport &report, int page)
{
    QPaintDevice &device = *painter.device();
    const double mm = device.logicalDpiY() / 25.4;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    QFont title = headFont();
    title.setBold(true);
    painter.setPen(Qt::black);
    painter.setFont(title);
    painter.drawText(layout.head, Qt::AlignLeft | Qt::AlignVCenter, report.title);
    painter.setFont(headFont());
    painter.drawText(layout.head, Qt::AlignRight | Qt::AlignVCenter, report.date);
    painter.setPen(QPen(Qt::black, 0.2 * mm));
    const double ruleY = layout.head.bottom() + 0.5 * mm;
    painter.drawLine(QPointF(layout.head.left(), ruleY), QPointF(layout.head.right(), ruleY));

    if (page == 0 && !layout.picture.isEmpty()) {
        if (hasDrawing(report))
            report.drawing->replay(painter, layout.picture);
        else
            painter.drawImage(layout.picture, report.picture);
    }

    painter.setPen(report.colour.isValid() ? report.colour : QColor(Qt::black));
    for (int i = 0; i < layout.lines.size(); ++i) {
        const PrintedLine &placed = layout.lines[i];
        if (placed.page != page)
            continue;
        const ReportLayout::Row row = layout.m_rows[i];
        layout.m_paragraphs[row.paragraph]->lineAt(row.line).draw(&painter, placed.rect.topLeft());
    }

    painter.setPen(Qt::black);
    painter.setFont(headFont());
    painter.drawText(layout.foot, Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("Page %1 / %2").arg(page + 1).arg(layout.pageCount));
    painter.restore();
}

namespace {

// Places the sheet's lines one under another, down the pages; a line that
// does not fit goes to the next page, under the route's name.
class SheetFlow
{
public:
    using Role = SheetLayout::Role;

    // The layout's area and fonts are set.
    SheetFlow(SheetLayout &layout, const WalkSheet &sheet, QPaintDevice &device)
        : m_layout(layout), m_sheet(sheet), m_area(layout.area), m_mm(device.logicalDpiY() / 25.4),
          m_text(layout.textFont, &device), m_title(layout.titleFont, &device),
          m_table(layout.tableFont, &device),
          m_foot(m_area.left(), m_area.bottom() - m_text.height(), m_area.width(), m_text.height()),
          m_tableAdvance(m_table.horizontalAdvance(QLatin1Char('0'))), m_y(m_area.top())
    {
        layout.body = QRectF(m_area.left(), m_area.top(), m_area.width(),
                             m_foot.top() - gapMillimetres * m_mm - m_area.top());
    }

    void placeHeading()
    {
        place(Role::Title, m_sheet.title, m_title);
        place(Role::Date, sheetDate(m_sheet.made), m_text);
        rule();
        m_y += 1.0 * m_mm;
        if (!m_sheet.departure.isEmpty())
            place(Role::Setting, QStringLiteral("Départ : ") + m_sheet.departure, m_text);
        if (const QString speeds = speedsText(m_sheet); !speeds.isEmpty())
            place(Role::Setting, speeds, m_text);
        if (!m_sheet.pause.isEmpty())
            place(Role::Setting, QStringLiteral("Pause : ") + m_sheet.pause, m_text);
        m_y += gapMillimetres * m_mm;
    }

    void placePicture(const PrintedReport &report)
    {
        const double aspect = pictureAspect(report);
        if (aspect <= 0.0)
            return;
        QSizeF size(m_area.width(), m_area.width() * aspect);
        const double highest = std::min(sheetPictureMillimetres * m_mm, bottom() - m_y);
        if (size.height() > highest)
            size = QSizeF(highest / aspect, highest);
        m_layout.picture = QRectF(QPointF(m_area.left() + (m_area.width() - size.width()) / 2, m_y), size);
        m_y = m_layout.picture.bottom() + gapMillimetres * m_mm;
        if (hasDrawing(report))
            m_layout.drawing = inSheetFace(*report.drawing, m_layout.textFont);
    }

    void placeItinerary()
    {
        if (m_sheet.itinerary.isEmpty())
            return;
        const QStringList lines = tableLines(itineraryTable(m_sheet.itinerary));
        // The heads, a rule and at least one row together.
        room(2 * m_table.height() + m_mm);
        placeTableHead(lines.first());
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const int before = m_page;
            room(m_table.height());
            if (m_page != before)
                placeTableHead(lines.first());
            placeRow(Role::TableRow, lines[i]);
        }
        m_y += gapMillimetres * m_mm;
    }

    void placeSummary()
    {
        for (const QString &line : m_sheet.summary) {
            room(m_text.height());
            place(Role::Summary, line, m_text);
        }
    }

    void placeFeet()
    {
        m_layout.pageCount = m_page + 1;
        for (int p = 0; p < m_layout.pageCount; ++p) {
            const QString number = QStringLiteral("Page %1 / %2").arg(p + 1).arg(m_layout.pageCount);
            const double width = m_text.horizontalAdvance(number);
            m_layout.texts.append(
                {p, Role::Foot, QRectF(m_foot.center().x() - width / 2, m_foot.top(), width, m_foot.height()),
                 number});
        }
    }

private:
    double bottom() const { return m_layout.body.bottom(); }

    void place(Role role, const QString &line, const QFontMetricsF &metrics)
    {
        const double advance = metrics.horizontalAdvance(line);
        const bool tooLong = advance > m_area.width();
        const QString shown = tooLong ? metrics.elidedText(line, Qt::ElideRight, m_area.width()) : line;
        m_layout.texts.append({m_page, role,
                               QRectF(m_area.left(), m_y,
                                      tooLong ? metrics.horizontalAdvance(shown) : advance, metrics.height()),
                               shown});
        m_y += metrics.height();
    }

    void placeRow(Role role, const QString &line)
    {
        m_layout.texts.append(
            {m_page, role, QRectF(m_area.left(), m_y, m_tableAdvance * line.size(), m_table.height()), line});
        m_y += m_table.height();
    }

    void placeTableHead(const QString &line)
    {
        placeRow(Role::TableHead, line);
        m_layout.rules.append(
            {m_page, QLineF(m_area.left(), m_y + 0.3 * m_mm, m_area.right(), m_y + 0.3 * m_mm)});
        m_y += 1.0 * m_mm;
    }

    void rule()
    {
        m_layout.rules.append(
            {m_page, QLineF(m_area.left(), m_y + 0.5 * m_mm, m_area.right(), m_y + 0.5 * m_mm)});
        m_y += 1.5 * m_mm;
    }

    void room(double height)
    {
        if (m_y + height <= bottom())
            return;
        ++m_page;
        m_y = m_area.top();
        place(Role::Continued, m_sheet.title + QStringLiteral(" (suite)"), m_text);
        rule();
        m_y += 2.0 * m_mm;
    }

    SheetLayout &m_layout;
    const WalkSheet &m_sheet;
    const QRectF &m_area;
    const double m_mm;
    const QFontMetricsF m_text;
    const QFontMetricsF m_title;
    const QFontMetricsF m_table;
    const QRectF m_foot;
    // Every character of the fixed-width face has the same advance: no shaping needed.
    const double m_tableAdvance;
    int m_page = 0;
    double m_y;
};

} // namespace

SheetLayout layoutSheet(const WalkSheet &sheet, const PrintedReport &report, QPaintDevice &device)
{
    SheetLayout layout;
    layout.area = QRectF(0, 0, device.width(), device.height());
    layout.textFont = sheetFont(sheetTextPoints);
    layout.titleFont = sheetFont(sheetTitlePoints);
    layout.tableFont = sheetTableFont(sheetTablePoints);

    SheetFlow flow(layout, sheet, device);
    flow.placeHeading();
    flow.placePicture(report);
    flow.placeItinerary();
    flow.placeSummary();
    flow.placeFeet();
    return layout;
}

void paintSheetPage(QPainter &painter, const SheetLayout &layout, const PrintedReport &report, int page)
{
    using Role = SheetLayout::Role;
    QPaintDevice &device = *painter.device();
    const double mm = device.logicalDpiY() / 25.4;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    if (page == 0 && !layout.picture.isEmpty()) {
        if (layout.drawing)
            layout.drawing->replay(painter, layout.picture);
        else
            painter.drawImage(layout.picture, report.picture);
    }

    const double textAscent = QFontMetricsF(layout.textFont, &device).ascent();
    const double titleAscent = QFontMetricsF(layout.titleFont, &device).ascent();
    const double tableAscent = QFontMetricsF(layout.tableFont, &device).ascent();
    painter.setPen(Qt::black);
    const QFont *current = nullptr;
    for (const SheetLayout::Text &placed : layout.texts) {
        if (placed.page != page)
            continue;
        const bool isTitle = placed.role == Role::Title;
        const bool inTable = placed.role == Role::TableHead || placed.role == Role::TableRow;
        const QFont &font = isTitle ? layout.titleFont : inTable ? layout.tableFont : layout.textFont;
        if (&font != current) {
            painter.setFont(font);
            current = &font;
        }
        const double ascent = isTitle ? titleAscent : inTable ? tableAscent : textAscent;
        painter.drawText(QPointF(placed.rect.left(), placed.rect.top() + ascent), placed.text);
    }

    painter.setPen(QPen(Qt::black, 0.2 * mm));
    for (const SheetLayout::Rule &rule : layout.rules) {
        if (rule.page == page)
            painter.drawLine(rule.line);
    }
    painter.restore();
}

namespace {

// Paints pageCount pages, each on a new page of the device; 0 when the device fails.
template <typename PaintPage> int paintPages(QPagedPaintDevice &device, int pageCount, PaintPage paintPage)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0 && !device.newPage())
            return 0;
        paintPage(painter, page);
    }
    painter.end();
    return pageCount;
}

} // namespace

int printReport(QPagedPaintDevice &device, const PrintedReport &report)
{
    if (const std::optional<WalkSheet> sheet = parseReport(report.text)) {
        const SheetLayout layout = layoutSheet(*sheet, report, device);
        return paintPages(device, layout.pageCount, [&](QPainter &painter, int page) {
            paintSheetPage(painter, layout, report, page);
        });
    }
    const ReportLayout layout = layoutReport(report, device);
    return paintPages(device, layout.pageCount,
                      [&](QPainter &painter, int page) { paintReportPage(painter, layout, report, page); });
}

} // namespace editor
