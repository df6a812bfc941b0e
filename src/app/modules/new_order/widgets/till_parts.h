#pragma once

#include "app/models/reading/number.h"

#include <QColor>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

// Small pieces the till's menu, options sheet and cart panel share.

// An amount with two decimals.
QString tillMoney(double amount);
// An amount text, a blank and the currency suffix the screens show after amounts.
QString tillWithSuffix(const QString& amount);
// A square box holding a Material icon, the plus and minus boxes of quantities.
QPushButton* tillIconBox(const QString& icon, const QColor& color, std::function<void()> onTap,
                         int size = 24);
// A label drawn in the application's text style.
QLabel* tillText(const QString& text, bool bold = false, const QColor& color = Qt::black);
// A line's quantity after its plus or minus: a whole quantity stays whole.
Number tillStep(const Number& quantity, int by);
// A bordered, rounded box; `chosen` draws it green.
QString tillChipStyle(bool chosen);
