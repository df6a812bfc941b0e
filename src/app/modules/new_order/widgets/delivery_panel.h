#pragma once

#include <QWidget>

class NewOrderController;
class QLabel;
class QVBoxLayout;

// The delivery half of the customer step: for a delivery order with a client, the address form
// and the client's saved addresses; empty otherwise.
class DeliveryPanel : public QWidget {
    Q_OBJECT
public:
    explicit DeliveryPanel(NewOrderController& controller, QWidget* parent = nullptr);

private:
    QWidget* buildForm();
    void showAddresses();

    NewOrderController& controller_;
    QWidget* form_;
    QLabel* client_ = nullptr;
    QVBoxLayout* cards_ = nullptr;
};
