#pragma once

#include <QObject>

class ProductInvTransactionsController : public QObject {
    Q_OBJECT
public:
    explicit ProductInvTransactionsController(int productId, QObject* parent = nullptr);

    int productId() const { return productId_; }

private:
    int productId_;
};
