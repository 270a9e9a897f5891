// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/DrawingRecord.h"
#include "core/DrawingSurface.h"

#include <QFrame>
#include <QImage>
#include <QList>

#include <optional>

// A picture box of the windows' design: a frame with a single-pixel border
// whose inner area is a persistent drawing. What is drawn is kept in a
// backing image at the screen's device pixel ratio, from which the widget
// repaints itself when uncovered. The background colour is the palette's
// Window colour and the first drawing colour its WindowText colour, as the
// window definitions set them. Mouse positions are reported in its units.
//
// Drawing calls are queued and painted into the backing image in one go when
// the picture is next shown or read: the draw command then costs little on
// the hidden pictures, which are read rarely (the clipboard copy) or never
// (the scale sheet).
class PictureBox : public QFrame, public core::DrawingSurface
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);
    ~PictureBox() override;

    // The whole inner area for the clipboard, as sharp as on screen: at the
    // screen's device pixel ratio, which the image carries (its
    // deviceIndependentSize() is the inner area's size).
    QImage picture() const;

    // A recording picture also keeps its calls since the last erase, so that
    // the drawing can be played again on paper. Off by default: the drawing
    // then costs nothing more on the pictures that are never printed.
    void setRecording(bool on);
    core::DrawingRecord recording() const;

signals:
    void mouseMovedUser(QPointF position, Qt::MouseButtons buttons);
    void mousePressedUser(QPointF position, Qt::MouseButton button, Qt::MouseButtons buttons);

protected:
    // DrawingSurface
    QSizeF innerPixelSize() const override;
    QColor initialDrawingColour() const override;
    double initialTextSize() const override;
    double lineHeightPixels(double points) const override;
    void paintErase() override;
    void paintLine(QPointF from, QPointF to, const QColor &colour) override;
    void paintCircle(QPointF centre, double radius, const QColor &colour) override;
    void paintText(QPointF topLeft, const QString &text) override;

    // QWidget
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The font for a text size, with its metrics; the few sizes in use are kept.
    struct PrintFont
    {
        double points = 0.0;
        QFont font;
        QString key; // QFont::key(), for the laid-out texts
        double ascent = 0.0;
        double height = 0.0;
    };

    // One queued drawing call, in logical pixels of the inner area: the call
    // as a drawing record keeps it, with the laid-out font it paints with.
    struct Operation : core::DrawingRecord::Operation
    {
        PrintFont printFont;
    };

    QColor backgroundColour() const;
    QPointF userPosition(QPointF widgetPosition) const;
    const PrintFont &printFont(double points) const;
    void queue(Operation &&operation);
    // The backing image matching the inner area and the device pixel ratio,
    // keeping what was drawn when either changed.
    QImage &backing() const;
    // Paints the queued calls into the backing image.
    void flush() const;

    mutable QImage m_image;
    mutable QList<Operation> m_queue;
    mutable std::optional<QColor> m_pendingErase;
    mutable QList<PrintFont> m_printFonts;
    // contentsRect().size(), asked at every call, for the widget size m_innerOf.
    mutable std::optional<QSize> m_inner;
    mutable QSize m_innerOf;
    // Nothing drawn since the picture was created or erased.
    bool m_blank = true;
    bool m_recording = false;
    core::DrawingRecord m_record;
};
