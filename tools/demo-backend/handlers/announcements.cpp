#include "handlers/demo_tables.h"

namespace {

using demo::json;

// A take-away order of one item, the branch's first product.
json newOrder(DemoState& state, qint64 id, qint64 branch) {
    json line{
        {"food_id", nullptr},       {"quantity", 1},   {"price", 0.0}, {"variation", json::array()},
        {"add_ons", json::array()}, {"notes", nullptr}};
    for (const json& product : demo::table(state, "products"))
        if (product.value("restaurant_id", qint64(0)) == branch) {
            line["food_id"] = product["id"];
            line["price"] = product.value("price", 0.0);
            break;
        }
    const std::string at = demo::now().toStdString();
    return {{"id", id},
            {"order_code", std::to_string(id)},
            {"admin_id", 1},
            {"user_id", nullptr},
            {"order_status", "pending"},
            {"order_type", "take_away"},
            {"payment_method", "cash"},
            {"payment_status", "unpaid"},
            {"restaurant_id", branch},
            {"active", 1},
            {"cash_collected", 0},
            {"delivery_charge", 0},
            {"scheduled", 0},
            {"created_at", at},
            {"pending", at},
            {"lines", json::array({line})}};
}

// The demo's own request, outside the API: a new order for the branch ("restaurant_id", the
// first branch by default), announced to the boards the way the hosted service announces it.
pos::http::HttpResponse announceOrder(DemoState& state, const DemoRequest& request) {
    const qint64 branch = demo::integer(request.query(QStringLiteral("restaurant_id"))).value_or(1);
    json& orders = demo::table(state, "orders");
    const qint64 id = demo::nextId(orders);
    orders.push_back(newOrder(state, id, branch));
    const json& config = demo::configOf(state, branch);
    state.announce(QStringLiteral("my-channel"), QStringLiteral("my\u2011event"),
                   {{"client_name", config.value("name", "")}, {"orderId", id}});
    return jsonReply(200, {{"status", true}, {"order_id", id}});
}

} // namespace

DEMO_ROUTE("POST", "demo/announce-order", false, announceOrder)
