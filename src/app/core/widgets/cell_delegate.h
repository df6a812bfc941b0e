#pragma once

#include <QStyledItemDelegate>

namespace pos {

// A table cell that draws its own content over the row's usual background (its selection
// colour included).
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const;
};

} // namespace pos
