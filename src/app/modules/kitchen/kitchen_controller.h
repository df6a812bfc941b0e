#pragma once

#include <QObject>

class KitchenController : public QObject {
    Q_OBJECT
public:
    explicit KitchenController(QObject* parent = nullptr);
};
