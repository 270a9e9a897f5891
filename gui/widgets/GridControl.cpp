#include "gui/widgets/GridControl.h"

#include "core/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>

GridControl::GridControl(QWidget *parent) : QTableWidget(parent)
{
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
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

void GridControl::setCellText(int row, int column, const QString &text)
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return;
    QTableWidgetItem *cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
        if (row == 0 || column == 0)
            styleHeadingCell(row, column);
    }
    cell->setText(text);
}

void GridControl::setRows(int rows)
{
    setRowCount(qMax(0, rows));
}

void GridControl::setColumnWidthTwips(int column, int twips)
{
    setColumnWidth(column, core::toPixels(twips));
}

void GridControl::styleHeadingCell(int row, int column)
{
    QTableWidgetItem *cell = item(row, column);
    cell->setFlags(Qt::ItemIsEnabled);
    cell->setBackground(palette().color(QPalette::Button));
    cell->setForeground(palette().color(QPalette::ButtonText));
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
        QTableWidget::keyPressEvent(event);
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
        QTableWidget::keyPressEvent(event);
        return;
    }
    for (QChar c : text)
        emit keyTyped(c.unicode());
    event->accept();
}

void GridControl::focusOutEvent(QFocusEvent *event)
{
    QTableWidget::focusOutEvent(event);
    emit focusLost();
}
