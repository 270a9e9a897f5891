/*
 * Puts an image and a text behind one interface, so that callers can work on the system clipboard
 * or on a copy held in memory.
 */
#pragma once

#include <QImage>
#include <QString>

namespace common {

// The clipboard as the windows use it: a bitmap and a text.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setImage(const QImage &image) = 0;
    virtual QImage image() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;
};

class SystemClipboard : public Clipboard
{
public:
    void clear() override;
    void setImage(const QImage &image) override;
    QImage image() const override;
    void setText(const QString &text) override;
    QString text() const override;
};

// Image and text are held apart: setting one leaves the other in place, and only clear() empties
// both.
class MemoryClipboard : public Clipboard
{
public:
    void clear() override
    {
        m_image = QImage();
        m_text.clear();
    }
    void setImage(const QImage &image) override { m_image = image; }
    QImage image() const override { return m_image; }
    void setText(const QString &text) override { m_text = text; }
    QString text() const override { return m_text; }

private:
    QImage m_image;
    QString m_text;
};

} // namespace common
