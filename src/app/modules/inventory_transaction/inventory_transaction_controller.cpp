#include "app/modules/inventory_transaction/inventory_transaction_controller.h"

InventoryTransactionController::InventoryTransactionController(InvTransactionTypes transactionType,
                                                               QObject* parent)
    : QObject(parent)
    , transactionType_(transactionType) {}
