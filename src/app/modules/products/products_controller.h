#pragma once

#include <QObject>

class ProductsController : public QObject {
    Q_OBJECT
public:
    explicit ProductsController(bool inventory, QObject* parent = nullptr);

    bool inventory() const { return inventory_; }

private:
    bool inventory_;
};
