#pragma once

#include "app/core/widgets/text_cell_delegate.h"

#include <QIcon>

// The payment state, with a scheduled order's mark in red after it: one text, laid out once, so
// that the two wrap together when the column is narrow.
class PaymentDelegate : public pos::TextCellDelegate {
public:
    using pos::TextCellDelegate::TextCellDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// The view and print buttons at the two ends of the actions cell.
class ActionsDelegate : public pos::CellDelegate {
    Q_OBJECT
public:
    explicit ActionsDelegate(QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where each button sits in a cell drawn at `cell` in `direction`.
    static QRect viewButton(const QRect& cell, Qt::LayoutDirection direction);
    static QRect printButton(const QRect& cell, Qt::LayoutDirection direction);

Q_SIGNALS:
    void viewPressed(int orderId);
    void printPressed(int orderId);

private:
    QIcon view_;
    QIcon print_;
};
