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

// Saves a grab of the window under POS_SCREENSHOT_DIR when it is set.
void screenshot(QWidget& window, const QString& name);

} // namespace pos::test
