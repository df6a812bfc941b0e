/*
 * Shares the table's width among its columns and paints the frame of the current row. A new model,
 * a reset, a resize or a cell that outgrows its column leads to spreadColumns(), which weighs the
 * relative widths against the least widths from leastColumnWidths(), sets the columns and then has
 * fitHeading() set the heading's height. Measuring cells is the slow part, so the results stay in
 * wholeWidths_, entry for entry beside wholeColumns_, until wholeWidthsStale_ asks for a new
 * measure. The flag has to be set before spreadColumns() is called, or the old widths are used
 * again.
 */
#include "app/core/widgets/data_table.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/core/widgets/text_cell_delegate.h"

#include <QHash>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>
#include <numeric>

namespace pos {

DataTable::DataTable(std::vector<ColumnWidth> widths, int minimumWidth, int rowHeight,
                     QWidget* parent)
    : QTableView(parent)
    , widths_(std::move(widths))
    , minimumWidth_(minimumWidth) {
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    // Driven from the keyboard too: it takes the focus, and the arrows move its current row,
    // which is framed while it has the focus. The picked row stays the host's to set.
    setFocusPolicy(Qt::StrongFocus);
    setShowGrid(false);
    setWordWrap(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setFont(QFont(labelFontFamily()));
    verticalHeader()->hide();
    // Fixed sections keep every row at the default height, so the contents of the rows are not
    // measured for it.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    QFont headingFont(labelFontFamily());
    headingFont.setBold(true);
    header->setFont(headingFont);
    setStyleSheet(QStringLiteral("QTableView{background:white;outline:0}"
                                 "QTableView::item{border-bottom:1px solid #E0E0E0;padding:4px}"
                                 "QTableView::item:selected{background:%2;color:black}"
                                 "QHeaderView::section{background:white;color:%1;border:none;"
                                 "border-bottom:2px solid %1;padding:6px}")
                      .arg(mainColor.name(), mainColor.lighter(180).name()));
    setSelectionBehavior(SelectRows);
    // Tells Qt not to clear the viewport before painting. paintEvent() must therefore fill the
    // exposed area itself, or old pixels would stay behind the cells.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

// May be called before there is a model: the stale flag then stays set and the cells are measured
// once setModel() spreads the columns. A line count below 1 is taken as 1.
void DataTable::showWhole(std::vector<int> columns, int lines) {
    wholeColumns_ = std::move(columns);
    wholeLines_ = std::max(lines, 1);
    wholeWidthsStale_ = true;
    spreadColumns();
}

// Replaces the constructor's whole style sheet rather than adding to it, which is why the rules
// for items and the selection are given again here.
void DataTable::useGreenHeading() {
    setStyleSheet(QStringLiteral("QTableView{background:white;outline:0;border:1px solid %1;"
                                 "gridline-color:%1}"
                                 "QTableView::item{border-bottom:1px solid %1;padding:4px}"
                                 "QTableView::item:selected{background:%2;color:black}"
                                 "QHeaderView::section{background:%1;color:white;border:none;"
                                 "padding:6px}")
                      .arg(mainColor.name(), mainColor.lighter(180).name()));
}

std::pair<int, int> DataTable::visibleRows() const {
    if (!model() || model()->rowCount() == 0)
        return {0, -1};
    const int first = rowAt(0);
    int last = rowAt(viewport()->height() - 1);
    // rowAt() gives -1 below the last row, so a list shorter than the viewport ends at its last
    // row. With 5 rows of 40 pixels in a viewport 300 high, rowAt(299) is -1 and the result is {0,
    // 4}.
    if (last < 0)
        last = model()->rowCount() - 1;
    return {std::max(first, 0), last};
}

void DataTable::setModel(QAbstractItemModel* model) {
    // The base call comes first: it gives the header its sections, and it makes the view's own
    // connections. Slots run in the order they were connected, so on a reset the sections are
    // rebuilt before the lambda below sets their widths.
    QTableView::setModel(model);
    wholeWidthsStale_ = true;
    // A reset rebuilds the header's sections at their default widths.
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            wholeWidthsStale_ = true;
            spreadColumns();
        });
        connect(model, &QAbstractItemModel::dataChanged, this, &DataTable::cellsChanged);
        const auto rowsChanged = [this] {
            // Without whole columns the widths depend only on the captions and the viewport, so
            // rows coming or going need no new layout.
            if (wholeColumns_.empty())
                return;
            wholeWidthsStale_ = true;
            spreadColumns();
        };
        connect(model, &QAbstractItemModel::rowsInserted, this, rowsChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
        connect(model, &QAbstractItemModel::layoutChanged, this, rowsChanged);
    }
    spreadColumns();
}

void DataTable::setPickedRow(std::optional<int> row) {
    QItemSelectionModel* selection = selectionModel();
    if (!selection)
        return;
    // No row, a negative one or one past the end clears the selection, so a row number kept from a
    // longer list does no harm.
    if (!row || *row < 0 || *row >= model()->rowCount()) {
        selection->clearSelection();
        return;
    }
    // Selects without moving the current index, so the keyboard's framed row stays where it was.
    // The Rows flag widens the one index to the full row, which pickedRow() needs: selectedRows()
    // lists only rows selected in all their columns.
    selection->select(model()->index(*row, 0),
                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::optional<int> DataTable::pickedRow() const {
    const QModelIndexList rows =
        selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().row();
}

void DataTable::paintEvent(QPaintEvent* event) {
    // The viewport paints every pixel of itself: the widgets under it need not paint there first.
    QPainter(viewport()).fillRect(event->rect(), viewport()->palette().base());
    QTableView::paintEvent(event);
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid())
        return;
    // Only the top and height of the current cell are used; the frame runs over the viewport's
    // width, however far the table is scrolled sideways. Moving it in by 1 pixel keeps the pen, 2
    // wide and centred on the edge, within the row.
    const QRect cell = visualRect(current);
    QPainter painter(viewport());
    painter.setPen(QPen(mainColor, 2));
    painter.drawRect(
        QRect(0, cell.top(), viewport()->width(), cell.height()).adjusted(1, 1, -1, -1));
}

// The frame spans the row, so the whole viewport is redrawn when it moves, comes or goes.
void DataTable::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    viewport()->update();
}

void DataTable::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    viewport()->update();
}

