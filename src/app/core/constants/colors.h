#pragma once

#include <QColor>

namespace pos {

// The application's named colours. mainColor is the theme's green.
inline const QColor mainColor{0x4C, 0xAF, 0x50};
inline const QColor secondaryColor{0xF7, 0x93, 0x1E};
inline const QColor textFieldBackGround{0xB4, 0xB4, 0xB4};
inline const QColor backgroundColor{Qt::white};

// The palette's green, red and grey: counters within and past their limit, error borders and
// texts, hints.
inline const QColor greenColor{0x4C, 0xAF, 0x50};
inline const QColor redColor{0xF4, 0x43, 0x36};
inline const QColor greyColor{0x9E, 0x9E, 0x9E};

} // namespace pos
