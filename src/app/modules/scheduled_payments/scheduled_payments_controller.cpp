#include "app/modules/scheduled_payments/scheduled_payments_controller.h"

#include "app/core/functions/dates.h"
#include "app/core/functions/dialogs.h"
#include "app/core/functions/number_input.h"
#include "app/data/online/data_parser.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/dialog_service.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {

Q_LOGGING_CATEGORY(lcPayments, "pos.payments")

} // namespace

ScheduledPaymentsController::ScheduledPaymentsController(std::optional<int> orderId,
                                                         pos::Clock& clock, QObject* parent)
    : QObject(parent)
    , orderId(orderId ? OptInt(*orderId) : std::nullopt)
    , fromDate(clock.now())
    , toDate(clock.now())
    , clock_(clock) {}

void ScheduledPaymentsController::onInit() {
    search();
}

void ScheduledPaymentsController::search() {
    isLoading.set(true);
    pos::launch(getOrderPayments(), "scheduled payments");
    pos::launch(getOrders(), "scheduled orders");
    isLoading.set(false);
}

QCoro::Task<> ScheduledPaymentsController::getOrderPayments() {
    auto show = [this](std::vector<OrderPayment> list) { payments.set(std::move(list)); };
    co_await paymentsLoad_.run(DataParser().getOrderPayments(dateFormat(fromDate()),
                                                             dateFormat(toDate()), orderId,
                                                             transactionRef, userId),
                               show);
}

QCoro::Task<> ScheduledPaymentsController::getOrders() {
    OrdersQuery query;
    query.fromDate = dateFormat(fromDate());
    query.toDate = dateFormat(toDate());
    query.userId = userId;
    query.paymentMethod = QStringLiteral("scheduled");
    auto show = [this](std::vector<OrderModel> list) { orders.set(std::move(list)); };
    co_await ordersLoad_.run(DataParser().getOrders(std::move(query)), show);
}

QCoro::Task<> ScheduledPaymentsController::getCustomers(QString text) {
    auto show = [this](std::vector<CustomerSearchModel> list) { customers.set(std::move(list)); };
    co_await customersLoad_.run(DataParser().getCustomersSearch(text), show);
}

QCoro::Task<> ScheduledPaymentsController::storePayment(OrderPayment payment) {
    if (isSaving())
        co_return;
    QPointer<ScheduledPaymentsController> guard(this);
    isSaving.set(true);
    bool stored = false;
    bool failed = false;
    try {
        stored = co_await DataParser().storeOrderPayment(std::move(payment));
    } catch (const std::exception& error) {
        qCWarning(lcPayments) << "saving a payment failed:" << error.what();
        failed = true;
    }
    if (!guard)
        co_return;
    isSaving.set(false);
    // A refusal keeps the dialog as it is, so that "حفظ" can be pressed again.
    if (failed)
        renderError(QStringLiteral("تعذر حفظ الدفعة"));
    if (!stored)
        co_return;
    pos::launch(getOrderPayments(), "scheduled payments");
    pos::DialogService::instance()->closeTopDialog();
}

void ScheduledPaymentsController::setOrderFilter(const QString& text) {
    const std::optional<Number> number = pos::readNumberInput(text, pos::NumberKind::whole);
    orderId = number ? OptInt(number->toInteger()) : std::nullopt;
}

void ScheduledPaymentsController::setTransactionRef(const QString& text) {
    transactionRef = text;
}

void ScheduledPaymentsController::pickCustomer(int row) {
    if (row < 0 || size_t(row) >= customers().size())
        return;
    userId = customers()[size_t(row)].id;
    // A search still on its way would list customers again under the picked one.
    customersLoad_.dropRunning();
    customers.set({});
}

void ScheduledPaymentsController::showOrderPayments(int row) {
    if (row < 0 || size_t(row) >= orders().size())
        return;
    orderId = orders()[size_t(row)].id.value_or(0);
    search();
}

OrderPayment ScheduledPaymentsController::newPayment() const {
    OrderPayment payment;
    payment.paymentStatus = QStringLiteral("unpaid");
    payment.paymentMethod = QStringLiteral("cash");
    payment.date = dateFormat(clock_.now());
    return payment;
}

std::optional<OrderPayment> ScheduledPaymentsController::editPayment(int row) {
    if (row < 0 || size_t(row) >= payments().size())
        return std::nullopt;
    payments.edit([row](std::vector<OrderPayment>& list) {
        OrderPayment& payment = list[size_t(row)];
        payment.paymentId = QString::number(payment.id);
    });
    return payments()[size_t(row)];
}

void ScheduledPaymentsController::keepEdits(const OrderPayment& payment) {
    if (!payment.paymentId)
        return;
    for (size_t row = 0; row < payments().size(); ++row) {
        if (payments()[row].id == payment.id) {
            payments.edit([&](std::vector<OrderPayment>& list) { list[row] = payment; });
            return;
        }
    }
}

void ScheduledPaymentsController::openOrder(qint64 id) const {
    openOrderDetails(int(id));
}

QString ScheduledPaymentsController::dateFormat(const QDateTime& moment) const {
    return pos::getDate(moment);
}
