#pragma once

#include "app/modules/new_order/new_order_controller.h"

#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// The cart panel beside the menu: the order's client, its lines, its totals, the choices made
// last (discount, schedule, notes, payment, type, table and waiter) and the two buttons. Every
// value is the controller's; the panel keeps only whether its options and its totals' detail are
// shown. Each part is redrawn when a value it shows changes: a line only when the cart says
// that line changed.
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
    // Each line is drawn when it comes into the cart and again only when the cart says it
    // changed; a reload of the cart draws them all anew.
    void followLines();
    void showAllLines();
    void placeLine(int row, QWidget* line);
    void markRules(int first, int last);
    // While the order is being sent the lines' buttons take no press.
    void holdLines();
    void bringIntoView(QWidget* line);
    // What follows the lines: the totals, drawn anew after any change they sum up, and the
    // choices, drawn anew when one of the values they show changes. Changes come in bursts (a
    // line added is a cart change and a redraw request): each part is drawn once, when the
    // burst is over.
    enum Part : unsigned { totalsPart = 1, optionsPart = 2 };
    void schedule(unsigned parts);
    void redraw(unsigned parts);
    void drawTotals();
    void drawOptions();
    QWidget* lineRow(const CartLine& line, bool busy);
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
    QLabel* client_;
    QVBoxLayout* linesColumn_;
    // One widget a cart row, in the cart's order.
    std::vector<QWidget*> lines_;
    QVBoxLayout* column_;
    QWidget* totals_ = nullptr;
    QWidget* options_ = nullptr;
    unsigned pending_ = 0;
};

// The cart panel of a narrow window: no close row, no notes under the lines, a fee of 20 when the
// fee text is not a number, its own payment choices and no tables or waiters (the full panel in
// the drawer has them).
class ClientCartMobile : public clientCart {
    Q_OBJECT
public:
    explicit ClientCartMobile(NewOrderController& controller, QWidget* parent = nullptr);
};
