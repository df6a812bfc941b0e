#include "app/modules/call_center/call_center_controller.h"

#include "app/data/online/data_parser.h"
#include "platform/core/task_launcher.h"

namespace {

// Shorter texts find too many customers to be of use.
constexpr qsizetype kShortestSearch = 3;

} // namespace

CallCenterController::CallCenterController(QObject* parent)
    : QObject(parent) {}

void CallCenterController::searchTextChanged(const QString& text) {
    if (text.size() >= kShortestSearch)
        pos::launch(getCustomers(text), "customer search");
}

QCoro::Task<> CallCenterController::getCustomers(QString text) {
    auto show = [this](std::vector<CustomerSearchModel> hits) { customers.set(std::move(hits)); };
    co_await customersLoad_.run(DataParser().getCustomersSearch(std::move(text)), show,
                                pos::LoadCause::typing);
}

void CallCenterController::selectCustomer(const CustomerSearchModel& customer) {
    selectedCustomer.set(customer);
    if (customer.id)
        pos::launch(getOrders(*customer.id), "customer orders");
}

void CallCenterController::clearSelection() {
    selectedCustomer.set(std::nullopt);
}

QCoro::Task<> CallCenterController::getOrders(qint64 userId) {
    auto show = [this](std::vector<OrderModel> list) { orders.set(std::move(list)); };
    const OrdersQuery query{.typesFilter = false, .statusFilter = false, .userId = userId};
    co_await ordersLoad_.run(DataParser().getOrders(query), show);
}
