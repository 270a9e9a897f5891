// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryFiles.h"

#include <QExplicitlySharedDataPointer>
#include <QListWidgetItem>
#include <QSharedData>

class QListWidget;

namespace gui {

// A line of a library list, shown from the block of lines it shares with the
// other items of its list: a library of 10 000 routes is 10 000 small items,
// not 10 000 items and 10 000 strings. The text reads as any item's text.
class ListLineItem : public QListWidgetItem
{
public:
    struct Lines : QSharedData
    {
        library::ListLines lines;
    };

    ListLineItem(QExplicitlySharedDataPointer<const Lines> lines, int index);

    QVariant data(int role) const override;
    QListWidgetItem *clone() const override;

    // The lines become the list's items, in place of those it held. The view
    // is told once, as of a list read anew: told of each item on its own, it
    // would take up its layout 10 000 times.
    static void showLines(QListWidget *list, library::ListLines lines);

private:
    QExplicitlySharedDataPointer<const Lines> m_lines;
    int m_index;
};

} // namespace gui
