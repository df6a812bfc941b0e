#pragma once

#include "app/core/widgets/cell_delegate.h"

#include <QIcon>

// The view and print buttons at the two ends of the actions cell.
class ActionsDelegate : public pos::CellDelegate {
    Q_OBJECT
public:
    explicit ActionsDelegate(QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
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
