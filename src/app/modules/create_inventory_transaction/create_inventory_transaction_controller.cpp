#include "app/modules/create_inventory_transaction/create_inventory_transaction_controller.h"

CreateInventoryTransactionController::CreateInventoryTransactionController(
    InvTransactionTypes transactionType, QObject* parent)
    : QObject(parent)
    , transactionType_(transactionType) {}
