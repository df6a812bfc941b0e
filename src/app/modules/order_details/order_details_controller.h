#pragma once

#include <QObject>

class OrderDetailsController : public QObject {
    Q_OBJECT
public:
    explicit OrderDetailsController(int orderId, QObject* parent = nullptr);

    int orderId() const { return orderId_; }

private:
    int orderId_;
};
