/*
 * Reads one order and runs the actions on it, publishing results through observables that the
 * screens follow. An action passes its request through send(), which counts it as running and
 * turns an exception into a message and an empty result; a suitable result then starts further
 * steps through followUp(). Reads are numbered so that overlapping replies cannot bring back an
 * older order. Coroutines and dialog callbacks hold a QPointer to the controller and test it
 * before touching members, because the screen may have closed meanwhile.
 */
#include "app/modules/order_details/order_details_controller.h"

#include "app/core/constants/permission_keys.h"
#include "app/core/functions/dialogs.h"
#include "app/core/functions/permissions.h"
#include "app/data/config/settings.h"
#include "app/data/online/api_request.h"
#include "app/data/online/data_parser_orders.h"
#include "app/data/online/delivery_men_remote_data_source.h"
#include "app/enums/new_order_params.h"
#include "app/modules/home/printing_window_presenter.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/dialog_service.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {

Q_LOGGING_CATEGORY(lcOrderDetails, "pos.order.details")

const QString kAlertTitle = QStringLiteral("تنبيه!");

QString text(const OptText& value) {
    return value.value_or(QString());
}

bool isOneOf(const OptText& value, std::initializer_list<const char*> texts) {
    for (const char* candidate : texts) {
        if (value == QLatin1String(candidate))
            return true;
    }
    return false;
}

// The action could not be sent or its reply not read: the detail goes to the log, the user hears
// that nothing happened.
void reportFailure(const char* action, const std::exception& error) {
    qCWarning(lcOrderDetails) << action << "failed:" << error.what();
    renderError(QStringLiteral("تعذر إتمام العملية، حاول مرة أخرى"));
}

} // namespace

// Marks the controller busy for one request's lifetime.
class OrderDetailsController::Sending {
public:
    explicit Sending(OrderDetailsController* controller)
        : controller_(controller) {
        // A count rather than a flag, because steps overlap: with two running it is 2, and the end
        // of the first leaves 1, so isSending stays true.
        controller_->isSending.set(++controller_->sending_ > 0);
    }
    ~Sending() {
        // The request can outlive the controller; the QPointer is then null and there is no count
        // left to lower.
        if (controller_)
            controller_->isSending.set(--controller_->sending_ > 0);
    }
    Sending(const Sending&) = delete;
    Sending& operator=(const Sending&) = delete;

private:
    QPointer<OrderDetailsController> controller_;
};

OrderDetailsController::OrderDetailsController(int orderId, QObject* parent)
    : QObject(parent)
    , orderId_(orderId) {}

void OrderDetailsController::onInit() {
    pos::launch(getDeliveryMen(), "delivery men");
    pos::launch(getOrderDetails(), "order details");
}

// The pointer leads into the value held by orderDetails, which the next successful read replaces.
// Fetch it again after a co_await instead of keeping it.
const Order* OrderDetailsController::order() const {
    const auto& details = orderDetails.get();
    return details && details->order ? &*details->order : nullptr;
}

QCoro::Task<> OrderDetailsController::getOrderDetails() {
    QPointer<OrderDetailsController> guard(this);
    // If reads 1 and 2 overlap and 2 answers first, detailsShown_ becomes 2 and the reply to 1 is
    // dropped, since 1 < 2. If 2 fails, detailsShown_ is unchanged and the reply to 1 is still
    // accepted.
    const quint64 read = ++detailsRead_;
    try {
        OrderDetailsModel details = co_await DataParser().getOrderDetails(orderId_);
        if (!guard || read < detailsShown_)
            co_return;
        detailsShown_ = read;
        // The order is set before loading ends: the view ignores order changes while loading and
        // draws its body when isLoading turns false, so by then the order must be in place.
        orderDetails.set(std::move(details));
        isLoading.set(false);
    } catch (const std::exception& error) {
        if (!guard)
            co_return;
        qCWarning(lcOrderDetails) << "order" << orderId_ << "could not be read:" << error.what();
        renderError(QStringLiteral("تعذر تحميل تفاصيل الطلب"));
    }
}

QCoro::Task<> OrderDetailsController::getDeliveryMen() {
    QPointer<OrderDetailsController> guard(this);
    std::vector<DeliveryMenModel> men =
        co_await DeliveryMenRemoteDataSource().getDeliveryMen({.active = 1, .status = {}});
    if (!guard)
        co_return;
    deliveryMen.set(std::move(men));
}

bool OrderDetailsController::showPaidButton() const {
    const Order* shown = order();
    if (!shown || shown->paymentStatus == QLatin1String("paid"))
        return false;
    // The first permission held decides, and later ones are not consulted: a user with both
    // call-centre and cashier permissions gets no button for a "pos" order. An order without a
    // payment status counts as unpaid.
    if (checkPermission({permission::callcenter}))
        return isOneOf(shown->orderType, {"delivery", "take_away"});
    if (checkPermission({permission::cashier}))
        return isOneOf(shown->orderType, {"pos", "take_away"});
    return checkPermission({permission::supervisor});
}

template <class T>
QCoro::Task<std::optional<T>> OrderDetailsController::send(QCoro::Task<T> request,
                                                           const char* what) {
    QPointer<OrderDetailsController> guard(this);
    try {
        // Scoped to the try block, so the count is already lowered when the catch block reports
        // the failure.
        const Sending sending(this);
        co_return co_await std::move(request);
    } catch (const std::exception& error) {
        // Once the controller is gone the failure is neither logged nor shown.
        if (guard)
            reportFailure(what, error);
    }
    co_return std::nullopt;
}

// Takes the task by value, which keeps it in this coroutine's frame until it has ended, together
// with the count.
QCoro::Task<> OrderDetailsController::whileSending(QCoro::Task<> step) {
    const Sending sending(this);
    co_await std::move(step);
}

