#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace pos {

// A cell whose text the user can select and copy: a click, or Enter on the current cell, lays
// a read-only line over it with the whole text selected; it goes when it loses the focus or
// Escape is pressed. One line at a time, so a long table keeps no widget per cell.
class SelectableTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SelectableTextDelegate(QAbstractItemView* table);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // The text is only shown: nothing goes back to the model.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The cell whose text is open for selecting, if any.
    QModelIndex openCell() const { return open_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open(const QModelIndex& index);
    void close();

    QAbstractItemView* table_;
    QPersistentModelIndex open_;
};

} // namespace pos
