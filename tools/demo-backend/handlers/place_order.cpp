/*
 * Turns the till's multipart order form into a stored order, either a new one or an edit of the
 * order named by "order_id". The parts are first gathered by name, small readers turn single
 * fields into JSON values, placedLines groups the bracketed cart names into lines, and fillPlaced
 * writes the result over the record. A new order then moves stock, joins the "orders" table and is
 * announced, in that order; an edit ends with its log entry. Fields that are missing become null
 * or a default, so the keys are there either way.
 */
#include "handlers/order_forms.h"

#include <QRegularExpression>
#include <cmath>
#include <map>

namespace {

using demo::json;
using pos::http::HttpResponse;

// The form's fields by name, each name with every value it was sent with, in order.
using PlacedFields = std::multimap<QString, QString>;

// An absent field gives nothing and an empty one gives an empty string; placedText makes null of
// both.
std::optional<QString> placedField(const PlacedFields& fields, const QString& name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::nullopt : std::optional(found->second);
}

json placedInteger(const PlacedFields& fields, const QString& name) {
    const auto value = demo::integer(placedField(fields, name));
    return value ? json(*value) : json();
}

// An id of 0 names nothing.
json placedId(const PlacedFields& fields, const QString& name) {
    const json id = placedInteger(fields, name);
    return id.is_number_integer() && id.get<qint64>() == 0 ? json() : id;
}

json placedText(const PlacedFields& fields, const QString& name) {
    const auto value = placedField(fields, name);
    return value && !value->isEmpty() ? json(value->toStdString()) : json();
}

// Whole numbers are tried first, so "3" is stored as the integer 3 and "2.5" with its fraction.
// Text that is neither, or no text, gives null, for which the callers choose their own default.
json placedNumber(const std::optional<QString>& text) {
    if (const auto whole = demo::integer(text))
        return *whole;
    if (const auto decimal = demo::decimal(text))
        return *decimal;
    return nullptr;
}

// The cart's lines from their "cart[i][...]" fields. A line's "price" is what the line comes to,
// options and add-ons included, so it is kept as the line's total.
json placedLines(const PlacedFields& fields) {
    static const QRegularExpression lineField(QStringLiteral(R"(^cart\[(\d+)\]\[(.+)\]$)"));
    static const QRegularExpression addOnField(QStringLiteral(R"(^add_ons\]\[(\d+)\]\[(\w+)$)"));
    // Numbers as keys put the lines in the cart's order: as text "cart[10]" sorts before
    // "cart[2]", as numbers 2 comes before 10. Gaps in the numbering close up in the resulting
    // array.
    std::map<int, PlacedFields> byLine;
    for (const auto& [name, value] : fields) {
        const auto match = lineField.match(name);
        if (match.hasMatch())
            byLine[match.captured(1).toInt()].emplace(match.captured(2), value);
    }
    json lines = json::array();
    for (const auto& [index, line] : byLine) {
        json variation = json::array();
        // A line has at most one variation here, kept as an array of one, or an empty array when
        // no label was sent. Its price stays text, "0" if missing.
        if (const auto label = placedField(line, QStringLiteral("variation][label")))
            variation.push_back(
                {{"label", label->toStdString()},
                 {"optionPrice", placedField(line, QStringLiteral("variation][optionPrice"))
                                     .value_or("0")
                                     .toStdString()}});
        // Grouped by position in the same way as the lines. The name stays text, the four listed
        // keys become numbers or null, and other keys are dropped.
        std::map<int, json> addOns;
        for (const auto& [name, value] : line) {
            const auto match = addOnField.match(name);
            if (!match.hasMatch())
                continue;
            json& addOn = addOns[match.captured(1).toInt()];
            const std::string key = match.captured(2).toStdString();
            if (key == "name")
                addOn[key] = value.toStdString();
            else if (key == "id" || key == "price" || key == "qty" || key == "status")
                addOn[key] = placedNumber(value);
        }
        json addOnList = json::array();
        for (auto& [position, addOn] : addOns)
            addOnList.push_back(std::move(addOn));
        const json quantity = placedNumber(placedField(line, QStringLiteral("quantity")));
        // A quantity of 2 with a price of 30 is stored as 30 for the whole line, and
        // price_is_total says that it must not be multiplied again to 60. A quantity that is
        // missing or unreadable counts as 1.
        lines.push_back(
            {{"food_id", placedInteger(line, QStringLiteral("food_id"))},
             {"unit_id", placedInteger(line, QStringLiteral("unit_id"))},
             {"quantity", quantity.is_null() ? json(1) : quantity},
             {"price", demo::decimal(placedField(line, QStringLiteral("price"))).value_or(0.0)},
             {"price_is_total", true},
             {"variation", variation},
             {"add_ons", addOnList},
             {"notes", placedText(line, QStringLiteral("notes"))}});
    }
    return lines;
}

// A sale takes its lines out of stock and a return's negative lines put them back, in the
// quantities the till counts its stock test in.
void placedStockMoves(DemoState& state, const json& lines) {
    // Lines without a usable product id or quantity, and products the table doesn't have, are
    // passed over without stopping the sale.
    json& products = demo::table(state, "products");
    for (const json& line : lines) {
        if (!line["food_id"].is_number_integer() || !line["quantity"].is_number())
            continue;
        json* product = demo::findById(products, line["food_id"].get<qint64>());
        if (!product)
            continue;
        // The stored stock may be a number or text; another kind, or text that is no number,
        // counts as 0.
        const json& stock = product->value("available_qty", json("0"));
        const double before =
            stock.is_number()
                ? stock.get<double>()
                : (stock.is_string() ? QString::fromStdString(stock.get<std::string>()).toDouble()
                                     : 0);
        // Fifteen digits hide the remainder of binary fractions: 0.3 - 0.1 is written "0.2". The
        // stock is stored as text with a decimal point, so 10 less 2 becomes "8.0", and a return
        // of -2 then makes it "10.0". Text with an exponent is left as it is. The result may fall
        // below zero.
        QString text = QString::number(before - line["quantity"].get<double>(), 'g', 15);
        if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
            text += QStringLiteral(".0");
        (*product)["available_qty"] = text.toStdString();
    }
}

// What the form says of the order, over `order`.
void fillPlaced(json& order, const PlacedFields& fields) {
    // Each key set here is written whether or not the form has the field, so an edit must send the
    // whole order: without waiter_id the stored waiter becomes null, and without order_type the
    // order turns into "pos". The code, the creation time and the order and payment status aren't
    // touched.
    const json type = placedText(fields, QStringLiteral("order_type"));
    order["order_type"] = type.is_null() ? json("pos") : type;
    const json method = placedText(fields, QStringLiteral("payment_method"));
    order["payment_method"] = method.is_null() ? json("cash") : method;
    const json branch = placedInteger(fields, QStringLiteral("restaurant_id"));
    order["restaurant_id"] = branch.is_null() ? json(1) : branch;
    order["user_id"] = placedId(fields, QStringLiteral("user_id"));
    order["table_id"] = placedId(fields, QStringLiteral("table_id"));
    order["waiter_id"] = placedId(fields, QStringLiteral("waiter_id"));
    order["delivery_address_id"] = placedId(fields, QStringLiteral("delivery_address_id"));
    order["order_note"] = placedText(fields, QStringLiteral("order_note"));
    const json schedule = placedText(fields, QStringLiteral("schedule_at"));
    order["schedule_at"] = schedule;
    order["scheduled"] = schedule.is_null() ? 0 : 1;
    // The order lists read the amount paid so far as a whole number.
    const json paid = placedNumber(placedField(fields, QStringLiteral("partially_paid_amount")));
    order["partially_paid_amount"] = paid.is_null() ? json(0) : paid;
    // The back-end keeps a delivery charge in whole pounds.
    const double delivery =
        demo::decimal(placedField(fields, QStringLiteral("calculations[delivery]"))).value_or(0);
    // The order type has to be set before this line. A delivery charge of 12.5 becomes 13, as
    // lround rounds halves away from zero; orders of another type get 0, whatever the form says.
    order["delivery_charge"] =
        order["order_type"] == "delivery" ? qint64(std::lround(delivery)) : 0;
    order["lines"] = placedLines(fields);
    // The till's own totals, taxes by the branch's rate included, are what the order comes to, as
    // the hosted service stores them; the seed's orders have none and are summed from their lines.
    const auto amount = demo::decimal(placedField(fields, QStringLiteral("paid_amount")));
    const auto tax = demo::decimal(placedField(fields, QStringLiteral("total_tax_amount")));
    // A total that is missing or unreadable is stored as null, which on an edit also clears the
    // earlier one.
    order["placed_amount"] = amount ? json(*amount) : json();
    order["placed_tax"] = tax ? json(*tax) : json();
}

// Stores a new order, announced to the boards as the hosted service announces one, or the edit
// of a stored one ("order_id").
HttpResponse placeOrder(DemoState& state, const DemoRequest& request) {
    PlacedFields fields;
    for (const auto& part :
         pos::http::multipartParts(request.http.header("Content-Type"), request.http.body))
        fields.emplace(part.name, part.value);
    if (placedField(fields, QStringLiteral("cart[0][food_id]")) == std::nullopt)
        return jsonReply(422, {{"message", "السلة فارغة"}});
    json& orders = demo::table(state, "orders");
    if (const auto edited = demo::integer(placedField(fields, QStringLiteral("order_id")))) {
        json* order = demo::findById(orders, *edited);
        if (!order)
            return jsonReply(404, {{"message", "Order not found"}});
        // An edit replaces the order's lines but moves no stock, reads no order_status or active
        // from the form, and announces nothing.
        fillPlaced(*order, fields);
        (*order)["updated_at"] = demo::now().toStdString();
        demo::logChange(state, *edited, QStringLiteral("update"), QStringLiteral("تعديل الطلب"));
        return jsonReply(200, {{"order_id", *edited}});
    }
    const qint64 id = demo::nextId(orders);
    const std::string at = demo::now().toStdString();
    // One time is used for both keys, so created_at and the "pending" stamp agree.
    json order{{"id", id},
               {"order_code", std::to_string(id)},
               {"admin_id", 1},
               {"payment_status", "unpaid"},
               {"cash_collected", 0},
               {"created_at", at},
               {"pending", at}};
    fillPlaced(order, fields);
    const json status = placedText(fields, QStringLiteral("order_status"));
    order["order_status"] = status.is_null() ? json("pending") : status;
    const json active = placedInteger(fields, QStringLiteral("active"));
    order["active"] = active.is_null() ? json(1) : active;
    // The order is moved into the table below and is empty afterwards, so the branch is copied and
    // the lines are used for the stock before that.
    const json branch = order["restaurant_id"];
    placedStockMoves(state, order["lines"]);
    orders.push_back(std::move(order));
    const json& config = demo::configOf(state, branch.get<qint64>());
    // The event's name holds U+2011, a non-breaking hyphen, while the channel has a plain one. A
    // listener has to use the same character, or the names won't match.
    state.announce(QStringLiteral("my-channel"), QStringLiteral("my\u2011event"),
                   {{"client_name", config.value("name", "")}, {"orderId", id}});
    return jsonReply(200, {{"order_id", id}});
}

} // namespace

DEMO_ROUTE("POST", "v1/vendor/pos/place-order", true, placeOrder)
