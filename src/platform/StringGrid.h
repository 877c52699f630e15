#pragma once

#include <QColor>
#include <QTableWidget>

class QKeyEvent;
class QLineEdit;
class QValidator;

namespace evenmarch {

// A grid of text cells counted as the windows count them: row 0 is the fixed header, rows from 1
// hold data, and RowCount() includes the header. Cells carry their own alignment, read-only flag,
// boldness and colour. Text set by the program is never reported as an edit; text typed into the
// in-place editor is reported on every change. A grid without data rows shows none, and nothing in
// it is current; once it has rows, one of them is.
class StringGrid : public QTableWidget {
    Q_OBJECT

public:
    StringGrid(int columns, QWidget* parent = nullptr);

    int RowCount() const { return rowCount() + 1; }
    void SetRowCount(int count); // 1 for the header alone
    void DeleteRow(int row);

    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

    void SetHeader(int column, const QString& text, Qt::Alignment alignment = Qt::AlignCenter);
    // The column takes the width the grid has beyond its other columns, and follows the grid's width.
    void StretchColumn(int column);
    void SetCellAlignment(int column, int row, Qt::Alignment alignment);
    void SetCellReadOnly(int column, int row, bool readOnly);
    // An invalid colour is the normal text colour.
    void SetCellFont(int column, int row, bool bold, const QColor& colour = QColor());
    bool CellBold(int column, int row) const;
    QColor CellColour(int column, int row) const;
    Qt::Alignment CellAlignment(int column, int row) const;
    bool CellReadOnly(int column, int row) const;

    // The current cell; row 0 when the grid has no data rows.
    int Row() const;
    int Col() const;
    void SetRow(int row);
    void SetCol(int column);

    // Whether cells can be edited in place; the editor then opens on the selected cell.
    void SetEditing(bool editing);
    bool Editing() const { return editing_; }
    void SetColumnValidator(int column, QValidator* validator);
    QValidator* ColumnValidator(int column) const;

    // The in-place editor open on the selected cell, if any.
    QLineEdit* Editor() const;

    // Tab moves from cell to cell; Ctrl+Tab and Ctrl+Shift+Tab leave the grid, as in other
    // programs. True when the key was one of those two.
    bool LeavesGrid(const QKeyEvent& event);

signals:
    void CellClicked(int column, int row);
    void SelectedCellChanged(int column, int row);
    void EditTextChanged(int column, int row, const QString& text);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class GridCellDelegate;

    QTableWidgetItem* Item(int column, int row);
    void ReportEdit(int column, int row, const QString& text);

    bool editing_ = false;
    QList<QValidator*> validators_;
};

} // namespace evenmarch
