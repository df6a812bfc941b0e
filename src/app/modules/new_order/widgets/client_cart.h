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
    // A line's two rows, kept while the line reads the same: a line added to a long cart does
    // not draw the others again.
    struct LineRow {
        CartLine line;
        QString signature;
        QWidget* widget;
    };

    // Changes come in bursts (a line added is a cart change and a redraw request): the panel is
    // drawn again once, when the burst is over.
    void scheduleRebuild();
    void rebuild();
    void syncLines();
    QString signatureOf(const CartLine& line, bool busy) const;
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
    std::vector<LineRow> rows_;
    // What follows the lines: the totals, built anew on each change, and the choices, built
    // anew when what they show changes.
    QString optionsSignature() const;
    QVBoxLayout* column_;
    QWidget* totals_ = nullptr;
    QWidget* options_ = nullptr;
    QString shownOptions_;
    bool rebuildPending_ = false;
};

// The cart panel of a narrow window: no close row, no notes under the lines, a fee of 20 when the
// fee text is not a number, its own payment choices and no tables or waiters (the full panel in
// the drawer has them).
class ClientCartMobile : public clientCart {
    Q_OBJECT
public:
    explicit ClientCartMobile(NewOrderController& controller, QWidget* parent = nullptr);
};