void DataTable::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void DataTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    spreadColumns();
}

void DataTable::spreadColumns() {
    const int total = std::accumulate(widths_.begin(), widths_.end(), 0,
                                      [](int sum, ColumnWidth w) { return sum + int(w); });
    // The sizes start at 1, so the total is 0 only when the table was given no columns.
    if (total == 0)
        return;
    const int width = std::max(viewport()->width(), minimumWidth_);
    // Columns share the width by their sizes, except that none is narrower than its caption's
    // longest word: a word cut at both ends loses its first and last letters. What such a column
    // takes beyond its share comes out of the others'; when there is not enough, the table
    // scrolls sideways.
    const std::vector<int> least = leastColumnWidths();
    std::vector<bool> held(widths_.size(), false);
    std::vector<int> shares(widths_.size(), 0);
    // Each pass divides the room left by the held columns among the free ones, and holds any that
    // falls below its least width. A held column is never freed, so the loop ends. With width 600,
    // sizes 1, 2, 3 and least widths 150, 100, 100, the first pass gives 100, 200, 300 and holds
    // the first column; the second divides 450 into 180 and 270.
    for (bool changed = true; changed;) {
        changed = false;
        int room = width;
        int parts = 0;
        for (size_t c = 0; c < widths_.size(); ++c) {
            if (held[c])
                room -= least[c];
            else
                parts += int(widths_[c]);
        }
        int used = 0;
        size_t lastFree = widths_.size();
        for (size_t c = 0; c < widths_.size(); ++c)
            if (!held[c])
                lastFree = c;
        for (size_t c = 0; c < widths_.size(); ++c) {
            if (held[c]) {
                shares[c] = least[c];
                continue;
            }
            // The last free column takes what rounding left over, so the row fills the width.
            shares[c] = c == lastFree ? std::max(room - used, 0)
                                      : std::max(room, 0) * int(widths_[c]) / std::max(parts, 1);
            used += shares[c];
            if (shares[c] < least[c]) {
                held[c] = true;
                changed = true;
            }
        }
    }
    for (size_t column = 0; column < widths_.size(); ++column)
        setColumnWidth(int(column), shares[column]);
    // Comes after the widths are set, since the captions wrap at them.
    fitHeading();
}

