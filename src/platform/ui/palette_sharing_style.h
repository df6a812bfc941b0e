#pragma once

#include <QProxyStyle>

namespace pos {

// The application's style: the platform's own, except that scroll bars and drop-downs of the
// same colours are drawn with one palette. The style keeps what it drew of them in the pixmap
// cache under the palette's identity, and every widget below a page that sets colours has a
// palette of its own: each scroll bar and drop-down of each visit drew and kept pictures of its
// own, alike to the last but for that identity, until the cache was full of screens long gone.
class PaletteSharingStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

} // namespace pos
