// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/mainwindow/ListLineItem.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>
#include <vector>

namespace gui {

namespace {

// Lines of one height are laid out without measuring each of them, all as the
// list's last one (uniform item sizes): a longer line before it would be cut
// short, out of the scroll bar's reach. Every line takes the size of the widest
// instead, looked for among the longest by their count of characters.
void sizeAsTheWidest(QListWidget *list, const library::ListLines &lines)
{
    constexpr qsizetype Measured = 8;
    std::vector<qsizetype> rows(std::size_t(lines.size()));
    std::iota(rows.begin(), rows.end(), 0);
    const auto longest = rows.begin() + std::min(Measured, lines.size());
    std::partial_sort(rows.begin(), longest, rows.end(),
                      [&lines](qsizetype a, qsizetype b) { return lines.length(a) > lines.length(b); });
    QSize widest;
    for (auto row = rows.begin(); row != longest; ++row)
        widest = widest.expandedTo(list->sizeHintForIndex(list->model()->index(int(*row), 0)));
    // No line: no grid, as the list was designed.
    list->setGridSize(widest.isValid() ? widest : QSize());
}

} // namespace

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
    sizeAsTheWidest(list, shared->lines);
}

} // namespace gui
