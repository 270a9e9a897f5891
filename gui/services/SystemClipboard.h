// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clipboard.h"

namespace gui {

class SystemClipboard : public core::Clipboard
{
public:
    void clear() override;
    void setImage(const QImage &image) override;
    QImage image() const override;
    void setText(const QString &text) override;
    QString text() const override;
};

} // namespace gui
