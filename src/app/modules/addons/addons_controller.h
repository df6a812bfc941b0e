#pragma once

#include <QObject>

class AddonsController : public QObject {
    Q_OBJECT
public:
    explicit AddonsController(QObject* parent = nullptr);
};
