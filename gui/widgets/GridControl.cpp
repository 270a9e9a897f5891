// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/widgets/GridControl.h"

#include "core/Twips.h"
#include "gui/widgets/RouteTableModel.h"

#include <QHeaderView>
#include <QKeyEvent>

GridControl::GridControl(QWidget *parent) : QTableView(parent), m_model(new RouteTableModel(this))
{
    m_model->setHeadingPalette(palette());
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(16);
    verticalHeader()->setMinimumSectionSize(12);
    setWordWrap(false);
}

QString GridControl::cellText(int row, int column) const
{
    return m_model->text(row, column);
}

void GridControl::setCellText(int row, int column, const QString &text)
{
    m_model->setText(row, column, text);
}

int GridControl::rowCount() const
{
    return m_model->rowCount();
}

int GridControl::columnCount() const
{
    return m_model->columnCount();
}

void GridControl::setRows(int rows)
{
    m_model->setRows(rows);
}

void GridControl::setColumnCount(int columns)
{
    m_model->setColumns(columns);
}

void GridControl::setColumnWidthTwips(int column, int twips)
{
    setColumnWidth(column, core::toPixels(twips));
}

int GridControl::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int GridControl::currentColumn() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void GridControl::setCurrentCell(int row, int column)
{
    const QModelIndex cell = m_model->index(row, column);
    if (cell.isValid())
        setCurrentIndex(cell);
}

void GridControl::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    emit currentCellChanged(current.row(), current.column(), previous.row(), previous.column());
}

void GridControl::changeEvent(QEvent *event)
{
    // The headings take the colours of the window's palette, set by its definition.
    if (event->type() == QEvent::PaletteChange)
        m_model->setHeadingPalette(palette());
    QTableView::changeEvent(event);
}

void GridControl::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        QTableView::keyPressEvent(event);
        return;
    case Qt::Key_Delete:
        // Delete types no character: the cell is left as it is.
        event->accept();
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty()) {
        QTableView::keyPressEvent(event);
        return;
    }
    for (QChar c : text)
        emit keyTyped(c.unicode());
    event->accept();
}

void GridControl::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    emit focusLost();
}
