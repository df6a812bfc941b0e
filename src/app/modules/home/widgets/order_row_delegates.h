#pragma once

#include "app/core/widgets/cell_delegate.h"

#include <QIcon>
#include <QStyledItemDelegate>

class OrderRowsModel;

// Draws a minutes counter; drawing it is what starts its row's period.
class CounterDelegate : public QStyledItemDelegate {
public:
    CounterDelegate(OrderRowsModel* rows, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    OrderRowsModel* rows_;
};

// The payment state, with a scheduled order's mark in red after it.
class PaymentDelegate : public pos::CellDelegate {
public:
    using pos::CellDelegate::CellDelegate;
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
