// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DrawingRecord.h"

#include "core/DrawingSurface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <optional>

namespace core {

// Keeps painted operations in a list and plays them back, in the order they were appended, on
// another painter. append() fills the list up to its limit; one operation more empties it, and it
// then stays empty until clear() starts the record again. replay() maps the recorded pixel area
// onto a target rectangle and hands lines to LineRun and labels to LabelPainter. Both helpers
// carry state from one operation to the next, so one of each serves a whole replay.
void DrawingRecord::clear()
{
    m_operations.clear();
    m_complete = true;
}

void DrawingRecord::append(Operation &&operation)
{
    if (!m_complete)
        return;
    // Exactly maxOperations entries fit. The next one drops them all, so an incomplete record is
    // empty rather than a drawing cut short.
    if (m_operations.size() >= maxOperations) {
        m_operations.clear();
        m_complete = false;
        return;
    }
    m_operations.append(std::move(operation));
}

namespace {

using Operation = DrawingRecord::Operation;

// Runs of lines in one pen go out as one path: a PDF holds far fewer objects.
class LineRun
{
public:
    explicit LineRun(QPainter &painter) : m_painter(painter) {}

    void add(const Operation &line)
    {
        // A change of pen paints the run collected so far before the new line joins, since a run
        // has a single pen.
        if (m_pen &&
            (line.colour != m_pen->colour || line.width != m_pen->width || line.style != m_pen->style))
            flush();
        // Only the address is kept, so the operation must outlive the run; replay() passes
        // elements of a list it does not change.
        m_pen = &line;
        m_lines.append(QLineF(line.a, line.b));
    }

    void flush()
    {
        if (m_lines.isEmpty())
            return;
        m_painter.setPen(QPen(m_pen->colour, m_pen->width, m_pen->style, Qt::RoundCap, Qt::RoundJoin));
        m_painter.drawLines(m_lines);
        m_lines.clear();
    }

private:
    QPainter &m_painter;
    QList<QLineF> m_lines;
    const Operation *m_pen = nullptr;
};

class LabelPainter
{
public:
    // A font's point size is turned into pixels at the device's resolution,
    // before the picture's scale: sized so that it covers as many of the
    // picture's pixels as on screen.
    explicit LabelPainter(QPainter &painter) : m_painter(painter)
    {
        const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 0;
        // At 1200 dots per inch the factor is 96 / 1200 = 0.08: a 10-point label is set at 0.8
        // points, about 13.3 device pixels, as 10 points give at 96. The painter's scale then
        // enlarges it with the picture.
        m_fontFactor = deviceDpi > 0 ? pixelsPerInch / deviceDpi : 1.0;
    }

    void draw(const Operation &label)
    {
        // Labels mostly share one font: set up again only when it changes.
        if (!m_font || !(label.font == *m_font)) {
            // The font is remembered as recorded, not as resized, because the next label's
            // recorded font is compared with it.
            m_font = label.font;
            QFont font = label.font;
            font.setPointSizeF(label.font.pointSizeF() * m_fontFactor);
            m_painter.setFont(font);
            m_ascent = QFontMetricsF(font, m_painter.device()).ascent();
        }
        m_painter.setPen(label.colour);
        // drawText() takes the baseline, while a label records its top-left corner: the ascent
        // makes up the difference.
        m_painter.drawText(label.a + QPointF(0.0, m_ascent), label.text);
    }

private:
    QPainter &m_painter;
    double m_fontFactor = 1.0;
    std::optional<QFont> m_font;
    double m_ascent = 0.0;
};

void drawCircle(QPainter &painter, const Operation &circle)
{
    painter.setPen(QPen(circle.colour, circle.width, circle.style));
    painter.setBrush(circle.filled ? QBrush(circle.colour) : QBrush(Qt::NoBrush));
    painter.drawEllipse(circle.a, circle.radius, circle.radius);
}

} // namespace

void DrawingRecord::replay(QPainter &painter, const QRectF &target) const
{
    // An empty picture area would mean a division by zero in the scale below.
    if (size.width() <= 0.0 || size.height() <= 0.0 || target.isEmpty())
        return;
    painter.save();
    // Clip and background are given in the caller's coordinates, so both come before the
    // translation and the scale.
    painter.setClipRect(target, Qt::IntersectClip);
    painter.fillRect(target, background);
    painter.translate(target.topLeft());
    // A 600 x 300 picture on a 2400 x 1200 target is scaled by 4 both ways; other proportions
    // stretch each axis on its own.
    painter.scale(target.width() / size.width(), target.height() / size.height());
    painter.setRenderHint(QPainter::Antialiasing, true);

    LineRun lines(painter);
    LabelPainter labels(painter);
    for (const Operation &op : m_operations) {
        switch (op.kind) {
        case Operation::Kind::Line:
            lines.add(op);
            break;
        case Operation::Kind::Circle:
            // Waiting lines go out first, or they would cover a circle recorded after them.
            lines.flush();
            drawCircle(painter, op);
            break;
        case Operation::Kind::Text:
            lines.flush();
            labels.draw(op);
            break;
        }
    }
    // The last run has no later operation to push it out, and restore() would take away the scale
    // it needs.
    lines.flush();
    painter.restore();
}

} // namespace core
