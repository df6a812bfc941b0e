#pragma once

#include <QTableView>
#include <optional>
#include <vector>

namespace pos {

// The relative width of a data table's column.
enum class ColumnWidth { small = 1, medium = 2, large = 3 };

// A table over a model with a header row that stays in place while the rows scroll. Columns
// share the width by their relative widths; below its minimum width the table scrolls
// sideways. A caption too long for its column goes on over more lines, and the header row
// grows to hold it. Rows are all of one height, so that long lists lay out in no time. It
// takes the focus, and the arrow keys move its current row, framed in green while it has the
// focus.
class DataTable : public QTableView {
    Q_OBJECT
public:
    DataTable(std::vector<ColumnWidth> widths, int minimumWidth, int rowHeight,
              QWidget* parent = nullptr);

    // The cells of `columns` show whole on at most `lines` lines: none of these columns is narrower
    // than its widest cell needs, and the other columns give them that room.
    void showWhole(std::vector<int> columns, int lines);
    // The least width of a row whose whole columns, and `alsoWhole`, show their cells whole on
    // `lines` lines, every column at least its caption's longest word.
    int leastWidth(int lines, const std::vector<int>& alsoWhole = {}) const;
    // The least height of `row` whose cells show whole at the columns' widths.
    int wholeRowHeight(int row) const;

    // The tills' look: a green heading row with white captions, and green borders.
    void useGreenHeading();

    // The rows from the first to the last that the viewport shows; first > last when none.
    std::pair<int, int> visibleRows() const;

    void setModel(QAbstractItemModel* model) override;

    // The row the host has picked, shown selected; none shows no row selected. A tap on a row
    // only reports it (clicked()): the host decides what is picked.
    void setPickedRow(std::optional<int> row);
    std::optional<int> pickedRow() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void spreadColumns();
    std::vector<int> leastColumnWidths() const;
    std::vector<int> captionWidths() const;
    int wholeCellsWidth(int column, int lines) const;
    int wholeCellWidth(const QModelIndex& index, int lines) const;
    void cellsChanged(const QModelIndex& from, const QModelIndex& to);
    void fitHeading();

    std::vector<ColumnWidth> widths_;
    int minimumWidth_;
    std::vector<int> wholeColumns_;
    int wholeLines_ = 1;
    // What the whole columns' cells need, measured again when the cells change.
    mutable std::vector<int> wholeWidths_;
    mutable bool wholeWidthsStale_ = true;
};

} // namespace pos
