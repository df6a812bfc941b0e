#pragma once

#include "app/models/inventory/product_detail_model.h"

#include <qcoro/qcorotask.h>
#include <vector>

// The vendor's recipe lines. Holds nothing: make one for each call.
class ReceiptCostRemoteDatasource {
public:
    // Fails when the request fails or the reply's "data" is not a list of recipe lines.
    QCoro::Task<std::vector<ReceiptCostModel>> getReceiptCost();
};
