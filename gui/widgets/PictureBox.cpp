// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/PictureBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace {

// Pixel coordinates further out than this are outside any window; a line is
// cut to this box before it reaches the rasteriser, the rest is skipped.
constexpr double farLimit = 100000.0;

// Queued calls beyond this are painted at once, so that a picture never shown
// and never erased does not keep an ever longer queue.
constexpr int maxQueued = 20000;

// The backing image's resolution, so that text sizes in points give the same
// pixels as the window design (15 twips per pixel).
constexpr int dotsPerMetre = int(core::pixelsPerInch / 0.0254 + 0.5);

// Texts are measured at the backing image's resolution on an image of one
// pixel: a picture drawn on while hidden gets its backing only when it is
// shown or read (the clipboard copy, the scale sheet).
const QImage &measuringImage()
{
    static const QImage image = [] {
        QImage one(1, 1, QImage::Format_RGB32);
        one.setDotsPerMeterX(dotsPerMetre);
        one.setDotsPerMeterY(dotsPerMetre);
        return one;
    }();
    return image;
}

bool isFar(QPointF p)
{
    return !(std::abs(p.x()) < farLimit && std::abs(p.y()) < farLimit);
}

// Cuts the segment to the square of side 2 x farLimit around the origin
// (Liang-Barsky); false when nothing of it lies inside.
bool clipFar(QPointF &from, QPointF &to)
{
    if (!isFar(from) && !isFar(to))
        return true;
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {from.x() + farLimit, farLimit - from.x(), from.y() + farLimit, farLimit - from.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF start = from;
    from = start + QPointF(dx, dy) * t0;
    to = start + QPointF(dx, dy) * t1;
    return std::isfinite(from.x()) && std::isfinite(from.y()) && std::isfinite(to.x()) &&
           std::isfinite(to.y());
}

// Texts laid out once for all pictures: the same numbers and names are
// printed on the three surfaces and again at each redraw.
const QStaticText &laidOut(const QString &text, const QFont &font, const QString &fontKey)
{
    static QHash<QString, QStaticText> cache;
    const QString key = fontKey + QChar(0) + text;
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() >= 2048)
        cache.clear();
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    laid.prepare(QTransform(), font);
    return *cache.insert(key, laid);
}

Qt::PenStyle penStyle(core::DrawingSurface::LineStyle style)
{
    using LineStyle = core::DrawingSurface::LineStyle;
    switch (style) {
    case LineStyle::Solid:
        return Qt::SolidLine;
    case LineStyle::Dash:
        return Qt::DashLine;
    case LineStyle::Dot:
        return Qt::DotLine;
    case LineStyle::DashDot:
        return Qt::DashDotLine;
    case LineStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case LineStyle::Transparent:
        return Qt::NoPen;
    }
    return Qt::SolidLine;
}

// Custom-painted, so tell assistive technology it is a picture.
class PictureBoxAccessible : public QAccessibleWidget
{
public:
    explicit PictureBoxAccessible(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        QString value = QAccessibleWidget::text(t);
        if (value.isEmpty() && t == QAccessible::Name)
            value = QStringLiteral("Dessin");
        return value;
    }
};

QAccessibleInterface *pictureBoxAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("PictureBox") && object && object->isWidgetType())
        return new PictureBoxAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(pictureBoxAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);

    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    setMouseTracking(true);
}

PictureBox::~PictureBox() = default;

QImage PictureBox::picture() const
{
    flush();
    return backing().copy();
}

void PictureBox::setRecording(bool on)
{
    m_recording = on;
    m_record.clear();
}

core::DrawingRecord PictureBox::recording() const
{
    core::DrawingRecord record = m_record;
    record.size = contentsRect().size();
    record.background = backgroundColour();
    return record;
}

QSizeF PictureBox::innerPixelSize() const
{
    // A hidden widget gets its resize event only when shown: compare sizes.
    if (!m_inner || m_innerOf != size()) {
        m_inner = contentsRect().size();
        m_innerOf = size();
    }
    return QSizeF(*m_inner);
}

QColor PictureBox::initialDrawingColour() const
{
    return palette().color(QPalette::WindowText);
}

double PictureBox::initialTextSize() const
{
    const double points = font().pointSizeF();
    return points > 0.0 ? points : font().pixelSize() * 72.0 / core::pixelsPerInch;
}

const PictureBox::PrintFont &PictureBox::printFont(double points) const
{
    for (const PrintFont &known : std::as_const(m_printFonts)) {
        if (known.points == points)
            return known;
    }
    if (m_printFonts.size() >= 8)
        m_printFonts.clear();
    PrintFont f;
    f.points = points;
    f.font = font();
    f.font.setPointSizeF(points);
    f.key = f.font.key();
    const QFontMetricsF metrics(f.font, &measuringImage());
    f.ascent = metrics.ascent();
    f.height = metrics.height();
    m_printFonts.append(f);
    return m_printFonts.last();
}

double PictureBox::lineHeightPixels(double points) const
{
    return printFont(points).height;
}

QColor PictureBox::backgroundColour() const
{
    return palette().color(QPalette::Window);
}

