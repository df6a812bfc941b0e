#include "app/modules/product_inv_transactions/product_inv_transactions_controller.h"

ProductInvTransactionsController::ProductInvTransactionsController(int productId, QObject* parent)
    : QObject(parent)
    , productId_(productId) {}
