#include "app/data/online/data_parser_orders.h"

#include "app/data/online/api_request.h"
#include "app/data/online/reading_off_thread.h"
#include "app/data/online/reply_reading.h"

using nlohmann::ordered_json;

QCoro::Task<OrderDetailsModel> DataParser::getOrderDetails(qint64 orderId) {
    const ordered_json params{{"order_id", std::to_string(orderId)}};
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().orderDetails, params, true);
    co_return co_await replies::readOffThread(reply, &replies::record<OrderDetailsModel>);
}

QCoro::Task<bool> DataParser::updateOrderStatus(qint64 orderId, QString status) {
    const ordered_json body{
        {"order_id", orderId}, {"status", replies::text(status)}, {"reason", nullptr}};
    const pos::ApiReply reply =
        co_await ApiRequest::putRequest(body, endPoints().updateOrderStatus);
    co_return reply.statusCode == 200;
}

QCoro::Task<bool> DataParser::cancelOrder(qint64 orderId) {
    const ordered_json params{{"order_id", std::to_string(orderId)},
                              {"reason", replies::text(QStringLiteral("المحاسب"))}};
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().cancelOrder, params, true);
    co_return replies::requiredBoolean(reply, "success");
}

QCoro::Task<CollectCashOutcome> DataParser::collectCash(std::vector<qint64> orderIds) {
    ordered_json ids = ordered_json::array();
    for (qint64 id : orderIds)
        ids.push_back(std::to_string(id));
    const ordered_json body{{"orders[]", ids}};
    const pos::ApiReply reply =
        co_await ApiRequest::postRequest(body, endPoints().collectCash, true);
    const bool done = reply.statusCode == 200 && replies::booleanMember(reply).value_or(true);
    co_return CollectCashOutcome{.done = done, .message = replies::textMember(reply)};
}
