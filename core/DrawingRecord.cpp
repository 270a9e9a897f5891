#include "core/DrawingRecord.h"

#include "core/DrawingSurface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <optional>

namespace core {

void DrawingRecord::clear()
{
    m_operations.clear();
    m_complete = true;
}

void DrawingRecord::append(Operation &&operation)
{
    if (!m_complete)
        return;
    if (m_operations.size() >= maxOperations) {
        m_operations.clear();
        m_complete = false;
        return;
    }
    m_operations.append(std::move(operation));
}

void DrawingRecord::replay(QPainter &painter, const QRectF &target) const
{
    if (size.width() <= 0.0 || size.height() <= 0.0 || target.isEmpty())
        return;
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.fillRect(target, background);
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    painter.setRenderHint(QPainter::Antialiasing, true);

    // A font's point size is turned into pixels at the device's resolution,
    // before the scale above: sized so that it covers as many of the picture's
    // pixels as on screen.
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    const double fontFactor = deviceDpi > 0 ? pixelsPerInch / deviceDpi : 1.0;

    // Runs of lines in one pen go out as one path: a PDF holds far fewer objects.
    QList<QLineF> lines;
    const Operation *linePen = nullptr;
    auto drawLines = [&] {
        if (lines.isEmpty())
            return;
        painter.setPen(QPen(linePen->colour, linePen->width, linePen->style, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLines(lines);
        lines.clear();
    };
    std::optional<QFont> textFont;
    double ascent = 0.0;
    for (const Operation &op : m_operations) {
        if (op.kind != Operation::Kind::Line) {
            drawLines();
        } else if (linePen && (op.colour != linePen->colour || op.width != linePen->width ||
                               op.style != linePen->style)) {
            drawLines();
        }
        switch (op.kind) {
        case Operation::Kind::Line:
            linePen = &op;
            lines.append(QLineF(op.a, op.b));
            break;
        case Operation::Kind::Circle:
            painter.setPen(QPen(op.colour, op.width, op.style));
            painter.setBrush(op.filled ? QBrush(op.colour) : QBrush(Qt::NoBrush));
            painter.drawEllipse(op.a, op.radius, op.radius);
            break;
        case Operation::Kind::Text: {
            // Labels mostly share one font: set up again only when it changes.
            if (!textFont || !(op.font == *textFont)) {
                textFont = op.font;
                QFont font = op.font;
                font.setPointSizeF(op.font.pointSizeF() * fontFactor);
                painter.setFont(font);
                ascent = QFontMetricsF(font, painter.device()).ascent();
            }
            painter.setPen(op.colour);
            painter.drawText(op.a + QPointF(0.0, ascent), op.text);
            break;
        }
        }
    }
    drawLines();
    painter.restore();
}

} // namespace core
