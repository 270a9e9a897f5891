// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

namespace gui {

// A scroll area whose bars are shown or hidden as it is resized, not in a call
// it posts to itself for later: a window maximised after it was made at its
// restored size is then painted once at its new size, not a second time when
// the bars it no longer needs go.
class SettledScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace gui
