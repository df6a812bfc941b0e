#pragma once

#include "app/core/widgets/text_cell_delegate.h"

#include <QColor>
#include <optional>

namespace pos {

// A text that some cells end with, drawn in a look of its own (a scheduled order's "(مجدول)" in
// red after its payment state).
struct CellMark {
    QString text;
    QColor color;
    std::optional<qreal> pointSize{};
};

// A text cell whose text may end in a mark: the text and its mark are laid out as one, so that
// they wrap together when the column is narrow, and only the mark takes its own look.
class MarkedTextDelegate : public TextCellDelegate {
public:
    MarkedTextDelegate(CellMark mark, QObject* parent);

protected:
    QList<QTextLayout::FormatRange> cellFormats(const QStyleOptionViewItem& option) const override;

private:
    CellMark mark_;
};

} // namespace pos
