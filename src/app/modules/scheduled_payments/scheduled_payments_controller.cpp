#include "app/modules/scheduled_payments/scheduled_payments_controller.h"

#include "app/core/constants/permission_keys.h"
#include "app/core/functions/dates.h"
#include "app/core/functions/dialogs.h"
#include "app/core/functions/number_input.h"
#include "app/core/functions/permissions.h"
#include "app/data/online/data_parser.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/dialog_service.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>
#include <nlohmann/json.hpp>

namespace {

Q_LOGGING_CATEGORY(lcPayments, "pos.payments")

// A payment as it is sent, for telling a second press of the same payment.
QByteArray paymentContent(const OrderPayment& payment) {
    return QByteArray::fromStdString(payment.toJson().dump());
}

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
    pos::launch(searchBoth(), "scheduled payments and orders");
    isLoading.set(false);
}

QCoro::Task<> ScheduledPaymentsController::searchBoth() {
    QPointer<ScheduledPaymentsController> guard(this);
    isSearching.set(++searches_ > 0);
    // Both run at once; the search ends with the later of them.
    QCoro::Task<> payments = getOrderPayments();
    QCoro::Task<> orders = getOrders();
    co_await std::move(payments);
    co_await std::move(orders);
    if (guard)
        isSearching.set(--searches_ > 0);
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
    co_await customersLoad_.run(DataParser().getCustomersSearch(text), show,
                                pos::LoadCause::typing);
}

QCoro::Task<> ScheduledPaymentsController::storePayment(OrderPayment payment) {
    if (isSaving())
        co_return;
    QPointer<ScheduledPaymentsController> guard(this);
    const auto resend = [guard, payment] {
        if (guard)
            pos::launch(guard->sendPayment(payment), "saving a payment again");
    };
    if (resend_.holdsBack(paymentContent(payment), resend))
        co_return;
    co_await sendPayment(std::move(payment));
}

QCoro::Task<> ScheduledPaymentsController::sendPayment(OrderPayment payment) {
    if (isSaving())
        co_return;
    QPointer<ScheduledPaymentsController> guard(this);
    isSaving.set(true);
    const QByteArray content = paymentContent(payment);
    bool stored = false;
    std::optional<pos::FailureKind> failure;
    try {
        stored = co_await DataParser().storeOrderPayment(std::move(payment));
    } catch (const std::exception& error) {
        qCWarning(lcPayments) << "saving a payment failed:" << error.what();
        failure = pos::failureKind(error);
    }
    if (!guard)
        co_return;
    isSaving.set(false);
    resend_.ended(content, failure);
    if (failure == pos::FailureKind::unknownOutcome) {
        // The list shows whether it was stored; the dialog keeps what was typed.
        pos::launch(getOrderPayments(), "scheduled payments");
        co_return;
    }
    // A refusal keeps the dialog as it is, so that "حفظ" can be pressed again.
    if (failure)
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

std::vector<PaymentMethod> ScheduledPaymentsController::offeredMethods() {
    std::vector<PaymentMethod> methods{PaymentMethod::cash, PaymentMethod::visa};
    if (checkPermission({permission::callcenter, permission::supervisor})) {
        methods.push_back(PaymentMethod::cashOnDelivery);
        methods.push_back(PaymentMethod::scheduled);
    }
    return methods;
}

bool ScheduledPaymentsController::mayPrintOrders() {
    return checkPermission({permission::cashier, permission::admin, permission::supervisor});
}
