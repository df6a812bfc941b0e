#include "app/core/functions/dates.h"
#include "app/core/functions/dialogs.h"
#include "app/core/functions/permissions.h"
#include "app/data/config/settings.h"
#include "app/data/online/api_request.h"
#include "app/data/online/data_parser_orders.h"
#include "app/data/online/reply_reading.h"
#include "app/models/json_writing.h"
#include "app/models/reading/text_numbers.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/printing/invoice_printer.h"
#include "app/services/navigation/route_openers.h"
#include "app/services/orders/orders_changed.h"
#include "platform/core/dialog_service.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>
#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace {

Q_LOGGING_CATEGORY(lcNewOrderPlacing, "pos.new_order.placing")

const QString kNewOrderSupport = QStringLiteral("حدث خطأ ما, من فضلك تواصل مع الدعم");

std::optional<MasterCodeModel> newOrderUnitFor(const std::vector<MasterCodeModel>& units,
                                               OptInt id) {
    for (const MasterCodeModel& unit : units) {
        if (id && unit.id == *id)
            return unit;
    }
    if (units.empty())
        return std::nullopt;
    return units.front();
}

bool newOrderIsZero(const OptNumber& value) {
    return !value || value->toDouble() == 0;
}

ordered_json newOrderCartObject(const SelectedMealModel& line) {
    ordered_json object;
    object["food_id"] = line.meal.id.value_or(1);
    object["unit_id"] = line.unit ? line.unit->id : 1;
    if (!line.values.empty() && line.values.front())
        object["variation"] = line.values.front()->toJson();
    else
        object["variation"] = ordered_json{{"name", "--"}, {"price", "0"}};
    object["price"] = calculateTotal(line);
    object["quantity"] = line.quantity.toJson();
    ordered_json ids = ordered_json::array();
    ordered_json addOns = ordered_json::array();
    ordered_json counts = ordered_json::array();
    for (const AddOns& addOn : line.addOns) {
        ids.push_back(addOn.id.value_or(1));
        addOns.push_back(addOn.toJson());
        counts.push_back(addOn.qty.value_or(1));
    }
    object["add_on_ids"] = std::move(ids);
    object["add_ons"] = std::move(addOns);
    object["add_on_qtys"] = std::move(counts);
    object["notes"] = line.notes.value_or(QString()).toStdString();
    object["variant"] = ordered_json::object();
    return object;
}

} // namespace

bool NewOrderController::cartIsFrozen() const {
    if (!isLoading())
        return false;
    renderError(QStringLiteral("جاري ارسال الطلب، انتظر قليلا"));
    return true;
}

std::vector<SelectedMealModel> NewOrderController::cartLines() const {
    std::vector<SelectedMealModel> lines;
    lines.reserve(cart.rows().size());
    for (const CartLine& line : cart.rows())
        lines.push_back(*line);
    return lines;
}

ReceiptTerms NewOrderController::receiptTerms() const {
    const Settings settings;
    return {.orderType = orderType(),
            .discountType = discountType(),
            .discount = discount(),
            .addedPercentageOnDinning = settings.addedPercentageOnDinning,
            .taxes = settings.taxes};
}

double NewOrderController::deliveryFee() const {
    return reading::parseDecimal(deliveryFeeController.text().toStdString())
        .value_or(Settings().deliveryCharge);
}

void NewOrderController::selectMeal(const MealModel& meal) {
    if (cartIsFrozen())
        return;
    std::optional<MasterCodeModel> unit;
    Number quantity = 1;
    double price = 0;
    std::optional<QString> refusal;
    if (isWholesale()) {
        unit = newOrderUnitFor(units(), meal.subUnitId);
        if (newOrderIsZero(meal.wholeSaleQty))
            refusal =
                QStringLiteral("العنصر غير متاح لبيع الجملة: يرجي ادخال اقل كمية لبيع الجملة");
        else if (newOrderIsZero(meal.wholeSalePrice))
            refusal = QStringLiteral("العنصر غير متاح لبيع الجملة: يرجي ادخال سعر بيع الجملة");
        else {
            quantity = *meal.wholeSaleQty;
            price = meal.wholeSalePrice->toDouble();
        }
    } else {
        unit = newOrderUnitFor(units(), meal.unitId);
        price = meal.price.value_or(0);
    }
    if (!refusal) {
        auto line = std::make_shared<SelectedMealModel>(
            meal, quantity, price, std::move(unit), std::vector<AddOns>{},
            std::vector<std::optional<Values>>{}, std::nullopt);
        std::vector<SelectedMealModel> lines = cartLines();
        lines.push_back(*line);
        if (isNotAvailableStock(meal, lines))
            refusal = QStringLiteral("الكمية غير موجودة في المخزن");
        else
            cart.append(std::move(line));
    }
    if (refusal)
        renderError(*refusal);
    lineQuantityFocus.requestFocus();
    update();
}

