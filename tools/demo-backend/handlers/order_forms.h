#pragma once

#include "handlers/demo_tables.h"
#include "handlers/money.h"

// The seed keeps each order once, with its lines; the back-end's two forms of an order are built
// from it on every reply, so changes show in both.
namespace demo {

// What a line comes to: its price with its add-ons times its quantity, or the total the till
// placed it with.
Cents lineTotal(const json& line);
// The amount of an order: its lines, their tax and the delivery charge.
Cents orderAmount(DemoState& state, const json& order);
Cents orderTax(DemoState& state, const json& order);

// The order as the order lists return it.
json listForm(DemoState& state, const json& order);
// The order in full, as the order-details request returns it.
json detailForm(DemoState& state, const json& order);

// A dining table or waiter as the order forms and the tables list nest it.
json masterDataEntry(DemoState& state, const json& entry);

// Records an entry in the order's log, as the back-end does for every change.
void logChange(DemoState& state, qint64 orderId, const QString& action, const QString& details);

} // namespace demo
