#include "app/core/widgets/marked_text_delegate.h"

namespace pos {

MarkedTextDelegate::MarkedTextDelegate(CellMark mark, QObject* parent)
    : TextCellDelegate(parent)
    , mark_(std::move(mark)) {}

QList<QTextLayout::FormatRange>
MarkedTextDelegate::cellFormats(const QStyleOptionViewItem& option) const {
    if (mark_.text.isEmpty() || !option.text.endsWith(mark_.text))
        return {};
    QTextCharFormat format;
    format.setForeground(mark_.color);
    if (mark_.pointSize)
        format.setFontPointSize(*mark_.pointSize);
    const auto length = int(mark_.text.size());
    return {{int(option.text.size()) - length, length, format}};
}

} // namespace pos
