#pragma once

#include "app/core/widgets/items_layout.h"

namespace pos {

// Lays its items out in reading order, one line after another, starting a new line where the
// next item no longer fits.
class FlowLayout : public ItemsLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 6);

    // Items of a line stand on its bottom instead of hanging from its top (fields under their
    // captions beside buttons).
    void setItemsOnLineBottom(bool on) { onBottom_ = on; }
    // The items of a line that may grow widen alike to fill it, as fields sharing a row do; the
    // line breaks only where their least widths no longer fit.
    void setLinesFilled(bool on) { filled_ = on; }

    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool place) const;

    bool onBottom_ = false;
    bool filled_ = false;
};

} // namespace pos
