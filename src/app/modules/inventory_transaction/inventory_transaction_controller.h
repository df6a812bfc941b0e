#pragma once

#include "app/enums/inv_transaction_types.h"

#include <QObject>

class InventoryTransactionController : public QObject {
    Q_OBJECT
public:
    explicit InventoryTransactionController(InvTransactionTypes transactionType,
                                            QObject* parent = nullptr);

    InvTransactionTypes transactionType() const { return transactionType_; }

private:
    InvTransactionTypes transactionType_;
};
