// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/DrawingSurface.h"

#include <QList>

// A drawing surface that keeps a list of what it was asked to do, with the
// attributes in force at each call, for tests of drawing code. It follows the
// same attribute and text-cursor rules as a picture box; a text line is 1.2
// times the font size high.
namespace core {

class RecordingSurface : public DrawingSurface
{
public:
    enum class Kind
    {
        Erase,
        Line,
        Circle,
        Print,
        Attribute
    };

    struct Call
    {
        Kind kind = Kind::Erase;
        quint64 order = 0;   // rises across all recording surfaces, for the order of calls
        QPointF from;        // line start, circle centre, text position (top-left)
        QPointF to;          // line end
        double radius = 0.0; // circle, in horizontal units
        QString text;        // printed text
        QColor colour;       // colour drawn in
        double textSize = 0.0;
        int drawWidth = 1;
        LineStyle lineStyle = LineStyle::Solid;
        FillStyle fillStyle = FillStyle::Transparent;
        DrawingSurface::Attribute attribute = DrawingSurface::Attribute::Colour; // for Kind::Attribute
    };

    // innerPixels: the area the units are laid over (by default that of the
    // main window's pictures); colour and textSize: the surface's own.
    explicit RecordingSurface(QSizeF innerPixels = QSizeF(620, 198), const QColor &colour = Qt::black,
                              double textSize = 8.25);

    const QList<Call> &calls() const { return m_calls; }
    QList<Call> calls(Kind kind) const;
    void clearCalls() { m_calls.clear(); }

protected:
    QSizeF innerPixelSize() const override { return m_innerPixels; }
    QColor initialDrawingColour() const override { return m_initialColour; }
    double initialTextSize() const override { return m_initialTextSize; }
    double lineHeightPixels(double points) const override;
    void paintErase() override;
    void paintLine(QPointF from, QPointF to, const QColor &colour) override;
    void paintCircle(QPointF centre, double radius, const QColor &colour) override;
    void paintText(QPointF topLeft, const QString &text) override;
    void attributeChanged(DrawingSurface::Attribute attribute) override;

private:
    Call current(Kind kind) const;

    QSizeF m_innerPixels;
    QColor m_initialColour;
    double m_initialTextSize;
    QList<Call> m_calls;
};

} // namespace core