void OrderDetailsController::followUp(QCoro::Task<> step, const char* what) {
    pos::launch(whileSending(std::move(step)), what);
}

QCoro::Task<> OrderDetailsController::updatePaymentStatus() {
    if (isSending())
        co_return;
    QPointer<OrderDetailsController> guard(this);
    const nlohmann::ordered_json body{{"order_id", orderId_}, {"status", "paid"}};
    const auto paid = co_await send(ApiRequest::putRequest(body, endPoints().updatePaymentStatus),
                                    "marking paid");
    // Only a missing result stops here; the content of the reply is not examined.
    if (!guard || !paid)
        co_return;
    // Neither step waits for the other. If the status change succeeds it starts a further read,
    // whose higher number lets its reply replace that of the read started here.
    followUp(updateOrderStatus(), "delivered status");
    followUp(getOrderDetails(), "order details");
}

QCoro::Task<> OrderDetailsController::updateOrderStatus() {
    QPointer<OrderDetailsController> guard(this);
    const auto changed =
        co_await send(DataParser().updateOrderStatus(orderId_, QStringLiteral("delivered")),
                      "closing as delivered");
    // A request that failed and a refusal both count as false, so neither starts a reload.
    if (guard && changed.value_or(false))
        followUp(getOrderDetails(), "order details");
}

QCoro::Task<> OrderDetailsController::cancelOrder() {
    if (isSending())
        co_return;
    QPointer<OrderDetailsController> guard(this);
    const auto cancelled = co_await send(DataParser().cancelOrder(orderId_), "cancelling");
    // An empty result has already been reported by send(), so only a reply of false reaches the
    // message below.
    if (!guard || !cancelled)
        co_return;
    if (*cancelled)
        followUp(getOrderDetails(), "order details");
    else
        renderError(QStringLiteral("لا يمكن الإلغاء!"));
}

QCoro::Task<> OrderDetailsController::assignDelivery(qint64 deliveryManId) {
    QPointer<OrderDetailsController> guard(this);
    const nlohmann::ordered_json form{{"order_id", std::to_string(orderId_)},
                                      {"delivery_man_id", std::to_string(deliveryManId)}};
    const auto assigned =
        co_await send(ApiRequest::postRequest(form, endPoints().assignDelivery, true),
                      "assigning a delivery man");
    // Tests only that a reply came, not what it says.
    if (guard && assigned)
        followUp(getOrderDetails(), "order details");
}

bool OrderDetailsController::canPrint() const {
    const Order* shown = order();
    return shown && shown->isClientReceiptAvailable();
}

bool OrderDetailsController::canEdit() const {
    const Order* shown = order();
    // The status rules out editing before the type is looked at. After that, take-away depends on
    // the setting, and a type other than the three named here cannot be edited.
    if (!shown || isOneOf(shown->orderStatus, {"picked_up", "delivered"}))
        return false;
    if (isOneOf(shown->orderType, {"delivery", "pos"}))
        return true;
    return shown->orderType == QLatin1String("take_away") && Settings().takeawayCanBeEdited;
}

bool OrderDetailsController::canCancel() const {
    const Order* shown = order();
    return shown && !isOneOf(shown->orderStatus, {"delivered", "picked_up"}) &&
           checkPermission({permission::admin, permission::dataentry});
}

bool OrderDetailsController::showsDeliveryMenPanel() const {
    const Order* shown = order();
    return shown && shown->orderType == QLatin1String("delivery") &&
           checkPermission({permission::callcenter, permission::supervisor});
}

void OrderDetailsController::confirmCancel() {
    QPointer<OrderDetailsController> guard(this);
    areYouSure(
        [guard] {
            // Closes the confirmation even when the controller is gone, and before sending, while
            // the confirmation is still the top dialog.
            pos::DialogService::instance()->closeTopDialog();
            if (guard)
                pos::launch(guard->cancelOrder(), "cancelling");
        },
        QStringLiteral("هل انت متأكد من رغبتك في الغاء الطلب"), kAlertTitle);
}

void OrderDetailsController::confirmAssignDelivery(const DeliveryMenModel& man) {
    QPointer<OrderDetailsController> guard(this);
    // Copied now, because `man` is only a reference and the answer may come after the caller's
    // object has gone.
    const qint64 manId = man.id.value_or(0);
    areYouSure(
        [guard, manId] {
            pos::DialogService::instance()->closeTopDialog();
            if (!guard)
                return;
            pos::launch(guard->assignDelivery(manId), "assigning a delivery man");
            // Emitted without waiting for the reply; the order details view closes its drawer on
            // it.
            Q_EMIT guard->deliveryAssignmentStarted();
        },
        QStringLiteral("هل أنت متأكد من رغبتك في تعيين عامل التوصيل: ") + text(man.fName) +
            QStringLiteral(" لطلب رقم: ") + QString::number(orderId_),
        kAlertTitle);
}

void OrderDetailsController::printOrder() {
    const Order* shown = order();
    if (!shown)
        return;
    if (shown->type() == OrderTypes::delivery && !shown->deliveryManId) {
        renderError(QStringLiteral("يجب تسجيل عامل التوصيل قبل الطباعة!"));
    } else {
        PrintingWindowPresenter::instance()->showPrintingWindow(int(shown->id.value_or(0)));
    }
    // Started last, since a reload may replace the order that `shown` points to.
    pos::launch(getOrderDetails(), "order details");
}

void OrderDetailsController::editOrder() {
    const Order* shown = order();
    // Falls back to the id the controller was created with, so editing also works before the order
    // has been read or when it carries no id.
    const int id = shown && shown->id ? int(*shown->id) : orderId_;
    replaceWithNewOrder(NewOrderParams{.orderId = id, .orderType = std::nullopt});
}
