#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

class QAbstractItemView;
class QWidget;

namespace pos::test {

// The cells of a table's row, as shown.
QStringList rowTexts(const QAbstractItemView* table, int row);
// Clicks the `part`-th control the cell's ActionCellDelegate draws; false when there is none.
bool clickCellPart(QAbstractItemView* table, int row, int column, int part);
// The middle of that control on the table's viewport; none when the cell has no such control.
std::optional<QPoint> cellPartMiddle(QAbstractItemView* table, int row, int column, int part);
// How many controls the cell shows.
int cellParts(QAbstractItemView* table, int row, int column);

} // namespace pos::test
