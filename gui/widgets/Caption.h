// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QVariant>

namespace gui {

// Sets a label's caption; a label designed to size to its text grows or
// shrinks from its left edge, on one line.
inline void setCaption(QLabel *label, const QString &text)
{
    if (label->property("autoSize").toBool())
        label->setWordWrap(false);
    label->setText(text);
    if (label->property("autoSize").toBool())
        label->adjustSize();
}

// A caption too long for one line: wrapped at the given width, the label
// grows downwards, and its parent with it where it would pass its bottom.
inline void setWrappedCaption(QLabel *label, const QString &text, int width)
{
    label->setWordWrap(true);
    label->setText(text);
    label->resize(width, label->heightForWidth(width));
    QWidget *form = label->parentWidget();
    if (form && label->geometry().bottom() >= form->height())
        form->setFixedHeight(label->geometry().bottom() + 1);
}

} // namespace gui
