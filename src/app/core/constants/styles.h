#pragma once

#include "app/core/constants/colors.h"

#include <QFont>
#include <functional>

namespace pos {

enum class TextOverflow { wrap, ellipsis };

// Makes known a face the application carries (the font loader does, for each), with what puts it
// in the font database; a face not registered yet is registered when first chosen.
void addBundledFace(const QString& family, int weight, std::function<void()> registerFace);
// For a bundled family, the weight of its face nearest to `wanted` (the heavier of two as near,
// from 500 up), so that no face is made up by emboldening another; that face is registered by
// then. Any other family is left to the system and keeps `wanted`.
QFont::Weight bundledWeight(const QString& family, QFont::Weight wanted);

struct TextStyle {
    qreal size = 14;
    QFont::Weight weight = QFont::Normal;
    QColor color = Qt::black;
    TextOverflow overflow = TextOverflow::wrap;

    // The style applied over a base font; without one, over the interface's font. The weight
    // is the nearest the base's family has.
    QFont font() const;
    QFont font(QFont base) const;
};

// The text styles of the screens. A plain value: make one wherever it is needed.
struct styles {
    TextStyle largeTitle{35, QFont::Bold, mainColor, TextOverflow::wrap};
    TextStyle title{23, QFont::Bold, Qt::black, TextOverflow::wrap};
    TextStyle subtitleGreen{18, QFont::Bold, mainColor, TextOverflow::ellipsis};
    TextStyle subtitle{18, QFont::Bold, Qt::black, TextOverflow::wrap};
    TextStyle subtitleWhite{18, QFont::Bold, Qt::white, TextOverflow::wrap};
    TextStyle normal{15, QFont::Normal, Qt::black, TextOverflow::ellipsis};
    TextStyle normalBold{15, QFont::Bold, Qt::black, TextOverflow::wrap};
    TextStyle smallRed{14, QFont::Normal, redColor, TextOverflow::ellipsis};
    TextStyle smallGreen{14, QFont::Normal, mainColor, TextOverflow::ellipsis};
    TextStyle smallWhite{14, QFont::Normal, Qt::white, TextOverflow::wrap};

    TextStyle normalCustom(QColor color, QFont::Weight weight = QFont::DemiBold) const {
        return {14, weight, color, TextOverflow::wrap};
    }
    TextStyle smallCustomized(QColor color, TextOverflow overFlow = TextOverflow::wrap) const {
        return {10, QFont::DemiBold, color, overFlow};
    }
};

} // namespace pos
