#pragma once

#include <QObject>

class DeliveryMenController : public QObject {
    Q_OBJECT
public:
    explicit DeliveryMenController(QObject* parent = nullptr);
};
