#pragma once

#include <QWidget>
#include <functional>

class NewOrderController;
class QScrollArea;
class QVBoxLayout;

// The cart panel beside the menu: the order's client, its lines, its totals, the choices made
// last (discount, schedule, notes, payment, type, table and waiter) and the two buttons. Every
// value is the controller's; the panel keeps only whether its options and its totals' detail are
// shown. It is redrawn whenever a value it shows changes.
class clientCart : public QWidget {
    Q_OBJECT
public:
    // `closeDrawer`, given when the panel is a narrow window's drawer, adds the close row.
    explicit clientCart(NewOrderController& controller, std::function<void()> closeDrawer = {},
                        QWidget* parent = nullptr);

    bool optionsHidden() const { return optionsHidden_; }
    bool totalsDetailHidden() const { return totalsDetailHidden_; }
    // The fee the totals count for a delivery order.
    double deliveryFee() const;

protected:
    clientCart(NewOrderController& controller, bool narrow, std::function<void()> closeDrawer,
               QWidget* parent);

private:
    void rebuild();
    void addLines(QVBoxLayout* column);
    void addTotals(QVBoxLayout* column);
    void addOptions(QVBoxLayout* column);
    void addTablesAndWaiters(QVBoxLayout* column);
    void addButtons(QVBoxLayout* column);
    void openDiscount();
    void pickDay();
    void pickTime();

    NewOrderController& controller_;
    bool narrow_;
    std::function<void()> closeDrawer_;
    bool optionsHidden_;
    bool totalsDetailHidden_ = true;
    QScrollArea* scroll_;
};

// The cart panel of a narrow window: no close row, no notes under the lines, a fee of 20 when the
// fee text is not a number, its own payment choices and no tables or waiters (the full panel in
// the drawer has them).
class ClientCartMobile : public clientCart {
    Q_OBJECT
public:
    explicit ClientCartMobile(NewOrderController& controller, QWidget* parent = nullptr);
};
