#pragma once

#include <QWidget>

class CreateInventoryTransactionController;
class QCheckBox;
class QLabel;
class QPushButton;

namespace pos {
class DataTable;
class SearchComponent;
} // namespace pos

// The new-transaction form under the wide bar: the header, the line form, the lines table and
// the totals with the review tick and the two save buttons.
class CreateInventoryTransactionView : public QWidget {
    Q_OBJECT
public:
    CreateInventoryTransactionView();

    CreateInventoryTransactionController* controller() const { return controller_; }
    pos::DataTable* linesTable() const { return table_; }

private:
    QWidget* _buildHeaderForm();
    QWidget* _buildCreateDetailForm();
    QWidget* _buildDetailsWidget();
    QWidget* _buildTotalWidget();
    void refillType();
    void refillBranches();
    void refillClient();
    void refillStores();
    void refillClientTypes();
    void refillUnits();
    void showTotals();
    void refillSaveButtons();
    void openProducts();

    CreateInventoryTransactionController* controller_;
    QWidget* typeSlot_ = nullptr;
    QWidget* branchSlot_ = nullptr;
    QWidget* clientSlot_ = nullptr;
    QWidget* storeSlot_ = nullptr;
    QWidget* clientTypeSlot_ = nullptr;
    QWidget* unitSlot_ = nullptr;
    QWidget* saveSlot_ = nullptr;
    pos::SearchComponent* product_ = nullptr;
    pos::DataTable* table_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* items_ = nullptr;
    QLabel* cost_ = nullptr;
    QCheckBox* reviewed_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* saveAndPrint_ = nullptr;
};
