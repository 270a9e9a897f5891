// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace core {

// The unit grid of the profile surfaces: 150 by 75 units, origin at the
// top-left corner, y downwards; on the scale sheet a unit is a millimetre.
constexpr double SurfaceWidth = 150.0;
constexpr double SurfaceHeight = 75.0;

// A picture the profile is drawn on: lines, circles and printed text in the
// surface's own units, with the attributes a picture box keeps between calls
// (drawing colour, text size, line width and style, fill, text cursor).
// This class holds those attributes and their rules; a concrete surface only
// paints (PictureBox) or records (RecordingSurface) what it is asked.
//
// A call whose coordinates or sizes are not finite numbers, or an attribute
// outside its range, is refused and changes nothing: the drawing code treats
// it as a failed step and goes on.
class DrawingSurface
{
public:
    enum class LineStyle
    {
        Solid = 0,
        Dash,
        Dot,
        DashDot,
        DashDotDot,
        Transparent
    };
    enum class FillStyle
    {
        Solid = 0,
        Transparent = 1
    };
    // The attributes an observer may hear about (see attributeChanged).
    enum class Attribute
    {
        Colour,
        TextSize,
        DrawWidth,
        LineStyle,
        FillStyle,
        TextCursor,
        Scale
    };

    virtual ~DrawingSurface() = default;

    // Whole surface back to the background colour; the text cursor returns to (0, 0).
    void erase();
    // In the drawing colour, or in the given colour without changing the drawing colour.
    void line(QPointF from, QPointF to);
    void line(QPointF from, QPointF to, const QColor &colour);
    // Radius in horizontal units; the inside is filled in the outline's colour
    // when the fill style is solid.
    void circle(QPointF centre, double radius);
    void circle(QPointF centre, double radius, const QColor &colour);

    // The text's top-left corner goes at the text cursor, which then moves to
    // the start of the next text line (x = 0, y one line lower).
    void printText(const QString &text);
    // A number printed as a number: one blank for its sign's place when it is
    // not negative, then its general form in the current locale.
    void printNumber(double value);

    QColor drawingColour() const;
    void setDrawingColour(const QColor &colour);
    // Points; the surface's own size until it is first set.
    double textSize() const;
    void setTextSize(double points);
    // Pixels, at least 1.
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int pixels);
    LineStyle lineStyle() const { return m_lineStyle; }
    void setLineStyle(LineStyle style);
    FillStyle fillStyle() const { return m_fillStyle; }
    void setFillStyle(FillStyle style);

    QPointF textCursor() const { return m_cursor; }
    void setTextCursor(QPointF position);
    void setTextCursorX(double x) { setTextCursor({x, m_cursor.y()}); }

    // User scale: the inner area spans width x height units, origin at its
    // top-left corner, y downwards.
    void setUserScale(double width, double height);
    // A unit is a millimetre (at 96 pixels per inch), origin at the top-left corner.
    void setMillimetreScale();
    bool inMillimetres() const { return !m_userScale; }
    // The inner area's extent in the current units.
    QSizeF scaleSize() const;

    // Height of one text line at the current text size, in vertical units.
    double lineHeight() const;

protected:
    // The inner drawing area in logical pixels.
    virtual QSizeF innerPixelSize() const = 0;
    virtual QColor initialDrawingColour() const = 0;
    virtual double initialTextSize() const = 0;
    // Height of a text line at the given size, in logical pixels.
    virtual double lineHeightPixels(double points) const = 0;

    virtual void paintErase() = 0;
    virtual void paintLine(QPointF from, QPointF to, const QColor &colour) = 0;
    virtual void paintCircle(QPointF centre, double radius, const QColor &colour) = 0;
    virtual void paintText(QPointF topLeft, const QString &text) = 0;
    virtual void attributeChanged(Attribute) {}

    // User units to logical pixels of the inner area, and back.
    QPointF toPixels(QPointF user) const;
    QPointF toUser(QPointF pixels) const;
    // Horizontal units to pixels (a circle's radius).
    double toPixelsX(double units) const;

private:
    std::optional<QColor> m_colour;
    std::optional<double> m_textSize;
    int m_drawWidth = 1;
    LineStyle m_lineStyle = LineStyle::Solid;
    FillStyle m_fillStyle = FillStyle::Transparent;
    QPointF m_cursor;
    bool m_userScale = true;
    QSizeF m_scale{SurfaceWidth, SurfaceHeight};
};

// Millimetres per inch, and the design's pixels per inch.
constexpr double millimetresPerInch = 25.4;
constexpr double pixelsPerInch = 96.0;

} // namespace core
