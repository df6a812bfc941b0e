#pragma once

#include "app/core/constants/styles.h"

#include <QLabel>

namespace pos {

// The status chip of the order cards: the text in white on the main colour.
QLabel* orderStatus(const QString& text, QWidget* parent = nullptr);

// The "add" badge beside a choice box: 56 wide, of the given height.
class badgeWidget : public QLabel {
public:
    badgeWidget(const TextStyle& style, int height, QWidget* parent = nullptr);
};

} // namespace pos
