// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DrawingSurface.h"

#include "core/TextValues.h"

#include <cmath>

namespace core {

namespace {

// Keeps the drawing attributes, refuses unusable values and passes accepted calls on to the paint
// functions of a derived surface. Setters store the new value before they call attributeChanged(),
// so an observer that reads it back sees the new state. Colour and text size stay unset until
// first given, and until then the derived class's initial values answer. Conversions between units
// and pixels work from scaleSize() and innerPixelSize(), asked again at each call, so a new scale
// or a resized area counts from the next conversion on.
bool finite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

void DrawingSurface::erase()
{
    // Only the cursor is reset, without a call to attributeChanged(); colour, sizes, styles and
    // scale outlive an erase.
    m_cursor = {};
    paintErase();
}

void DrawingSurface::line(QPointF from, QPointF to)
{
    line(from, to, drawingColour());
}

void DrawingSurface::line(QPointF from, QPointF to, const QColor &colour)
{
    if (finite(from) && finite(to) && colour.isValid())
        paintLine(from, to, colour);
}

void DrawingSurface::circle(QPointF centre, double radius)
{
    circle(centre, radius, drawingColour());
}

void DrawingSurface::circle(QPointF centre, double radius, const QColor &colour)
{
    // A radius of 0 is accepted and reaches paintCircle(); a negative one is refused.
    if (finite(centre) && std::isfinite(radius) && radius >= 0.0 && colour.isValid())
        paintCircle(centre, radius, colour);
}

void DrawingSurface::printText(const QString &text)
{
    paintText(m_cursor, text);
    const double next = m_cursor.y() + lineHeight();
    // With a line height of 3 units, text printed at (20, 10) leaves the cursor at (0, 13). Should
    // the sum overflow, y stays where it was and only x goes back to 0.
    m_cursor = {0.0, std::isfinite(next) ? next : m_cursor.y()};
    attributeChanged(Attribute::TextCursor);
}

void DrawingSurface::printNumber(double value)
{
    // An infinite value or a NaN prints nothing and leaves the cursor in place.
    if (std::isfinite(value))
        printText(strForm(value));
}

QColor DrawingSurface::drawingColour() const
{
    return m_colour ? *m_colour : initialDrawingColour();
}

void DrawingSurface::setDrawingColour(const QColor &colour)
{
    if (!colour.isValid())
        return;
    m_colour = colour;
    attributeChanged(Attribute::Colour);
}

double DrawingSurface::textSize() const
{
    return m_textSize ? *m_textSize : initialTextSize();
}

void DrawingSurface::setTextSize(double points)
{
    // Sizes a picture box refuses: none, or absurdly large.
    if (!std::isfinite(points) || points <= 0.0 || points > 2048.0)
        return;
    m_textSize = points;
    attributeChanged(Attribute::TextSize);
}

void DrawingSurface::setDrawWidth(int pixels)
{
    if (pixels < 1 || pixels > 32767)
        return;
    m_drawWidth = pixels;
    attributeChanged(Attribute::DrawWidth);
}

void DrawingSurface::setLineStyle(LineStyle style)
{
    m_lineStyle = style;
    attributeChanged(Attribute::LineStyle);
}

void DrawingSurface::setFillStyle(FillStyle style)
{
    m_fillStyle = style;
    attributeChanged(Attribute::FillStyle);
}

void DrawingSurface::setTextCursor(QPointF position)
{
    if (!finite(position))
        return;
    m_cursor = position;
    attributeChanged(Attribute::TextCursor);
}

void DrawingSurface::setUserScale(double width, double height)
{
    // Zero is refused because toPixels() divides by these sizes. Negative sizes pass and turn the
    // axis round: with a height of -75 on 300 pixels, y = -10 lies 40 pixels down.
    if (!std::isfinite(width) || !std::isfinite(height) || width == 0.0 || height == 0.0)
        return;
    m_userScale = true;
    m_scale = {width, height};
    attributeChanged(Attribute::Scale);
}

void DrawingSurface::setMillimetreScale()
{
    // m_scale keeps its last user values but is not read while this flag is off.
    m_userScale = false;
    attributeChanged(Attribute::Scale);
}

QSizeF DrawingSurface::scaleSize() const
{
    if (m_userScale)
        return m_scale;
    // An area 480 pixels wide measures 480 * 25.4 / 96 = 127 millimetres.
    return innerPixelSize() * (millimetresPerInch / pixelsPerInch);
}

double DrawingSurface::lineHeight() const
{
    const QSizeF pixels = innerPixelSize();
    // With no height to divide by, the answer is 0, and printText() then leaves y unchanged.
    if (pixels.height() <= 0.0)
        return 0.0;
    // A 15-pixel line on 300 pixels that span 75 units is 15 * 75 / 300 = 3.75 units high. Under a
    // negative scale height the result is negative too, which still moves the cursor down the
    // picture.
    return lineHeightPixels(textSize()) * scaleSize().height() / pixels.height();
}

QPointF DrawingSurface::toPixels(QPointF user) const
{
    const QSizeF pixels = innerPixelSize();
    const QSizeF units = scaleSize();
    return {user.x() * pixels.width() / units.width(), user.y() * pixels.height() / units.height()};
}

QPointF DrawingSurface::toUser(QPointF pixels) const
{
    const QSizeF inner = innerPixelSize();
    const QSizeF units = scaleSize();
    // An area without extent has no unit position to give, so (0, 0) stands in for a division by
    // zero.
    if (inner.width() <= 0.0 || inner.height() <= 0.0)
        return {};
    return {pixels.x() * units.width() / inner.width(), pixels.y() * units.height() / inner.height()};
}

double DrawingSurface::toPixelsX(double units) const
{
    // The absolute value keeps a radius positive when the user scale has a negative width.
    return std::abs(units * innerPixelSize().width() / scaleSize().width());
}

} // namespace core
