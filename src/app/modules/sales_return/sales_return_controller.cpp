#include "app/modules/sales_return/sales_return_controller.h"

#include "app/core/functions/cart_totals.h"
#include "app/core/functions/dialogs.h"
#include "app/core/functions/number_input.h"
#include "app/data/online/api_request.h"
#include "app/data/online/data_parser.h"
#include "app/data/online/end_points.h"
#include "app/data/online/reply_reading.h"
#include "app/models/reading/text_numbers.h"
#include "platform/core/dialog_service.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>
#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace {

Q_LOGGING_CATEGORY(lcSalesReturn, "pos.sales_return")

Number salesReturnNegated(const Number& value) {
    return value.isInteger() ? Number(-value.toInteger()) : Number(-value.toDouble());
}

bool salesReturnIsNegative(const OptNumber& value) {
    return value && value->toDouble() < 0;
}

// The lines of a found order as the return holds them, or none when one of them cannot come
// back: a line without its product, or a line of a return.
std::optional<std::vector<ReturnLine>> salesReturnLinesOf(const Order& order) {
    std::vector<ReturnLine> lines;
    for (const OrderDetailsLine& line : order.details.value_or(std::vector<OrderDetailsLine>{})) {
        if (!line.foodDetails || salesReturnIsNegative(line.quantity) || line.price.value_or(0) < 0)
            return std::nullopt;
        const Number quantity = line.quantity.value_or(Number(0));
        // The reply's price is what the line came to; a line of no quantity keeps it whole
        // rather than dividing by nothing.
        const double count = line.quantity && quantity.toDouble() != 0 ? quantity.toDouble() : 1;
        lines.push_back(std::make_shared<SelectedMealModel>(
            *line.foodDetails, quantity, line.price.value_or(0) / count, line.unit,
            line.addOns.value_or(std::vector<AddOns>{}), std::vector<std::optional<Values>>{},
            line.notes));
    }
    return lines;
}

} // namespace

SalesReturnController::SalesReturnController(QObject* parent)
    : QObject(parent) {}

std::vector<SelectedMealModel> SalesReturnController::lineValues() const {
    std::vector<SelectedMealModel> values;
    values.reserve(returnLines().size());
    for (const ReturnLine& line : returnLines())
        values.push_back(*line);
    return values;
}

QCoro::Task<> SalesReturnController::getOrderDetails() {
    QPointer<SalesReturnController> guard(this);
    if (isSearching() || !serialFormKey.validate())
        co_return;
    const std::optional<qint64> serial =
        reading::parseInteger(serialController.text().trimmed().toStdString());
    std::optional<OrderDetailsModel> found;
    if (serial) {
        isSearching.set(true);
        try {
            OrderDetailsModel details = co_await DataParser().getOrderDetails(*serial);
            if (details.order)
                found = std::move(details);
        } catch (const std::exception& error) {
            qCWarning(lcSalesReturn) << "order" << *serial << "was not read:" << error.what();
        }
        if (!guard)
            co_return;
        isSearching.set(false);
    }
    selectedLine.set(nullptr);
    returnLines.set({});
    if (!found) {
        foundOrder.set(std::nullopt);
        renderError(QStringLiteral("الطلب غير موجود!"));
        update();
        co_return;
    }
    const Order& order = *found->order;
    std::optional<std::vector<ReturnLine>> lines;
    if (order.orderStatus != QStringLiteral("returned"))
        lines = salesReturnLinesOf(order);
    if (!lines) {
        // Returning a return would book it as a sale again.
        foundOrder.set(std::nullopt);
        renderError(QStringLiteral("لا يمكن ارجاع هذا الطلب"));
        update();
        co_return;
    }
    foundOrder.set(std::move(found));
    returnLines.set(std::move(*lines));
    update();
}

void SalesReturnController::changeQty(const ReturnLine& line, const QString& text) {
    if (!line)
        return;
    const std::optional<Number> typed = pos::readNumberInput(text);
    // Only lower, and never to 0 or below: a negative quantity would go out as a sale.
    if (!typed || typed->toDouble() <= 0 || typed->toDouble() >= line->quantity.toDouble())
        return;
    line->quantity = *typed;
    returnLines.edit([](std::vector<ReturnLine>&) {});
    update();
}

