#pragma once

#include "app/core/widgets/cell_parts.h"
#include "app/core/widgets/data_table.h"
#include "platform/core/observable.h"

#include <vector>

class QAbstractItemModel;
class QVBoxLayout;
class QWidget;

namespace pos {

// The lists of master data (categories, units, add-ons) share one shape: a table at least 600
// wide whose cells' texts can be selected and copied, ending in a column of row actions, under
// a centred indicator while the list loads.
constexpr int kListTableMinimumWidth = 600;

// The table over `model`; the last column draws `actions`.
DataTable* listTable(QAbstractItemModel* model, std::vector<ColumnWidth> widths,
                     std::vector<CellPart> actions);

// Lays a list screen out: the application bar with its back button over a white body, whose
// column the screen fills.
QVBoxLayout* screenBody(QWidget* screen);

// Shows the indicator while `isLoading` holds and `content` otherwise.
QWidget* whileLoading(const Observable<bool>& isLoading, QWidget* content);

} // namespace pos
