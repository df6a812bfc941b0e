#pragma once

#include <QWidget>

class NewOrderController;

// "/new-order": the market till in market mode, the customer step of the restaurant till
// otherwise.
class NewOrderView : public QWidget {
    Q_OBJECT
public:
    explicit NewOrderView(QWidget* parent = nullptr);

private:
    NewOrderController* controller_;
};