// A cell changed in place (a counter's minute) only ever widens its column: the rows are not
// measured again until the next reset.
void DataTable::cellsChanged(const QModelIndex& from, const QModelIndex& to) {
    // While the widths are stale, wholeWidths_ may not match wholeColumns_ yet, and the next
    // layout measures all the cells anyway.
    if (wholeWidthsStale_ || !model())
        return;
    bool wider = false;
    for (size_t i = 0; i < wholeColumns_.size(); ++i) {
        const int column = wholeColumns_[i];
        if (column < from.column() || column > to.column())
            continue;
        for (int row = from.row(); row <= to.row(); ++row) {
            const int needed = wholeCellWidth(model()->index(row, column), wholeLines_);
            if (needed > wholeWidths_[i]) {
                wholeWidths_[i] = needed;
                wider = true;
            }
        }
    }
    if (wider)
        spreadColumns();
}

// What the cell at `index` needs to show whole on `lines` lines.
int DataTable::wholeCellWidth(const QModelIndex& index, int lines) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // A nominal width, so that the column's present width does not enter the measure.
    option.rect = QRect(0, 0, 1000, verticalHeader()->defaultSectionSize());
    QAbstractItemDelegate* delegate = itemDelegateForIndex(index);
    // Only a TextCellDelegate can work out a width for a number of lines; for other delegates the
    // size hint stands and `lines` has no effect.
    const auto* text = dynamic_cast<const TextCellDelegate*>(delegate);
    return text ? text->leastWidth(option, index, lines)
                : delegate->sizeHint(option, index).width();
}

// The widest any cell of `column` needs to show whole. A board repeats its statuses, types and
// payment states down the rows: each text is measured once.
int DataTable::wholeCellsWidth(int column, int lines) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = QRect(0, 0, 1000, verticalHeader()->defaultSectionSize());
    // Keyed by the shown text alone, so rows with equal text count as equally wide: 500 rows with
    // 4 different statuses take 4 measurements. Cells drawn by other delegates are measured row by
    // row.
    QHash<QString, int> measured;
    int widest = 0;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, column);
        QAbstractItemDelegate* delegate = itemDelegateForIndex(index);
        const auto* text = dynamic_cast<const TextCellDelegate*>(delegate);
        if (!text) {
            widest = std::max(widest, delegate->sizeHint(option, index).width());
            continue;
        }
        const QString shown = index.data(Qt::DisplayRole).toString();
        auto found = measured.constFind(shown);
        if (found == measured.constEnd())
            found = measured.insert(shown, text->leastWidth(option, index, lines));
        widest = std::max(widest, *found);
    }
    return widest;
}

int DataTable::leastWidth(int lines, const std::vector<int>& alsoWhole) const {
    if (!model())
        return 0;
    // Measures afresh on each call and leaves wholeWidths_ alone, because `lines` and the columns
    // may differ from those given to showWhole(). Captions needing 60, 80 and 50, with the second
    // column's cells needing 120, give 60 + 120 + 50 = 230. A column named twice counts once, as
    // the larger need is kept.
    std::vector<int> least = captionWidths();
    std::vector<int> whole = wholeColumns_;
    whole.insert(whole.end(), alsoWhole.begin(), alsoWhole.end());
    for (int column : whole)
        if (size_t(column) < least.size() && column < model()->columnCount())
            least[size_t(column)] = std::max(least[size_t(column)], wholeCellsWidth(column, lines));
    return std::accumulate(least.begin(), least.end(), 0);
}

