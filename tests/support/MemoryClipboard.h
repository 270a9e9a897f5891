// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clipboard.h"

#include <QImage>
#include <QString>

namespace core {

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

} // namespace core
