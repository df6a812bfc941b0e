#pragma once

#include <QWidget>

class StockController;
class QCheckBox;

namespace pos {
class DataTable;
class formTextField;
class ProgressIndicator;
} // namespace pos

// Every product's stock under the wide bar: the search row, then the table of the pages listed,
// with an indicator under it while a further page loads.
class StockView : public QWidget {
    Q_OBJECT
public:
    StockView();

    StockController* controller() const { return controller_; }
    pos::DataTable* table() const { return table_; }
    pos::formTextField* searchField() const { return search_; }
    QCheckBox* orderByQtyBox() const { return orderByQty_; }
    pos::ProgressIndicator* moreIndicator() const { return more_; }

private:
    QWidget* _buildSearchForm();
    QWidget* _buildProductsStockList();
    void refillCategories();
    void refillBranches();

    StockController* controller_;
    pos::formTextField* search_ = nullptr;
    QWidget* categorySlot_ = nullptr;
    QWidget* branchSlot_ = nullptr;
    QCheckBox* orderByQty_ = nullptr;
    pos::DataTable* table_ = nullptr;
    pos::ProgressIndicator* more_ = nullptr;
};
