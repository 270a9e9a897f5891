#pragma once

#include <QTableWidget>

// A grid without in-cell editor: row 0 and column 0 are headings, as in the
// window's design, and typed characters, current-cell changes and focus loss
// are reported to the window, which builds the cell texts itself.
class GridControl : public QTableWidget
{
    Q_OBJECT

public:
    explicit GridControl(QWidget *parent = nullptr);

    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString &text);
    // Resizes to rows (heading row included), dropping or adding empty rows.
    void setRows(int rows);
    void setColumnWidthTwips(int column, int twips);

signals:
    void keyTyped(int code);
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void styleHeadingCell(int row, int column);
};
