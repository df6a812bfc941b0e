#pragma once

#include <QWidget>

class QLabel;
class SalesReturnController;

namespace pos {
class DataTable;
class formTextField;
} // namespace pos

// "/sales-return" under the wide bar: the order number form, the lines that come back, the
// quantity input of the picked line, the totals and "تأكيد" / "رجوع".
class SalesReturnView : public QWidget {
    Q_OBJECT
public:
    SalesReturnView();

    SalesReturnController* controller() const { return controller_; }
    pos::DataTable* linesTable() const { return table_; }

private:
    QWidget* serialForm();
    QWidget* _buildLinesTable();
    QWidget* bottomRow();
    void showPicked();
    void showTotals();

    SalesReturnController* controller_;
    pos::DataTable* table_ = nullptr;
    QWidget* quantityRow_ = nullptr;
    QLabel* totalQty_ = nullptr;
    QLabel* totalPrice_ = nullptr;
};