void NewOrderController::addMealToCart(CartLine line) {
    if (!line || cartIsFrozen())
        return;
    cart.append(std::move(line));
    update();
}

void NewOrderController::removeMealFromCart(const CartLine& line) {
    if (cartIsFrozen())
        return;
    const std::optional<int> row = cart.rowOf(line);
    if (!row)
        return;
    if (selectedLine() == line)
        selectedLine.set(nullptr);
    cart.removeAt(*row);
    update();
}

void NewOrderController::changeItemQty(const CartLine& line, Number quantity) {
    if (cartIsFrozen())
        return;
    const std::optional<int> row = cart.rowOf(line);
    if (!row)
        return;
    // The stock is asked about the cart as it would be; a refused quantity changes no row.
    std::vector<SelectedMealModel> lines = cartLines();
    lines[size_t(*row)].quantity = quantity;
    if (isNotAvailableStock(line->meal, lines)) {
        update();
        renderError(QStringLiteral("الكمية غير متاحة في المخزن"));
        return;
    }
    cart.editAt(*row, [&quantity](CartLine& edited) { edited->quantity = quantity; });
    update();
}

bool NewOrderController::orderIsReady() const {
    if (cart.empty())
        return false;
    switch (orderType()) {
    case OrderTypes::delivery:
        return selectedCustomer() && selectedAddress();
    case OrderTypes::takeaway:
        return true;
    case OrderTypes::pos:
        if (!orderId && isResetaurant())
            return (selectedTable() || tables().empty()) && (selectedWaiter() || waiters().empty());
        return true;
    }
    return false;
}

ordered_json NewOrderController::handledOrderData() const {
    ordered_json lines = ordered_json::array();
    const std::vector<SelectedMealModel> values = cartLines();
    for (const SelectedMealModel& line : values)
        lines.push_back(newOrderCartObject(line));
    const bool delivery = orderType() == OrderTypes::delivery;
    const ordered_json totals =
        calculateTotalReceipt(deliveryFee(), delivery, values, receiptTerms());
    ordered_json schedule = nullptr;
    if (isScheduled()) {
        const QTime at = scheduleTime();
        schedule = (pos::getDate(scheduleDate()) +
                    QStringLiteral(" %1:%2:00").arg(at.hour()).arg(at.minute()))
                       .toStdString();
    }
    const bool restaurant = isResetaurant();
    const ordered_json addressId =
        delivery ? ordered_json(selectedAddress() ? selectedAddress()->id.value_or(0) : 0)
                 : ordered_json(nullptr);
    const ordered_json tableId = selectedTable() ? nullable(selectedTable()->id) : nullptr;
    const ordered_json waiterId = selectedWaiter() ? nullable(selectedWaiter()->id) : nullptr;
    const qint64 userId = selectedCustomer() ? selectedCustomer()->id.value_or(0) : 0;

    ordered_json body;
    body["paid_amount"] = totals["total"];
    body["total_tax_amount"] = totals["taxes"];
    body["partially_paid_amount"] = nullable(partiallyPaidAmount);
    body["payment_method"] = PaymentMethodExtension::paymentMethod(paymentMethod()).toStdString();
    body["restaurant_id"] = selectedRestaurant() ? selectedRestaurant()->id.value_or(1) : 1;
    body["cart"] = std::move(lines);
    body["order_type"] = OrderTypesX::value(orderType()).toStdString();
    if (!orderId) {
        body["order_status"] = restaurant ? ordered_json(nullptr) : ordered_json("delivered");
        body["active"] = restaurant ? 1 : 0;
        body["delivery_address_id"] = addressId;
        body["schedule_at"] = schedule;
        body["notes"] = nullable(notes);
        body["order_id"] = nullptr;
        body["table_id"] = tableId;
        body["waiter_id"] = waiterId;
        body["order_note"] = nullable(notes);
        body["calculations"] = totals;
    } else {
        body["delivery_address_id"] = addressId;
        body["calculations"] = totals;
        body["order_id"] = *orderId;
        body["table_id"] = tableId;
        body["waiter_id"] = waiterId;
        body["schedule_at"] = schedule;
        body["order_note"] = nullable(notes);
    }
    body["user_id"] = userId;
    return body;
}

