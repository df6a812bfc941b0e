#pragma once

#include "app/core/widgets/cell_delegate.h"
#include "app/core/widgets/cell_parts.h"

#include <QIcon>
#include <QPersistentModelIndex>
#include <vector>

class QAbstractItemView;

namespace pos {

// Draws a table's cells as a row of controls (text buttons, icon buttons, switches; see
// CellPart) and runs a control's action with its row: on a click, or on Enter while the cell is
// the table's current one, which presses the cell's first shown control. A text-button cell, an
// icon-button cell and a switch cell are this with one part:
//
//     table->setItemDelegateForColumn(codeColumn, new pos::ActionCellDelegate(
//         {pos::CellPart::textButton({}, [this](int row) { openOrder(row); })}, table));
class ActionCellDelegate : public CellDelegate {
    Q_OBJECT
public:
    ActionCellDelegate(std::vector<CellPart> parts, QAbstractItemView* table);

    // The parts a cell shows, each with where it lies, in the order given.
    struct Placed {
        int part;
        QRect rect;
    };
    std::vector<Placed> place(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isShown(const CellPart& part, const QModelIndex& index) const;
    bool isEnabled(const CellPart& part, const QModelIndex& index) const;
    QSize sizeOf(const CellPart& part, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const;
    void paintPart(QPainter* painter, int part, const QRect& rect,
                   const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void press(int part, const QModelIndex& index);

    std::vector<CellPart> parts_;
    std::vector<QIcon> icons_;
    QAbstractItemView* table_;
    // The part under a mouse press, run when the release lands on it too.
    QPersistentModelIndex pressedIndex_;
    int pressedPart_ = -1;
};

} // namespace pos
