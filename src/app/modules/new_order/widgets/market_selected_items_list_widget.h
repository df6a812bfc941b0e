#pragma once

#include <QWidget>

class NewOrderController;

namespace pos {
class DataTable;
class formTextField;
} // namespace pos

// The market till's lines: product, quantity with its plus and minus, unit, unit price, total
// and the remove icon, one row a line in cart order; under them, while a line is picked, the
// input of its new quantity.
class MarketSelectedItemsListWidget : public QWidget {
    Q_OBJECT
public:
    explicit MarketSelectedItemsListWidget(NewOrderController& controller,
                                           QWidget* parent = nullptr);

    pos::DataTable* table() const { return table_; }
    pos::formTextField* quantityInput() const { return quantity_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    pos::DataTable* _buildSelectedItemsList();
    void showPicked();

    NewOrderController& controller_;
    pos::DataTable* table_ = nullptr;
    pos::formTextField* quantity_ = nullptr;
};
