/*
 * Handles the customers, their addresses and the scheduled payments of orders. The reading
 * handlers filter a table by the query and build a list, and the saving ones check the customer or
 * order a record belongs to before they add or change it. findOrAdd lets one request serve for
 * both adding and editing, depending on whether the id sent is found. Payments know just their
 * order, so the filter by customer goes through the orders table. Seeded payments get their date
 * when the list is first read, before the date filter is applied.
 */
#include "handlers/order_forms.h"

#include <QDate>

namespace {

using demo::json;
using pos::http::HttpResponse;

// The customer must have an id, which is read without a fallback; a missing name or phone becomes
// an empty text.
json searchEntry(const json& customer) {
    const std::string name = customer.value("f_name", "");
    const std::string phone = customer.value("phone", "");
    return {{"id", customer["id"]},
            {"text", name + " (" + phone + ")"},
            {"f_name", name},
            {"phone", phone}};
}

// The search text may stand anywhere in the name or the phone, so part of a number is enough;
// without one, all customers are listed.
HttpResponse customers(DemoState& state, const DemoRequest& request) {
    const QString search = request.query(QStringLiteral("search")).value_or(QString());
    json list = json::array();
    for (const json& customer : demo::table(state, "customers")) {
        const QString name = QString::fromStdString(customer.value("f_name", ""));
        const QString phone = QString::fromStdString(customer.value("phone", ""));
        if (search.isEmpty() || name.contains(search) || phone.contains(search))
            list.push_back(searchEntry(customer));
    }
    return jsonReply(200, list);
}

// The phone tells customers apart: a second customer with the same number is refused, while names
// may repeat.
HttpResponse addCustomer(DemoState& state, const DemoRequest& request) {
    const QString name = request.field(QStringLiteral("name")).value_or(QString()).trimmed();
    const QString phone = request.field(QStringLiteral("phone")).value_or(QString()).trimmed();
    if (name.isEmpty() || phone.isEmpty())
        return jsonReply(
            422,
            {{"status", false}, {"message", "الاسم والهاتف مطلوبان"}, {"data", json::object()}});
    json& all = demo::table(state, "customers");
    for (const json& customer : all)
        if (customer.value("phone", "") == phone.toStdString())
            return jsonReply(
                422, {{"status", false}, {"message", "رقم الهاتف مسجل"}, {"data", json::object()}});
    // Taken before the record is added, so the new record and the reply carry the same id.
    const qint64 id = demo::nextId(all);
    all.push_back({{"id", id},
                   {"f_name", name.toStdString()},
                   {"l_name", ""},
                   {"phone", phone.toStdString()}});
    return demo::done(QStringLiteral("تمت إضافة العميل"), id);
}

HttpResponse addresses(DemoState& state, const DemoRequest& request) {
    const auto userId = demo::integer(request.query(QStringLiteral("user_id")));
    json list = json::array();
    // Without a readable user_id the list is empty rather than holding the addresses of all
    // customers.
    for (const json& address : demo::table(state, "addresses"))
        if (userId && address.value("user_id", json()) == json(*userId))
            list.push_back(address);
    return jsonReply(200, list);
}

HttpResponse addAddress(DemoState& state, const DemoRequest& request) {
    // A field that was not sent becomes null, so an edit has to send all fields or lose the old
    // values.
    const auto text = [&](const char* name) {
        return demo::textOrNull(request.field(QString::fromLatin1(name)));
    };
    const auto userId = demo::integer(request.field(QStringLiteral("user_id")));
    // Checked before findOrAdd, which would otherwise leave an address without a customer in the
    // table.
    if (!userId || !demo::findById(demo::table(state, "customers"), *userId))
        return demo::refused(422, QStringLiteral("العميل غير موجود"));
    // A known id gives the stored address for editing. Without an id, or with an unknown one, an
    // address is added under the next free id, not the one sent; created_at is set just for that
    // new record.
    json& a = demo::findOrAdd(demo::table(state, "addresses"),
                              demo::integer(request.field(QStringLiteral("id"))),
                              {{"created_at", demo::now().toStdString()}});
    a["user_id"] = *userId;
    a["address_type"] = "home";
    a["contact_person_number"] = text("contact_person_number");
    a["contact_person_number_2"] = text("otherPhone");
    a["address"] = text("address");
    // The form's lat and lng are stored under longer names and stay texts, whereas the delivery
    // fee below becomes a number, 0 if it cannot be read.
    a["latitude"] = text("lat");
    a["longitude"] = text("lng");
    a["contact_person_name"] = text("contact_person_name");
    a["floor"] = text("floor");
    a["road"] = text("road");
    a["house"] = text("house");
    a["deliveryFee"] = demo::decimal(request.field(QStringLiteral("deliveryFee"))).value_or(0);
    a["updated_at"] = demo::now().toStdString();
    return demo::done(QStringLiteral("تم حفظ العنوان"), a["id"].get<qint64>());
}

// The id comes from the query of a GET; a missing or unreadable one erases nothing and is answered
// with 404.
HttpResponse deleteAddress(DemoState& state, const DemoRequest& request) {
    const auto id = demo::integer(request.query(QStringLiteral("id")));
    if (demo::eraseById(demo::table(state, "addresses"), id))
        return demo::done(QStringLiteral("تم حذف العنوان"));
    return demo::refused(404, QStringLiteral("العنوان غير موجود"));
}

// A seeded instalment due some days from today gets its date on first read.
json& datedPayments(DemoState& state) {
    // The date is written into the state itself, so it stays put on later days instead of moving
    // along with today. A payment with in_days 3 first read on the 10th is due on the 13th from
    // then on; without in_days it is due today.
    json& all = demo::table(state, "payments");
    for (json& payment : all)
        if (!payment.contains("date"))
            payment["date"] = QDate::currentDate()
                                  .addDays(payment.value("in_days", 0))
                                  .toString(QStringLiteral("yyyy-MM-dd"))
                                  .toStdString();
    return all;
}

// A payment must pass all the filters that were sent; absent ones are ignored.
HttpResponse payments(DemoState& state, const DemoRequest& request) {
    json list = json::array();
    const auto from = request.query(QStringLiteral("from_date"));
    const auto to = request.query(QStringLiteral("to_date"));
    const auto orderId = demo::integer(request.query(QStringLiteral("order_id")));
    const auto userId = demo::integer(request.query(QStringLiteral("user_id")));
    const auto ref = request.query(QStringLiteral("transaction_ref"));
    for (const json& payment : datedPayments(state)) {
        const QString date = QString::fromStdString(payment.value("date", ""));
        // Dates in the form yyyy-MM-dd sort as texts in the order of time, so no parsing is
        // needed. Both ends are included: from 2024-05-01 to 2024-05-31 keeps a payment on either
        // day.
        if ((from && !from->isEmpty() && date < *from) || (to && !to->isEmpty() && date > *to))
            continue;
        if (orderId && payment.value("order_id", json()) != json(*orderId))
            continue;
        if (ref && !ref->isEmpty() && payment.value("transaction_ref", "") != ref->toStdString())
            continue;
        // Looked up even without a customer filter, because the reply carries the order as well.
        const json* order =
            demo::findById(demo::table(state, "orders"), payment.value("order_id", 0));
        // The payment has no customer of its own, so one whose order is gone cannot pass this
        // filter.
        if (userId && (!order || order->value("user_id", json()) != json(*userId)))
            continue;
        // A copy, so that dropping in_days and adding the order do not reach the stored payment.
        json entry = payment;
        entry.erase("in_days");
        // A payment without a known order is still listed, but has no order field.
        if (order)
            entry["order"] = demo::listForm(state, *order);
        list.push_back(entry);
    }
    return jsonReply(200, {{"status", true}, {"data", list}});
}

HttpResponse addPayment(DemoState& state, const DemoRequest& request) {
    const auto orderId = demo::integer(request.field(QStringLiteral("order_id")));
    const auto amount = demo::decimal(request.field(QStringLiteral("amount")));
    // An amount must be readable, but 0 is accepted. The order is checked before findOrAdd, so a
    // refused payment leaves no record.
    if (!orderId || !amount || !demo::findById(demo::table(state, "orders"), *orderId))
        return jsonReply(422, {{"status", false}, {"message", "بيانات الدفعة غير صحيحة"}});
    // payment_id decides as the id does for addresses: a known one is edited, otherwise a payment
    // is added with a new id.
    json& p = demo::findOrAdd(demo::table(state, "payments"),
                              demo::integer(request.field(QStringLiteral("payment_id"))),
                              {{"created_at", demo::now().toStdString()}});
    p["order_id"] = *orderId;
    p["transaction_ref"] = demo::textOrNull(request.field(QStringLiteral("transaction_ref")));
    p["amount"] = *amount;
    // Missing values are stored as empty texts, not null. The date key is thus present in any
    // case, and datedPayments leaves such a payment alone.
    for (const char* key : {"payment_status", "payment_method", "date"})
        p[key] = request.field(QString::fromLatin1(key)).value_or(QString()).toStdString();
    p["admin_id"] = 1;
    p["updated_at"] = demo::now().toStdString();
    return jsonReply(200, {{"status", true}, {"message", "تم حفظ الدفعة"}});
}

} // namespace

DEMO_ROUTE("GET", "v1/vendor/pos/customers", true, customers)
DEMO_ROUTE("POST", "v1/vendor/pos/add-customer", true, addCustomer)
DEMO_ROUTE("GET", "v1/vendor/pos/customer-addresses", true, addresses)
DEMO_ROUTE("POST", "v1/vendor/pos/add-customer-address", true, addAddress)
DEMO_ROUTE("GET", "v1/vendor/pos/delete-address", true, deleteAddress)
DEMO_ROUTE("GET", "v1/vendor/pos/scheduled-payments", true, payments)
DEMO_ROUTE("POST", "v1/vendor/pos/add-scheduled-payment", true, addPayment)
