/*
 * Lets a delegate paint its own content over the normal item look: the style draws the item from a
 * copy of the option whose text has been emptied.
 */
#include "app/core/widgets/cell_delegate.h"

#include <QApplication>

namespace pos {

void CellDelegate::paintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    plain.text.clear();
    // Without a widget in the option, the application's style does the drawing.
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
}

} // namespace pos
