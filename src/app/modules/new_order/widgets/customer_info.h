#pragma once

#include <QWidget>

class NewOrderController;
class QBoxLayout;
class QStackedLayout;

// The restaurant till's first step: the order type, the client and, for delivery, the address;
// its forward arrow opens the point-of-sale page above it.
class customerInfo : public QWidget {
    Q_OBJECT
public:
    explicit customerInfo(NewOrderController& controller, QWidget* parent = nullptr);

private:
    NewOrderController& controller_;
    QStackedLayout* body_;
    QBoxLayout* row_;
};
