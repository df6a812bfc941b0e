#pragma once

#include <QWidget>

class InventoryTransactionDetailsState;
class QVBoxLayout;

namespace pos {
class DataTable;
}

// Pushes a transaction's page above the screen that opens it (the list, a product's
// movements); its back button returns there.
void openInventoryTransactionDetails(qint64 id);

// One transaction with its lines under the wide bar, read once when the page opens: its header,
// the print button and, for an administrator, "حذف".
class InventoryTransactionDetails : public QWidget {
    Q_OBJECT
public:
    explicit InventoryTransactionDetails(qint64 id);

    const qint64 id;
    InventoryTransactionDetailsState* state() const { return state_; }
    // The lines table, once the transaction is in.
    pos::DataTable* linesTable() const { return lines_; }

private:
    void rebuild();
    QWidget* _header();
    QWidget* _buildDetailsList();

    InventoryTransactionDetailsState* state_;
    QVBoxLayout* column_;
    QWidget* body_ = nullptr;
    pos::DataTable* lines_ = nullptr;
};
