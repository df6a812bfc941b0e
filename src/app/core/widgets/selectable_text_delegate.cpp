#include "app/core/widgets/selectable_text_delegate.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace pos {

SelectableTextDelegate::SelectableTextDelegate(QAbstractItemView* table)
    : QStyledItemDelegate(table)
    , table_(table) {
    table_->installEventFilter(this);
    if (table_->focusPolicy() == Qt::NoFocus)
        table_->setFocusPolicy(Qt::StrongFocus);
}

QWidget* SelectableTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    // Where the cell draws its text, so that the line lies over it.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    auto* line = new QLineEdit(parent);
    line->setObjectName(QStringLiteral("selectableText"));
    line->setReadOnly(true);
    line->setFrame(false);
    line->setFont(cell.font);
    line->setAlignment(cell.displayAlignment);
    line->installEventFilter(const_cast<SelectableTextDelegate*>(this));
    return line;
}

void SelectableTextDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    line->setText(index.data(Qt::DisplayRole).toString());
    line->selectAll();
}

bool SelectableTextDelegate::editorEvent(QEvent* event, QAbstractItemModel*,
                                         const QStyleOptionViewItem&, const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    open(index);
    return false; // the click still makes the row the current one
}

void SelectableTextDelegate::open(const QModelIndex& index) {
    if (open_ == index)
        return;
    close();
    open_ = index;
    table_->openPersistentEditor(index);
    if (QWidget* line = table_->indexWidget(index))
        line->setFocus(Qt::MouseFocusReason);
}

void SelectableTextDelegate::close() {
    const QPersistentModelIndex was = std::exchange(open_, QPersistentModelIndex());
    if (was.isValid())
        table_->closePersistentEditor(was);
}

bool SelectableTextDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const QModelIndex current = table_->currentIndex();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid() &&
                table_->itemDelegateForIndex(current) == this) {
                open(current);
                return true;
            }
        }
        // The table is no editor of this delegate: its own focus and keys go on to it.
        return false;
    }
    // The open line.
    if (event->type() == QEvent::FocusOut) {
        close();
        return false;
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        table_->setFocus();
        return true;
    }
    // The base class would commit and close on Enter and Tab; only a read-only line lives here.
    return false;
}

} // namespace pos
