#include "app/data/online/receipt_cost_remote_datasource.h"

#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "app/data/online/reading_off_thread.h"
#include "app/data/online/reply_reading.h"

QCoro::Task<std::vector<ReceiptCostModel>> ReceiptCostRemoteDatasource::getReceiptCost() {
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().receiptCostList, nullptr, true);
    co_return co_await replies::readOffThread(reply, &replies::dataList<ReceiptCostModel>);
}
