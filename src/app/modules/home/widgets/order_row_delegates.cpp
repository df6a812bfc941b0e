#include "app/modules/home/widgets/order_row_delegates.h"

#include "app/core/constants/colors.h"
#include "app/core/widgets/interface_fonts.h"
#include "app/modules/home/order_rows_model.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kButtonSize = 32;
constexpr int kButtonMargin = 6;

} // namespace

ActionsDelegate::ActionsDelegate(QObject* parent)
    : pos::CellDelegate(parent)
    , view_(pos::materialIcon(QStringLiteral("visibility"), pos::secondaryColor))
    , print_(pos::materialIcon(QStringLiteral("print"), pos::mainColor)) {}

QRect ActionsDelegate::viewButton(const QRect& cell, Qt::LayoutDirection direction) {
    const int top = cell.top() + (cell.height() - kButtonSize) / 2;
    const int x = direction == Qt::RightToLeft ? cell.right() - kButtonMargin - kButtonSize + 1
                                               : cell.left() + kButtonMargin;
    return {x, top, kButtonSize, kButtonSize};
}

QRect ActionsDelegate::printButton(const QRect& cell, Qt::LayoutDirection direction) {
    const QRect view = viewButton(cell, direction);
    const int x = direction == Qt::RightToLeft ? cell.left() + kButtonMargin
                                               : cell.right() - kButtonMargin - kButtonSize + 1;
    return {x, view.top(), kButtonSize, kButtonSize};
}

void ActionsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    paintBackground(painter, option, index);
    view_.paint(painter, viewButton(option.rect, option.direction));
    print_.paint(painter, printButton(option.rect, option.direction));
}

// Both buttons with their margins and as much again between them.
QSize ActionsDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {2 * kButtonSize + 3 * kButtonMargin, kButtonSize + 2 * kButtonMargin};
}

bool ActionsDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    const int orderId = index.data(OrderRowsModel::orderIdRole).toInt();
    if (viewButton(option.rect, option.direction).contains(at)) {
        Q_EMIT viewPressed(orderId);
        return true;
    }
    if (printButton(option.rect, option.direction).contains(at)) {
        Q_EMIT printPressed(orderId);
        return true;
    }
    return false;
}
