#pragma once

#include <QTableView>

class QKeyEvent;
class QLineEdit;
class QValidator;

namespace evenmarch {

// The editors' grids: a table over a model, rows counted from 0 as the model counts them, no row
// header. Cells are edited in place when editing is on, and every keystroke goes to the model at
// once (its setData), so what depends on a value follows it while it is typed. Tab moves from cell
// to cell; Ctrl+Tab and Ctrl+Shift+Tab leave the grid, as in other programs. After the model is
// reset, the row that was current (or the last) stays current.
class GridView : public QTableView {
    Q_OBJECT

public:
    explicit GridView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // The current cell; -1 for none.
    int CurrentRow() const;
    int CurrentColumn() const;
    void SetCurrentCell(int row, int column);
    void SetCurrentRow(int row) { SetCurrentCell(row, CurrentColumn()); }
    void SetCurrentColumn(int column) { SetCurrentCell(CurrentRow(), column); }

    // Whether cells can be edited in place; the editor then opens on the current cell.
    void SetEditing(bool editing);
    bool Editing() const { return editing_; }
    void SetColumnValidator(int column, QValidator* validator);
    QValidator* ColumnValidator(int column) const;

    // The in-place editor open on a cell, if any.
    QLineEdit* Editor() const;

    // True when the key was Ctrl+Tab or Ctrl+Shift+Tab, which moved the focus out of the grid.
    bool LeavesGrid(const QKeyEvent& event);

signals:
    // Every left click on a cell, also the one that closes an editor open on another cell, which
    // the view itself does not report.
    void CellClicked(int row, int column);
    void CurrentCellChanged(int row, int column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool editing_ = false;
    QList<QValidator*> validators_;
    // The current cell across a reset of the model.
    int rowBeforeReset_ = -1;
    int columnBeforeReset_ = 0;
};

} // namespace evenmarch
