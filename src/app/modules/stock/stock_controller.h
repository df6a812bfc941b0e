#pragma once

#include <QObject>

class StockController : public QObject {
    Q_OBJECT
public:
    explicit StockController(QObject* parent = nullptr);
};
