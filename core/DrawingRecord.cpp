#include "core/DrawingRecord.h"

#include "core/DrawingSurface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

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

    for (const Operation &op : m_operations) {
        switch (op.kind) {
        case Operation::Kind::Line:
            painter.setPen(QPen(op.colour, op.width, op.style, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(op.a, op.b);
            break;
        case Operation::Kind::Circle:
            painter.setPen(QPen(op.colour, op.width, op.style));
            painter.setBrush(op.filled ? QBrush(op.colour) : QBrush(Qt::NoBrush));
            painter.drawEllipse(op.a, op.radius, op.radius);
            break;
        case Operation::Kind::Text: {
            QFont font = op.font;
            font.setPointSizeF(op.font.pointSizeF() * fontFactor);
            painter.setFont(font);
            painter.setPen(op.colour);
            const QFontMetricsF metrics(font, painter.device());
            painter.drawText(op.a + QPointF(0.0, metrics.ascent()), op.text);
            break;
        }
        }
    }
    painter.restore();
}

} // namespace core
