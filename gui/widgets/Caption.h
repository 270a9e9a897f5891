#pragma once

#include <QLabel>
#include <QVariant>

namespace gui {

// Sets a label's caption; a label designed to size to its text grows or
// shrinks from its left edge.
inline void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    if (label->property("autoSize").toBool())
        label->adjustSize();
}

} // namespace gui