QCoro::Task<> NewOrderController::placeOrder(bool isPrint) {
    QPointer<NewOrderController> guard(this);
    if (orderType() == OrderTypes::delivery)
        paymentMethod.set(PaymentMethod::cashOnDelivery);
    if (!orderIsReady()) {
        pos::DialogService::instance()->showAlert(pos::AlertKind::error,
                                                  QStringLiteral("يوجد بيانات غير مكتملة"));
        update();
        co_return;
    }
    if (isLoading()) {
        update();
        co_return;
    }
    ordered_json body = handledOrderData();
    const auto resend = [guard, body, isPrint] {
        if (guard)
            pos::launch(guard->sendOrder(body, isPrint), "the order again");
    };
    if (resend_.holdsBack(QByteArray::fromStdString(body.dump()), resend)) {
        update();
        co_return;
    }
    co_await sendOrder(std::move(body), isPrint);
}

QCoro::Task<> NewOrderController::sendOrder(ordered_json body, bool isPrint) {
    if (isLoading())
        co_return;
    QPointer<NewOrderController> guard(this);
    isLoading.set(true);
    std::optional<qint64> placed;
    std::optional<pos::FailureKind> failure;
    try {
        const pos::ApiReply reply =
            co_await ApiRequest::postRequest(body, endPoints().placeOrder, true);
        placed = replies::placedOrderId(reply);
        if (!placed)
            qCWarning(lcNewOrderPlacing) << "the order was refused with status" << reply.statusCode;
    } catch (const std::exception& error) {
        qCWarning(lcNewOrderPlacing) << "the order could not be sent:" << error.what();
        failure = pos::failureKind(error);
    }
    if (!guard)
        co_return;
    isLoading.set(false);
    resend_.ended(QByteArray::fromStdString(body.dump()), failure);
    if (failure == pos::FailureKind::unknownOutcome) {
        // It may be stored: the board's list shows it, and the cart stays to be checked against.
        reloadBoard();
        update();
        co_return;
    }
    if (!placed) {
        pos::DialogService::instance()->showAlert(pos::AlertKind::error, kNewOrderSupport);
        update();
        co_return;
    }
    clearOrder();
    co_await finishPlacedOrder(*placed, isPrint);
}

QCoro::Task<> NewOrderController::finishPlacedOrder(qint64 placedId, bool isPrint) {
    QPointer<NewOrderController> guard(this);
    if (isPrint) {
        bool printed = false;
        try {
            const OrderDetailsModel details = co_await DataParser().getOrderDetails(placedId);
            if (details.order) {
                co_await InvoicePrinter().printClientInvoice(*details.order);
                printed = true;
            }
        } catch (const std::exception& error) {
            qCWarning(lcNewOrderPlacing)
                << "order" << placedId << "was not printed:" << error.what();
        }
        if (!guard)
            co_return;
        // The order is stored whatever became of its receipt: say so, never that it failed.
        if (!printed)
            pos::DialogService::instance()->showAlert(pos::AlertKind::error,
                                                      QStringLiteral("تم حفظ الطلب رقم ") +
                                                          QString::number(placedId) +
                                                          QStringLiteral("، تعذرت الطباعة"));
    }
    if (isMarketCashier()) {
        update();
        co_return;
    }
    reloadBoard();
    restartAtHome();
}

void NewOrderController::reloadBoard() const {
    if (isMarketCashier())
        return;
    OrdersChanged::instance().tell();
}

void NewOrderController::unsetData() {
    if (cartIsFrozen())
        return;
    clearOrder();
}

void NewOrderController::clearOrder() {
    selectedLine.set(nullptr);
    cart.setRows({});
    selectedCustomer.set(std::nullopt);
    selectedTable.set(std::nullopt);
    selectedWaiter.set(std::nullopt);
    selectedAddress.set(std::nullopt);
    orderId.reset();
    isLoading.set(false);
    isWholesale.set(false);
    update();
}
