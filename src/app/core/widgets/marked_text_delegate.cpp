#include "app/core/widgets/marked_text_delegate.h"

namespace pos {

MarkedTextDelegate::MarkedTextDelegate(CellMark mark, QObject* parent)
    : TextCellDelegate(parent)
    , mark_(std::move(mark)) {}

void MarkedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (mark_.text.isEmpty() || !cell.text.endsWith(mark_.text)) {
        paintCell(painter, cell);
        return;
    }
    QTextCharFormat format;
    format.setForeground(mark_.color);
    if (mark_.pointSize)
        format.setFontPointSize(*mark_.pointSize);
    const auto length = int(mark_.text.size());
    paintCell(painter, cell, {{int(cell.text.size()) - length, length, format}});
}

} // namespace pos
