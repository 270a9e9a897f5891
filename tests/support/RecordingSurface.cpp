// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RecordingSurface.h"

namespace core {

namespace {
quint64 nextOrder = 0;
}

RecordingSurface::RecordingSurface(QSizeF innerPixels, const QColor &colour, double textSize)
    : m_innerPixels(innerPixels), m_initialColour(colour), m_initialTextSize(textSize)
{
}

QList<RecordingSurface::Call> RecordingSurface::calls(Kind kind) const
{
    QList<Call> result;
    for (const Call &call : m_calls) {
        if (call.kind == kind)
            result.append(call);
    }
    return result;
}

double RecordingSurface::lineHeightPixels(double points) const
{
    return 1.2 * points * pixelsPerInch / 72.0;
}

RecordingSurface::Call RecordingSurface::current(Kind kind) const
{
    Call call;
    call.kind = kind;
    call.order = ++nextOrder;
    call.colour = drawingColour();
    call.textSize = textSize();
    call.drawWidth = drawWidth();
    call.lineStyle = lineStyle();
    call.fillStyle = fillStyle();
    return call;
}

void RecordingSurface::paintErase()
{
    m_calls.append(current(Kind::Erase));
}

void RecordingSurface::paintLine(QPointF from, QPointF to, const QColor &colour)
{
    Call call = current(Kind::Line);
    call.from = from;
    call.to = to;
    call.colour = colour;
    m_calls.append(call);
}

void RecordingSurface::paintCircle(QPointF centre, double radius, const QColor &colour)
{
    Call call = current(Kind::Circle);
    call.from = centre;
    call.radius = radius;
    call.colour = colour;
    m_calls.append(call);
}

void RecordingSurface::paintText(QPointF topLeft, const QString &text)
{
    Call call = current(Kind::Print);
    call.from = topLeft;
    call.text = text;
    m_calls.append(call);
}

void RecordingSurface::attributeChanged(DrawingSurface::Attribute attribute)
{
    Call call = current(Kind::Attribute);
    call.attribute = attribute;
    call.from = textCursor();
    m_calls.append(call);
}

} // namespace core