int DataTable::wholeRowHeight(int row) const {
    if (!model())
        return 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int tallest = 0;
    for (int column = 0; column < model()->columnCount(); ++column) {
        const QModelIndex index = model()->index(row, column);
        // Uses the column's real width, unlike the width measures, because the height depends on
        // where the text wraps. The answer therefore holds only until the columns are spread
        // again.
        option.rect = QRect(0, 0, columnWidth(column), verticalHeader()->defaultSectionSize());
        QAbstractItemDelegate* delegate = itemDelegateForIndex(index);
        const auto* text = dynamic_cast<const TextCellDelegate*>(delegate);
        tallest = std::max(tallest, text ? text->leastHeight(option, index)
                                         : delegate->sizeHint(option, index).height());
    }
    return tallest;
}

std::vector<int> DataTable::leastColumnWidths() const {
    std::vector<int> least = captionWidths();
    if (!model())
        return least;
    // Fills the cache from a const method, hence the mutable members. A column the model does not
    // have gets 0 instead of being skipped, which keeps the two lists in step.
    if (wholeWidthsStale_) {
        wholeWidths_.clear();
        for (int column : wholeColumns_)
            wholeWidths_.push_back(
                column < model()->columnCount() ? wholeCellsWidth(column, wholeLines_) : 0);
        wholeWidthsStale_ = false;
    }
    for (size_t i = 0; i < wholeColumns_.size(); ++i) {
        const auto column = size_t(wholeColumns_[i]);
        if (column < least.size())
            least[column] = std::max(least[column], wholeWidths_[i]);
    }
    return least;
}

std::vector<int> DataTable::captionWidths() const {
    std::vector<int> least(widths_.size(), 0);
    QHeaderView* header = horizontalHeader();
    if (!model())
        return least;
    const QFontMetrics metrics(header->font());
    QStyleOptionHeader section;
    section.initFrom(header);
    // The 200 is only a trial width: what counts is the difference between the section and the
    // room the style leaves for its label. If 188 is left, the margins are 12, and a longest word
    // of 50 makes the least width 50 + 12 + 2 = 64.
    section.rect = QRect(0, 0, 200, header->height());
    const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &section, header);
    const int margins = section.rect.width() - room.width();
    for (size_t column = 0; column < widths_.size(); ++column) {
        const QString caption = model()->headerData(int(column), Qt::Horizontal).toString();
        int longest = 0;
        for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longest = std::max(longest, metrics.horizontalAdvance(word));
        // A column without a caption has no least width of its own and can shrink to its share.
        least[column] = longest == 0 ? 0 : longest + margins + 2;
    }
    return least;
}

// A caption wider than its column goes on over more lines instead of being cut at both ends;
// the heading row grows to the tallest caption.
void DataTable::fitHeading() {
    QHeaderView* header = horizontalHeader();
    if (!model())
        return;
    const QFontMetrics metrics(header->font());
    QStyleOptionHeader section;
    section.initFrom(header);
    int tallest = metrics.height();
    for (int column = 0; column < model()->columnCount(); ++column) {
        section.rect = QRect(0, 0, columnWidth(column), header->height());
        section.text = model()->headerData(column, Qt::Horizontal).toString();
        // The room the style leaves the caption, as it paints it.
        const QRect room =
            header->style()->subElementRect(QStyle::SE_HeaderLabel, &section, header);
        // The rectangle starts with no height and grows downwards as the text wraps, which it does
        // because the header's default alignment includes TextWordWrap. The width is kept at 1 or
        // more for columns narrower than their margins.
        const QRect needed = metrics.boundingRect(QRect(0, 0, std::max(room.width(), 1), 0),
                                                  header->defaultAlignment(), section.text);
        tallest = std::max(tallest, needed.height());
    }
    // One line is taken off because the size hint already has room for it. With a hint of 32, a
    // line of 20 and a caption of two lines, 40 high, the heading becomes 32 + 40 - 20 = 52.
    header->setMinimumHeight(header->sizeHint().height() + tallest - metrics.height());
    // Makes the view place the header and viewport again for the new height.
    updateGeometries();
}

} // namespace pos
