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

CounterDelegate::CounterDelegate(OrderRowsModel* rows, QObject* parent)
    : QStyledItemDelegate(parent)
    , rows_(rows) {}

void CounterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    rows_->rowDrawn(index.row());
    QStyledItemDelegate::paint(painter, option, index);
}

void PaymentDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    if (!index.data(OrderRowsModel::scheduledRole).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    paintBackground(painter, option, index);
    const QString text = index.data().toString();
    const QString& mark = OrderRowsModel::scheduledMark;
    const QString state = text.left(text.size() - mark.size());
    QFont markFont = option.font;
    markFont.setPointSizeF(14);
    const int stateWidth = QFontMetrics(option.font).horizontalAdvance(state);
    const int markWidth = QFontMetrics(markFont).horizontalAdvance(mark);
    const QRect cell = option.rect;
    const int left = cell.left() + std::max(0, (cell.width() - stateWidth - markWidth) / 2);
    const bool rightToLeft = option.direction == Qt::RightToLeft;
    // The state reads first: on the right in a right-to-left row.
    const QRect first(rightToLeft ? left + markWidth : left, cell.top(), stateWidth, cell.height());
    const QRect second(rightToLeft ? left : left + stateWidth, cell.top(), markWidth,
                       cell.height());
    painter->save();
    painter->setFont(option.font);
    painter->setPen(Qt::black);
    painter->drawText(first, Qt::AlignCenter, state);
    painter->setFont(markFont);
    painter->setPen(pos::redColor);
    painter->drawText(second, Qt::AlignCenter, mark);
    painter->restore();
}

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
