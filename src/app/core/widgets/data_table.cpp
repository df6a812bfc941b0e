#include "app/core/widgets/data_table.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/interface_fonts.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>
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
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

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
    if (last < 0)
        last = model()->rowCount() - 1;
    return {std::max(first, 0), last};
}

void DataTable::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    // A reset rebuilds the header's sections at their default widths.
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this, &DataTable::spreadColumns);
    spreadColumns();
}

void DataTable::setPickedRow(std::optional<int> row) {
    QItemSelectionModel* selection = selectionModel();
    if (!selection)
        return;
    if (!row || *row < 0 || *row >= model()->rowCount()) {
        selection->clearSelection();
        return;
    }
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
    fitHeading();
}

std::vector<int> DataTable::leastColumnWidths() const {
    std::vector<int> least(widths_.size(), 0);
    QHeaderView* header = horizontalHeader();
    if (!model())
        return least;
    const QFontMetrics metrics(header->font());
    QStyleOptionHeader section;
    section.initFrom(header);
    section.rect = QRect(0, 0, 200, header->height());
    const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &section, header);
    const int margins = section.rect.width() - room.width();
    for (size_t column = 0; column < widths_.size(); ++column) {
        const QString caption = model()->headerData(int(column), Qt::Horizontal).toString();
        int longest = 0;
        for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longest = std::max(longest, metrics.horizontalAdvance(word));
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
        const QRect needed = metrics.boundingRect(QRect(0, 0, std::max(room.width(), 1), 0),
                                                  header->defaultAlignment(), section.text);
        tallest = std::max(tallest, needed.height());
    }
    header->setMinimumHeight(header->sizeHint().height() + tallest - metrics.height());
    updateGeometries();
}

} // namespace pos