void SalesReturnController::removeItem(const ReturnLine& line) {
    if (selectedLine() == line)
        selectedLine.set(nullptr);
    returnLines.edit([&line](std::vector<ReturnLine>& list) { std::erase(list, line); });
    update();
}

void SalesReturnController::pickLine(const ReturnLine& line) {
    if (!line || selectedLine() == line) {
        selectedLine.set(nullptr);
        return;
    }
    selectedLine.set(line);
    quantityController.setText(line->quantity.text());
    quantityFocus.requestFocus();
}

Number SalesReturnController::totalQty() const {
    return calculateTotalQTY(lineValues());
}

double SalesReturnController::totalPrice() const {
    double total = 0;
    for (const ReturnLine& line : returnLines())
        total += line->price * line->quantity.toDouble();
    return total;
}

ordered_json SalesReturnController::handledOrderData() const {
    ordered_json cart = ordered_json::array();
    for (const ReturnLine& line : returnLines()) {
        ordered_json object;
        object["food_id"] = line->meal.id.value_or(1);
        object["unit_id"] = line->unit ? line->unit->id : 1;
        object["variation"] = ordered_json{{"name", "--"}, {"price", "0"}};
        object["price"] = 0.0 - line->quantity.toDouble() * line->price;
        object["quantity"] = salesReturnNegated(line->quantity).toJson();
        object["add_on_ids"] = ordered_json::array();
        object["add_ons"] = ordered_json::array();
        object["add_on_qtys"] = ordered_json::array();
        object["notes"] = line->notes.value_or(QString()).toStdString();
        object["variant"] = ordered_json::object();
        cart.push_back(std::move(object));
    }
    const Order* order = foundOrder() ? &*foundOrder()->order : nullptr;
    const QString type =
        order && order->orderType ? *order->orderType : QStringLiteral("take_away");
    ordered_json body;
    body["paid_amount"] = 0.0 - totalPrice();
    body["total_tax_amount"] = 0;
    body["partially_paid_amount"] = 0;
    body["payment_method"] = "cash";
    body["cart"] = std::move(cart);
    body["order_type"] = type.toStdString();
    body["order_status"] = "returned";
    body["active"] = 0;
    body["delivery_address_id"] = nullptr;
    body["notes"] = "";
    body["order_note"] = "مرتجع";
    return body;
}

QByteArray SalesReturnController::returnContent() const {
    return QByteArray::fromStdString(handledOrderData().dump());
}

QCoro::Task<> SalesReturnController::placeReturnOrder() {
    QPointer<SalesReturnController> guard(this);
    // One return per confirmation: a second press while the first is on its way would refund
    // twice.
    if (isPlacing())
        co_return;
    isPlacing.set(true);
    const ordered_json body = handledOrderData();
    std::optional<qint64> placed;
    std::optional<pos::FailureKind> failure;
    try {
        const pos::ApiReply reply =
            co_await ApiRequest::postRequest(body, endPoints().placeOrder, true);
        placed = replies::placedOrderId(reply);
        if (!placed)
            qCWarning(lcSalesReturn) << "the return was refused with status" << reply.statusCode;
    } catch (const std::exception& error) {
        qCWarning(lcSalesReturn) << "the return could not be sent:" << error.what();
        failure = pos::failureKind(error);
    }
    if (!guard)
        co_return;
    isPlacing.set(false);
    resend_.ended(QByteArray::fromStdString(body.dump()), failure);
    if (!placed)
        co_return;
    selectedLine.set(nullptr);
    returnLines.set({});
    renderSuccess(QStringLiteral("تم تسجيل المرتجع"));
    update();
}

void SalesReturnController::confirmReturn() {
    QPointer<SalesReturnController> guard(this);
    const auto resend = [guard] {
        if (guard)
            pos::launch(guard->placeReturnOrder(), "the sales return again");
    };
    if (resend_.holdsBack(returnContent(), resend))
        return;
    areYouSure(
        [guard] {
            pos::DialogService::instance()->closeTopDialog();
            if (guard)
                pos::launch(guard->placeReturnOrder(), "the sales return");
        },
        QStringLiteral("هل انت متأكد من رغبتك في ارجاع الطلب"), QStringLiteral("تنبيه!"));
}
