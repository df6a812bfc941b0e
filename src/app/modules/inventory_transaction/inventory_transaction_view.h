#pragma once

#include <QWidget>

class InventoryTransactionController;
class QStackedWidget;

namespace pos {
class DataTable;
class DateRangeFilter;
class SearchComponent;
} // namespace pos

// The transactions of one kind under the wide bar: the filter form, then the table of the last
// search, each row opening its transaction's page, printing it and, for an administrator,
// cancelling it.
class InventoryTransactionView : public QWidget {
    Q_OBJECT
public:
    InventoryTransactionView();

    InventoryTransactionController* controller() const { return controller_; }
    pos::DataTable* table() const { return table_; }
    pos::DateRangeFilter* dates() const { return dates_; }

private:
    QWidget* _buildFilterForm();
    QWidget* _buildItems();
    void refillStores();
    void refillClientTypes();
    void refillCreate();
    void fitRows();

    InventoryTransactionController* controller_;
    QWidget* typeSlot_ = nullptr;
    QWidget* storeSlot_ = nullptr;
    QWidget* clientTypeSlot_ = nullptr;
    QWidget* createSlot_ = nullptr;
    pos::DateRangeFilter* dates_ = nullptr;
    pos::SearchComponent* client_ = nullptr;
    QStackedWidget* items_ = nullptr;
    pos::DataTable* table_ = nullptr;
};
