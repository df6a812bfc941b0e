#pragma once

#include <QtGlobal>

namespace pos {

// Screens narrower than this take their narrow layouts.
inline constexpr qreal kNarrowBelow = 700;

// True below 700 logical pixels; false from 700 on, and for a width that is not a number.
inline bool isMobileWidth(qreal width) {
    return width < kNarrowBelow;
}

} // namespace pos
