#pragma once

#include <QString>
#include <QStringList>

class QAbstractItemView;
class QWidget;

namespace pos::test {

// The cells of a table's row, as shown.
QStringList rowTexts(const QAbstractItemView* table, int row);
// Clicks the `part`-th control the cell's ActionCellDelegate draws; false when there is none.
bool clickCellPart(QAbstractItemView* table, int row, int column, int part);
// How many controls the cell shows.
int cellParts(QAbstractItemView* table, int row, int column);

} // namespace pos::test
