#pragma once

#include <QWidget>

class NewOrderController;
class QVBoxLayout;

// The client half of the customer step: the order type, the new-client form that also searches
// by number, and the clients found.
class CustomerSelection : public QWidget {
    Q_OBJECT
public:
    explicit CustomerSelection(NewOrderController& controller, QWidget* parent = nullptr);

private:
    void showCustomers();

    NewOrderController& controller_;
    QVBoxLayout* list_;
};
