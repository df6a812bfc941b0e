#pragma once

#include <QObject>

class ProductDetailsController : public QObject {
    Q_OBJECT
public:
    explicit ProductDetailsController(int productId, QObject* parent = nullptr);

    int productId() const { return productId_; }

private:
    int productId_;
};
