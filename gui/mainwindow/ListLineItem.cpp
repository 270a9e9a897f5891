// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/mainwindow/ListLineItem.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace gui {

ListLineItem::ListLineItem(QExplicitlySharedDataPointer<const Lines> lines, int index)
    : QListWidgetItem(nullptr, UserType), m_lines(std::move(lines)), m_index(index)
{
}

QVariant ListLineItem::data(int role) const
{
    // A text set on the item afterwards is its own.
    QVariant own = QListWidgetItem::data(role);
    if (own.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return own;
    return m_lines->lines.at(m_index);
}

QListWidgetItem *ListLineItem::clone() const
{
    auto *copy = new ListLineItem(m_lines, m_index);
    *static_cast<QListWidgetItem *>(copy) = *this;
    return copy;
}

void ListLineItem::showLines(QListWidget *list, library::ListLines lines)
{
    list->clear();
    const QExplicitlySharedDataPointer<const Lines> shared(new Lines{{}, std::move(lines)});
    const int count = int(shared->lines.size());
    {
        // Nothing is selected in a cleared list: the view alone follows its rows,
        // and reset() tells it of all of them at once.
        const QSignalBlocker quiet(list->model());
        for (int i = 0; i < count; ++i)
            list->addItem(new ListLineItem(shared, i));
    }
    list->reset();
}

} // namespace gui