QImage &PictureBox::backing() const
{
    const QSize logical = contentsRect().size().expandedTo(QSize(1, 1));
    const qreal ratio = devicePixelRatioF();
    const QSize device(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)));
    if (!m_image.isNull() && m_image.size() == device && m_image.devicePixelRatio() == ratio)
        return m_image;

    QImage image(device, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(backgroundColour());
    if (!m_image.isNull()) {
        // Same logical place; rescaled only when the pixel ratio changed.
        QPainter p(&image);
        p.drawImage(QPointF(0, 0), m_image);
    }
    m_image = image;
    return m_image;
}

void PictureBox::queue(Operation &&operation)
{
    if (m_queue.isEmpty() && !m_pendingErase)
        update();
    if (m_recording) {
        core::DrawingRecord::Operation recorded = operation;
        recorded.font = operation.printFont.font;
        m_record.append(std::move(recorded));
    }
    m_queue.append(std::move(operation));
    m_blank = false;
    if (m_queue.size() >= maxQueued)
        flush();
}

void PictureBox::flush() const
{
    if (m_queue.isEmpty() && !m_pendingErase)
        return;
    QImage &image = backing();
    if (m_pendingErase)
        image.fill(*m_pendingErase);
    m_pendingErase.reset();
    if (m_queue.isEmpty())
        return;

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const Operation &op : std::as_const(m_queue)) {
        switch (op.kind) {
        case Operation::Kind::Line:
            p.setPen(QPen(op.colour, op.width, op.style, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(op.a, op.b);
            break;
        case Operation::Kind::Circle: {
            p.setPen(QPen(op.colour, op.width, op.style));
            p.setBrush(op.filled ? QBrush(op.colour) : QBrush(Qt::NoBrush));
            // On whole pixels, as an aliased circle lands anyway; the raster
            // engine also has a much faster path for those.
            const int left = int(std::floor(op.a.x() - op.radius + 0.5));
            const int top = int(std::floor(op.a.y() - op.radius + 0.5));
            const int diameter = std::max(1, int(std::floor(2 * op.radius + 0.5)));
            p.drawEllipse(QRect(left, top, diameter, diameter));
            break;
        }
        case Operation::Kind::Text:
            p.setFont(op.printFont.font);
            p.setPen(op.colour);
            p.drawStaticText(op.a, laidOut(op.text, op.printFont.font, op.printFont.key));
            break;
        }
    }
    m_queue.clear();
}

void PictureBox::paintErase()
{
    // What was queued would be covered anyway.
    m_queue.clear();
    m_record.clear();
    m_pendingErase = backgroundColour();
    m_blank = true;
    update();
}

void PictureBox::paintLine(QPointF from, QPointF to, const QColor &colour)
{
    if (lineStyle() == LineStyle::Transparent)
        return;
    QPointF a = toPixels(from);
    QPointF b = toPixels(to);
    if (!clipFar(a, b))
        return;
    Operation op;
    op.kind = Operation::Kind::Line;
    op.colour = colour;
    op.width = drawWidth();
    op.style = penStyle(lineStyle());
    op.a = a;
    op.b = b;
    queue(std::move(op));
}

void PictureBox::paintCircle(QPointF centre, double radius, const QColor &colour)
{
    const QPointF c = toPixels(centre);
    const double r = toPixelsX(radius);
    if (isFar(c) || !(r < farLimit))
        return;
    Operation op;
    op.kind = Operation::Kind::Circle;
    op.colour = colour;
    op.width = drawWidth();
    op.style = penStyle(lineStyle());
    op.filled = fillStyle() == FillStyle::Solid;
    op.a = c;
    op.radius = r;
    queue(std::move(op));
}

void PictureBox::paintText(QPointF topLeft, const QString &text)
{
    const QPointF at = toPixels(topLeft);
    if (text.isEmpty() || isFar(at))
        return;
    Operation op;
    op.kind = Operation::Kind::Text;
    op.colour = drawingColour();
    op.a = at;
    op.text = text;
    op.printFont = printFont(textSize());
    queue(std::move(op));
}

bool PictureBox::event(QEvent *event)
{
    if (event->type() == QEvent::ContentsRectChange)
        m_inner.reset();
    return QFrame::event(event);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    // Nothing drawn yet: the background is painted without a backing image.
    if (m_image.isNull() && m_queue.isEmpty()) {
        p.fillRect(contentsRect(), QColor(m_pendingErase.value_or(backgroundColour()).rgb()));
        return;
    }
    flush();
    p.drawImage(contentsRect().topLeft(), backing());
}

void PictureBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_printFonts.clear();
    // A new background before anything is drawn is the picture's background.
    if (event->type() == QEvent::PaletteChange && m_blank && (!m_image.isNull() || m_pendingErase)) {
        m_pendingErase = backgroundColour();
        update();
    }
    QFrame::changeEvent(event);
}

QPointF PictureBox::userPosition(QPointF widgetPosition) const
{
    return toUser(widgetPosition - QPointF(contentsRect().topLeft()));
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMovedUser(userPosition(event->position()), event->buttons());
    event->accept();
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emit mousePressedUser(userPosition(event->position()), event->button(), event->buttons());
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The picture's own: not passed on to the window underneath.
    event->accept();
}
