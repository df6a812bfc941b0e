/*
 * Builds the replies that show an order and works out its money. The list form and the detail form
 * both start from the same shared keys and then add their lines, each in its own shape. Amounts
 * are not read straight off the lines: a line's total comes first, its tax is a percentage of that
 * total, and the order's sums add up both, rounded to the cent at each step. Records the order
 * refers to by id are looked up in the state's tables while the form is built, and one that isn't
 * found goes out as null.
 */
#include "handlers/order_forms.h"

namespace demo {

namespace {

// Each status is also the key under which an order keeps the moment it reached that status. The
// shared form copies them all, with null for those not reached.
const char* const kStatusStamps[] = {"pending",          "accepted",  "confirmed", "processing",
                                     "handover",         "picked_up", "delivered", "canceled",
                                     "refund_requested", "refunded"};

// Finds the record an order or line refers to. An id that is null, absent or a text gives nullptr
// like an unknown one, so callers have one case to handle.
json* byId(DemoState& state, const char* name, const json& id) {
    return id.is_number_integer() ? findById(table(state, name), id.get<qint64>()) : nullptr;
}

// The tax comes on top of the line's total: 14 percent of 25.50 is 3.57. It is rounded per line,
// so that the order's tax equals the sum of the "tax_amount" its lines show. A line whose product
// is gone has no tax.
Cents lineTax(DemoState& state, const json& line) {
    const json* product = byId(state, "products", line.value("food_id", json()));
    const double percent = product ? product->value("tax", 0) : 0;
    return Cents::of(lineTotal(line).amount() * percent / 100.0);
}

// Where the order's delivery man last was, as the back-end reports a picked-up delivery order's
// track: the man's position, written as texts.
json trackOf(const json& order, const json* man) {
    if (!man || order.value("order_type", "") != "delivery" ||
        order.value("order_status", "") != "picked_up")
        return nullptr;
    // Without both coordinates as numbers there is no position, and the track is null as for an
    // order not on its way.
    const json latitude = man->value("latitude", json());
    const json longitude = man->value("longitude", json());
    if (!latitude.is_number() || !longitude.is_number())
        return nullptr;
    // dump() writes the number as text, so 30.5 goes out as "30.5". Both times are the moment of
    // the pick-up, not of the man's last move.
    return {{"id", order["id"]},
            {"order_id", order["id"]},
            {"delivery_man_id", (*man)["id"]},
            {"longitude", longitude.dump()},
            {"latitude", latitude.dump()},
            {"created_at", order.value("picked_up", json())},
            {"updated_at", order.value("picked_up", json())}};
}

json customerOf(DemoState& state, const json& order) {
    const json* customer = byId(state, "customers", order.value("user_id", json()));
    if (!customer)
        return nullptr;
    return {{"id", (*customer)["id"]},
            {"f_name", customer->value("f_name", "")},
            {"l_name", customer->value("l_name", "")},
            {"phone", customer->value("phone", "")},
            {"email", customer->value("email", json())},
            {"image", nullptr},
            {"is_phone_verified", 1},
            {"status", 1},
            {"order_count", customer->value("order_count", 0)},
            {"zone_id", customer->value("zone_id", json())},
            {"wallet_balance", 0},
            {"loyalty_point", 0}};
}

// The address is read from its table each time, so an order shows it as it stands now. Without one
// the form has null, not an object of empty fields.
json addressOf(DemoState& state, const json& order) {
    const json* address = byId(state, "addresses", order.value("delivery_address_id", json()));
    if (!address)
        return nullptr;
    json form;
    for (const char* key : {"contact_person_name", "contact_person_number", "address_type",
                            "address", "floor", "road", "house", "longitude", "latitude"})
        form[key] = address->value(key, json());
    form["deliveryFee"] = address->value("deliveryFee", 0);
    form["distance"] = "0";
    return form;
}

// The keys both forms share, in the back-end's order.
json common(DemoState& state, const json& order) {
    json form;
    for (const char* key : {"id", "order_code", "user_id", "admin_id"})
        form[key] = order.value(key, json());
    // Amount and tax are worked out here on each request, so a change to the order's lines shows
    // at once unless the order carries placed figures.
    form["order_amount"] = orderAmount(state, order).amount();
    form["coupon_discount_amount"] = 0;
    form["coupon_discount_title"] = nullptr;
    form["payment_status"] = order.value("payment_status", "unpaid");
    form["order_status"] = order.value("order_status", "pending");
    form["total_tax_amount"] = orderTax(state, order).amount();
    form["payment_method"] = order.value("payment_method", "cash");
    form["transaction_reference"] = nullptr;
    form["delivery_address_id"] = order.value("delivery_address_id", json());
    form["delivery_man_id"] = order.value("delivery_man_id", json());
    form["coupon_code"] = nullptr;
    form["order_note"] = order.value("order_note", json());
    form["order_type"] = order.value("order_type", "pos");
    form["checked"] = 1;
    form["restaurant_id"] = order.value("restaurant_id", 1);
    form["created_at"] = order.value("created_at", "");
    // An order never changed has no "updated_at" and shows its creation moment instead.
    form["updated_at"] = order.value("updated_at", order.value("created_at", ""));
    form["delivery_charge"] = order.value("delivery_charge", 0);
    form["schedule_at"] = order.value("schedule_at", json());
    form["callback"] = nullptr;
    form["otp"] = nullptr;
    for (const char* stamp : kStatusStamps)
        form[stamp] = order.value(stamp, json());
    form["scheduled"] = order.value("scheduled", 0);
    form["restaurant_discount_amount"] = 0;
    form["original_delivery_charge"] = order.value("delivery_charge", 0);
    form["failed"] = nullptr;
    form["adjusment"] = nullptr;
    form["edited"] = 0;
    form["zone_id"] = order.value("zone_id", json());
    form["dm_tips"] = 0;
    form["processing_time"] = nullptr;
    form["cancellation_reason"] = order.value("cancellation_reason", json());
    form["canceled_by"] = order.value("canceled_by", json());
    form["tax_status"] = "excluded";
    form["address"] = addressOf(state, order);
    form["additional_charge"] = 0;
    form["partially_paid_amount"] = order.value("partially_paid_amount", json(0));
    form["is_guest"] = false;
    form["customer"] = customerOf(state, order);
    form["active"] = order.value("active", 1);
    form["cash_collected"] = order.value("cash_collected", 0);
    return form;
}

// The part of a product that the list form carries on each line; the detail form sends the whole
// record. Keys the product lacks become null.
json foodOf(const json& product) {
    json food;
    for (const char* key : {"id",
                            "name",
                            "description",
                            "image",
                            "category_id",
                            "price",
                            "tax",
                            "tax_type",
                            "discount",
                            "discount_type",
                            "available_time_starts",
                            "available_time_ends",
                            "veg",
                            "status",
                            "restaurant_id",
                            "created_at",
                            "updated_at",
                            "order_count",
                            "recommended",
                            "slug"})
        food[key] = product.value(key, json());
    return food;
}

} // namespace

// The line's money before tax, used for the order's sums, its tax and a product's sales figures. A
// total the till placed already covers the quantity, so it must not be multiplied again.
Cents lineTotal(const json& line) {
    // A line the till placed carries its total, options and add-ons included.
    if (line.value("price_is_total", false))
        return Cents::of(line.value("price", 0.0));
    // Add-ons belong to one unit, so they are added before the quantity multiplies: price 40 with
    // 2 add-ons at 5 makes 50, and a quantity of 3 makes 150. The quantity may be a fraction, such
    // as 0.5.
    Cents unit = Cents::of(line.value("price", 0.0));
    for (const json& addOn : line.value("add_ons", json::array()))
        unit += Cents::of(addOn.value("price", 0.0) * addOn.value("qty", 1));
    return Cents::of(unit.amount() * line.value("quantity", 1.0));
}

// A placed amount is taken as the whole sum, with nothing added. Otherwise the delivery charge,
// line totals and taxes add up: 10 + 150 + 21 gives 181.
Cents orderAmount(DemoState& state, const json& order) {
    if (order.value("placed_amount", json()).is_number())
        return Cents::of(order["placed_amount"].get<double>());
    Cents total = Cents::of(order.value("delivery_charge", 0.0));
    for (const json& line : order.value("lines", json::array()))
        total += lineTotal(line) + lineTax(state, line);
    return total;
}

// Looks for its own placed figure, apart from the amount's, so an order may have one placed and
// the other worked out.
Cents orderTax(DemoState& state, const json& order) {
    if (order.value("placed_tax", json()).is_number())
        return Cents::of(order["placed_tax"].get<double>());
    Cents tax;
    for (const json& line : order.value("lines", json::array()))
        tax += lineTax(state, line);
    return tax;
}

// What the master table stores as "type" is called "key" here. An entry that doesn't say whether
// it is available counts as available.
json masterDataEntry(DemoState&, const json& entry) {
    return {{"id", entry["id"]},
            {"key", entry.value("type", "")},
            {"name", entry.value("name", "")},
            {"value", entry.value("value", json())},
            {"is_available", entry.value("is_available", true)},
            {"order_id", entry.value("order_id", json())}};
}

// The form for a list of orders. Table and waiter go out as whole entries, and each line's
// variation and add-ons as JSON texts, where detailForm sends bare ids and real arrays.
json listForm(DemoState& state, const json& order) {
    json form = common(state, order);
    const json* tableEntry = byId(state, "master", order.value("table_id", json()));
    const json* waiter = byId(state, "master", order.value("waiter_id", json()));
    form["table"] = tableEntry ? masterDataEntry(state, *tableEntry) : json();
    form["waiter"] = waiter ? masterDataEntry(state, *waiter) : json();
    form["vendor_id"] = 1;
    form["restaurant_name"] = "الفرع الرئيسي";
    json details = json::array();
    // Lines have no id of their own, so one is made from the order's: order 12 gets 1201, 1202 and
    // so on. Ids of different orders stay apart up to a hundred lines. detailForm counts the same
    // way, so a line has one id in both forms.
    qint64 lineId = order["id"].get<qint64>() * 100;
    for (const json& line : order.value("lines", json::array())) {
        const json* product = byId(state, "products", line.value("food_id", json()));
        details.push_back({{"id", ++lineId},
                           {"food_id", line.value("food_id", json())},
                           {"order_id", order["id"]},
                           {"price", line.value("price", 0.0)},
                           {"variation", line.value("variation", json::array()).dump()},
                           {"add_ons", line.value("add_ons", json::array()).dump()},
                           {"discount_on_food", 0},
                           {"discount_type", "amount"},
                           {"quantity", line.value("quantity", 1)},
                           {"tax_amount", lineTax(state, line).amount()},
                           {"total_add_on_price", 0},
                           {"food", product ? foodOf(*product) : json()}});
    }
    form["details_count"] = details.size();
    form["details"] = details;
    return form;
}

// The form for a single order, with the full records of its products, units and delivery man. The
// order needs an integer "id", as in listForm, since the line ids are built from it.
json detailForm(DemoState& state, const json& order) {
    json form = common(state, order);
    form["table_id"] = order.value("table_id", json());
    form["waiter_id"] = order.value("waiter_id", json());
    json details = json::array();
    qint64 lineId = order["id"].get<qint64>() * 100;
    for (const json& line : order.value("lines", json::array())) {
        const json* product = byId(state, "products", line.value("food_id", json()));
        // The unit chosen on the line wins; the product's own unit stands in when the line has
        // none.
        const json unitId = line.value("unit_id", json()).is_number_integer()
                                ? line["unit_id"]
                                : (product ? product->value("unit_id", json()) : json());
        const json* unit = byId(state, "master", unitId);
        details.push_back({{"id", ++lineId},
                           {"food_id", line.value("food_id", json())},
                           {"order_id", order["id"]},
                           {"price", line.value("price", 0.0)},
                           {"food_details", product ? *product : json()},
                           {"unit", unit ? *unit : json()},
                           {"variation", line.value("variation", json::array())},
                           {"add_ons", line.value("add_ons", json::array())},
                           {"discount_on_food", 0},
                           {"discount_type", "amount"},
                           {"notes", line.value("notes", json())},
                           {"quantity", line.value("quantity", 1)},
                           {"tax_amount", lineTax(state, line).amount()},
                           {"total_add_on_price", 0}});
    }
    form["details"] = details;
    const json* man = byId(state, "delivery_men", order.value("delivery_man_id", json()));
    form["delivery_man"] = man ? *man : json();
    // The track needs the man's record as well as the order's, since the position is kept with the
    // man.
    form["track"] = trackOf(order, man);
    return form;
}

// Appends an entry about an order to the log, under the next free id and dated by the demo's
// clock. It changes nothing in the order itself.
void logChange(DemoState& state, qint64 orderId, const QString& action, const QString& details) {
    json& logs = table(state, "logs");
    logs.push_back({{"id", nextId(logs)},
                    {"logable_id", 1},
                    {"logable_type", "App\\Models\\Vendor"},
                    {"action_type", action.toStdString()},
                    {"model", "Order"},
                    {"model_id", orderId},
                    {"action_details", details.toStdString()},
                    {"ip_address", "127.0.0.1"},
                    {"restaurant_id", 1},
                    {"created_at", now().toStdString()},
                    {"updated_at", now().toStdString()},
                    {"logable", {{"id", 1}, {"f_name", "مطعم"}, {"l_name", "التجربة"}}}});
}

} // namespace demo
