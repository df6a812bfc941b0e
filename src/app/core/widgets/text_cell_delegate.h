#pragma once

#include "app/core/widgets/cell_delegate.h"

#include <QTextLayout>
#include <memory>

namespace pos {

// A table cell's text laid out once over the row's usual background, and kept laid out for the
// next cells that show the same text at the same size. The style's own item drawing measures and
// lays out a cell's text several times over (for its size, its rect, its elision and its
// drawing); a board repainted after every reload spent most of its paint there. Lines wrap as the
// view says and the last line that fits ends in the view's elision when more text follows; a line
// wider than the cell is elided too, so nothing spills into the next cell.
class TextCellDelegate : public CellDelegate {
public:
    explicit TextCellDelegate(QObject* parent = nullptr);
    ~TextCellDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The least width of the cell at `index` that shows its text whole on at most `lines` lines;
    // `option` is the view's, its rect one cell's height.
    int leastWidth(const QStyleOptionViewItem& option, const QModelIndex& index, int lines) const;
    // The least height of the cell at `index`, as wide as `option`'s rect, that shows its text
    // whole.
    int leastHeight(const QStyleOptionViewItem& option, const QModelIndex& index) const;

protected:
    // The character formats drawn over parts of a cell's text (`option` prepared by
    // initStyleOption).
    virtual QList<QTextLayout::FormatRange> cellFormats(const QStyleOptionViewItem& option) const;

    // Paints the cell with `option.text` (already prepared by initStyleOption) drawn with the
    // given character formats over parts of it.
    void paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                   const QList<QTextLayout::FormatRange>& formats = {}) const;

private:
    struct LaidOutTexts;
    std::unique_ptr<LaidOutTexts> laidOut_;
};

} // namespace pos
