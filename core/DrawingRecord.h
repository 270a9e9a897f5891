// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace core {

// What was painted on a picture since it was last erased, in the picture's
// logical pixels: played again onto a printer or PDF page, the drawing comes
// out at the page's own resolution instead of as a scaled-up bitmap.
class DrawingRecord
{
public:
    struct Operation
    {
        enum class Kind : quint8
        {
            Line,
            Circle,
            Text
        };
        Kind kind = Kind::Line;
        bool filled = false;
        Qt::PenStyle style = Qt::SolidLine;
        int width = 1;
        QColor colour;
        QPointF a; // line start, circle centre, text top-left
        QPointF b; // line end
        double radius = 0.0;
        QString text;
        QFont font; // its point size is meant for 96 pixels per inch
    };

    // More calls than a drawing of the longest route makes: past it the record
    // gives up rather than grow without end, and the caller uses the bitmap.
    static constexpr int maxOperations = 200000;

    // The picture's inner area and background, set when the record is handed out.
    QSizeF size;
    QColor background = Qt::white;

    void clear();
    void append(Operation &&operation);
    const QList<Operation> &operations() const { return m_operations; }
    // False once more than maxOperations were appended since the last clear.
    bool isComplete() const { return m_complete; }
    bool isEmpty() const { return m_operations.isEmpty(); }

    // Paints the background and every operation into target, the picture's
    // area stretched to it; nothing outside target is touched.
    void replay(QPainter &painter, const QRectF &target) const;

private:
    QList<Operation> m_operations;
    bool m_complete = true;
};

} // namespace core
