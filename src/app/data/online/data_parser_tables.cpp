#include "app/data/online/data_parser_tables.h"

#include "app/data/online/api_request.h"
#include "app/data/online/list_request.h"
#include "app/data/online/reading_off_thread.h"
#include "app/data/online/reply_reading.h"
#include "app/models/json_writing.h"

using nlohmann::ordered_json;

QCoro::Task<std::vector<MasterData>> DataParser::getMasterData(QString key, OptInt available) {
    const ordered_json params{{"key", replies::text(key)}, {"available", nullable(available)}};
    auto reading = replies::getList<MasterData>(endPoints().masterData, params);
    co_return co_await std::move(reading);
}

QCoro::Task<std::vector<OrderPayment>> DataParser::getOrderPayments(QString fromDate,
                                                                    QString toDate, OptInt orderId,
                                                                    OptText transactionRef,
                                                                    OptInt userId) {
    const ordered_json params{{"transaction_ref", nullable(transactionRef)},
                              {"user_id", nullable(userId)},
                              {"order_id", nullable(orderId)},
                              {"from_date", replies::text(fromDate)},
                              {"to_date", replies::text(toDate)},
                              {"is_paid", nullptr}};
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().scheduledPayments, params, true);
    if (!replies::requiredBoolean(reply))
        co_return std::vector<OrderPayment>{};
    co_return co_await replies::readOffThread(reply, &replies::dataList<OrderPayment>);
}

QCoro::Task<bool> DataParser::storeOrderPayment(OrderPayment payment) {
    try {
        const pos::ApiReply reply = co_await ApiRequest::postRequest(
            payment.toJson(), endPoints().addScheduledPayment, true);
        co_return replies::booleanMember(reply).value_or(false);
    } catch (const pos::ReplyError& error) {
        // An unreadable refusal stored nothing; an unreadable 200 may have stored the payment.
        if (pos::failureKind(error) == pos::FailureKind::unknownOutcome)
            throw;
        co_return false;
    }
}

QCoro::Task<std::vector<LogModel>> DataParser::getLogs(QString orderId) {
    const ordered_json params{{"order_id", replies::text(orderId)}};
    const pos::ApiReply reply = co_await ApiRequest::getRequest(endPoints().logs, params, true);
    co_return co_await replies::readOffThread(reply, &replies::dataList<LogModel>);
}
