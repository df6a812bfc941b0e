#pragma once

#include <QObject>

class DeliveryManOrdersController : public QObject {
    Q_OBJECT
public:
    explicit DeliveryManOrdersController(QObject* parent = nullptr);
};
