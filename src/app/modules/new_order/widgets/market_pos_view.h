#pragma once

#include "platform/core/clock.h"

#include <QWidget>

class MarketSelectedItemsListWidget;
class NewOrderController;
class QLabel;
class QPushButton;
class SearchProductsWidget;

namespace pos {
class SearchComponent;
class SwitchButton;
} // namespace pos

// The market till: the product picker with the scanner on one side; on the other the wholesale
// switch and the clear icon, the lines, the client, order type and payment, the totals and the
// one button that stores and prints the sale. `clock` times the scanner's bursts.
class MarketPosView : public QWidget {
    Q_OBJECT
public:
    explicit MarketPosView(NewOrderController& controller, pos::Clock& clock = pos::Clock::system(),
                           QWidget* parent = nullptr);

    SearchProductsWidget* picker() const { return picker_; }
    MarketSelectedItemsListWidget* items() const { return items_; }

private:
    QWidget* optionRow();
    QWidget* orderChoices();
    QWidget* totals();
    void refillChoices();
    void showTotals();
    void confirmAndPrint();
    void openClients();

    NewOrderController& controller_;
    SearchProductsWidget* picker_ = nullptr;
    MarketSelectedItemsListWidget* items_ = nullptr;
    pos::SwitchButton* wholesale_ = nullptr;
    pos::SearchComponent* client_ = nullptr;
    QWidget* choicesSlot_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QLabel* quantityTotal_ = nullptr;
    QLabel* grandTotal_ = nullptr;
    std::vector<QLabel*> totalRows_;
};
