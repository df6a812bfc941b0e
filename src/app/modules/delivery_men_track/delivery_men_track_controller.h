#pragma once

#include <QObject>

class DeliveryMenTrackController : public QObject {
    Q_OBJECT
public:
    explicit DeliveryMenTrackController(QObject* parent = nullptr);
};
