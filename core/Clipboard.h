// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace core {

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

} // namespace core
