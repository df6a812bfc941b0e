#pragma once

#include <QObject>

class ActivateDeliveryMenController : public QObject {
    Q_OBJECT
public:
    explicit ActivateDeliveryMenController(QObject* parent = nullptr);
};
