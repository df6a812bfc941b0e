#include "support/ui/table_cells.h"

#include "app/core/widgets/action_cell_delegate.h"

#include <QAbstractItemView>
#include <QTest>

namespace pos::test {

QStringList rowTexts(const QAbstractItemView* table, int row) {
    QStringList texts;
    const QAbstractItemModel* model = table->model();
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->index(row, column).data().toString();
    return texts;
}

namespace {

std::vector<pos::ActionCellDelegate::Placed> placedCellParts(QAbstractItemView* table, int row,
                                                             int column) {
    auto* delegate = qobject_cast<pos::ActionCellDelegate*>(table->itemDelegateForColumn(column));
    if (!delegate)
        return {};
    const QModelIndex index = table->model()->index(row, column);
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.rect = table->visualRect(index);
    return delegate->place(option, index);
}

} // namespace

int cellParts(QAbstractItemView* table, int row, int column) {
    return int(placedCellParts(table, row, column).size());
}

std::optional<QPoint> cellPartMiddle(QAbstractItemView* table, int row, int column, int part) {
    const auto parts = placedCellParts(table, row, column);
    if (part < 0 || part >= int(parts.size()))
        return std::nullopt;
    return parts[size_t(part)].rect.center();
}

bool clickCellPart(QAbstractItemView* table, int row, int column, int part) {
    const std::optional<QPoint> middle = cellPartMiddle(table, row, column, part);
    if (!middle)
        return false;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, *middle);
    return true;
}

} // namespace pos::test
