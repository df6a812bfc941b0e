/*
 * Answers the demo's stock-keeping requests from the tables of DemoState: master codes such as
 * units, stock transactions, the stock list and its HTML report, a product's history and the
 * recipe lines. Storing a transaction books its lines into each product's "available_qty" and
 * keeps on the line what was added and issued, in the product's base unit. Cancelling reads those
 * two amounts back to reverse the movement, so they must stay as they were booked. A cancelled
 * transaction stays in its table under a flag, and the list and the product history pass over it.
 */
#include "handlers/demo_tables.h"
#include "handlers/order_forms.h"

namespace {

using demo::json;
using demo::matches;
using pos::http::HttpResponse;

// Cuts a master entry down to the keys a client gets. A key the entry lacks goes out as null, so
// the form has the same shape for each record.
json codeEntry(const json& entry) {
    json form;
    for (const char* key : {"id", "code", "name", "active", "parent_id", "value"})
        form[key] = entry.value(key, json());
    return form;
}

HttpResponse masterGet(DemoState& state, const DemoRequest& request) {
    json list = json::array();
    for (const json& entry : demo::table(state, "master"))
        if (matches(entry, "type", request.query(QStringLiteral("type"))) &&
            matches(entry, "active", request.query(QStringLiteral("active"))) &&
            matches(entry, "parent_id", request.query(QStringLiteral("parent_id"))))
            list.push_back(codeEntry(entry));
    return jsonReply(200, {{"status", true}, {"data", list}});
}

// Updates the entry with the posted id or appends a new one. An update rewrites type (posted as
// "key"), name, code, value and parent, so a field left out of the form falls back to its default
// instead of keeping what was stored. "active" is set on a new entry only.
HttpResponse masterStore(DemoState& state, const DemoRequest& request) {
    const auto name = request.field(QStringLiteral("name"));
    const auto type = request.field(QStringLiteral("key"));
    if (!name || name->isEmpty() || !type || type->isEmpty())
        return jsonReply(200, {{"status", false}, {"message", "الاسم مطلوب"}});
    json* entry =
        &demo::findOrAdd(demo::table(state, "master"),
                         demo::integer(request.field(QStringLiteral("id"))), {{"active", 1}});
    (*entry)["type"] = type->toStdString();
    (*entry)["name"] = name->toStdString();
    (*entry)["code"] = request.field(QStringLiteral("code")).value_or(QString()).toStdString();
    // For a unit this is the number of base units it holds, and bookedLines multiplies by it, so
    // an empty value becomes "1" and leaves quantities unchanged.
    const QString value = request.field(QStringLiteral("value")).value_or(QString());
    (*entry)["value"] = (value.isEmpty() ? QStringLiteral("1") : value).toStdString();
    (*entry)["parent_id"] = demo::integer(request.field(QStringLiteral("parent_id"))).value_or(0);
    return demo::done(QStringLiteral("تم الحفظ"), (*entry)["id"].get<qint64>());
}

// Sets "active" from the JSON body. An unknown entry, a body that is no object and an "active"
// that is no integer (true or "1") are all refused alike.
HttpResponse masterStatus(DemoState& state, const DemoRequest& request) {
    json* entry = demo::findById(demo::table(state, "master"), request.pathId.value_or(0));
    const json body = request.json();
    if (!entry || !body.is_object() || !body.value("active", json()).is_number_integer())
        return demo::refused(404, QStringLiteral("غير موجود"));
    (*entry)["active"] = body["active"];
    return demo::done(QStringLiteral("تم تعديل الحالة"));
}

// Lines that name the erased entry as their unit are left alone; withLines then sends them without
// a "unit".
HttpResponse masterDelete(DemoState& state, const DemoRequest& request) {
    if (demo::eraseById(demo::table(state, "master"), request.pathId))
        return demo::done(QStringLiteral("تم الحذف"));
    return jsonReply(200, {{"status", false}, {"message", "غير موجود"}});
}

// A transaction with its lines, each carrying its product and unit.
json withLines(DemoState& state, const json& transaction) {
    json form = transaction;
    json lines = json::array();
    // Each line is a copy, so product and unit go into the reply and not into the stored
    // transaction. They are looked up at this moment: the product shows its present stock, not
    // that of the booking. A line whose product or unit is gone goes out without that key.
    for (json line : transaction.value("details", json::array())) {
        if (const json* product =
                demo::findById(demo::table(state, "products"), line.value("Product_Code", 0)))
            line["product"] = *product;
        if (const json* unit =
                demo::findById(demo::table(state, "master"), line.value("Unit_Code", 0)))
            line["unit"] = codeEntry(*unit);
        lines.push_back(line);
    }
    form["details"] = lines;
    return form;
}

// Days are compared as texts, which works because "yyyy-MM-dd" sorts in date order. Both bounds
// are inclusive and an empty one is open: with toDate "2024-05-31", a transaction of that day is
// still listed. Cancelled transactions are left out here, though inventoryShow still finds them.
HttpResponse inventoryList(DemoState& state, const DemoRequest& request) {
    const auto from = request.query(QStringLiteral("fromDate"));
    const auto to = request.query(QStringLiteral("toDate"));
    json list = json::array();
    for (const json& transaction : demo::table(state, "inventory_transactions")) {
        const QString date = QString::fromStdString(transaction.value("Date", "")).left(10);
        if ((from && !from->isEmpty() && date < *from) || (to && !to->isEmpty() && date > *to))
            continue;
        if (matches(transaction, "Type", request.query(QStringLiteral("Type"))) &&
            matches(transaction, "Customer_Code", request.query(QStringLiteral("Customer_Code"))) &&
            matches(transaction, "CustomerType_Code",
                    request.query(QStringLiteral("CustomerType_Code"))) &&
            matches(transaction, "ExtStore_Code", request.query(QStringLiteral("stock_id"))) &&
            !transaction.value("cancelled", false))
            list.push_back(withLines(state, transaction));
    }
    return jsonReply(200, {{"status", true}, {"data", list}});
}

HttpResponse inventoryShow(DemoState& state, const DemoRequest& request) {
    const json* transaction =
        demo::findById(demo::table(state, "inventory_transactions"), request.pathId.value_or(0));
    if (!transaction)
        return demo::refused(404, QStringLiteral("غير موجود"));
    return jsonReply(200, {{"status", true}, {"data", withLines(state, *transaction)}});
}

// Quantities travel as decimal texts: "48.0", "0.5".
std::string quantityText(double value) {
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 gives "0.3".
    QString text = QString::number(value, 'g', 15);
    // 48 comes out of the line above as "48" and needs its ".0"; a number with an exponent, such
    // as "1e+20", would be spoiled by one.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text.toStdString();
}

// Reads a quantity stored as a number or as the text quantityText writes. Null, or a text that is
// no number, counts as 0.
double quantityOf(const json& value) {
    if (value.is_number())
        return value.get<double>();
    return value.is_string() ? QString::fromStdString(value.get<std::string>()).toDouble() : 0;
}

// A product's stock moves by `added` and `issued`, in its base unit.
void moveStock(json& product, double added, double issued) {
    // The stock is read, moved and written back as text: "48.0" with 0 added and 12 issued becomes
    // "36.0". Nothing holds it at zero, so issuing more than there is gives a negative stock.
    const double before = quantityOf(product.value("available_qty", json("0")));
    product["available_qty"] = quantityText(before + added - issued);
    product["stock_initiated"] = true;
}

// The lines of a posted transaction ("Details[0][Product_Code]", …), each booked into its
// product's stock by the transaction's kind: purchases, opening balances and sales returns add,
// issues, sales, damage and purchase returns take away, a re-valuation sets the count.
std::optional<json> bookedLines(DemoState& state, const DemoRequest& request, const QString& kind,
                                qint64 headId, const std::string& date) {
    // A kind that is neither one of these nor the re-valuation takes stock away, an unknown one
    // included.
    const bool adds = kind == QLatin1String("INIT") || kind == QLatin1String("ADD") ||
                      kind == QLatin1String("SALESRETURN");
    const bool counts = kind == QLatin1String("RECOUNCILE");
    json lines = json::array();
    qint64 lineId = 1;
    // Line ids are unique over all transactions, so numbering goes on after the largest one in the
    // table, cancelled transactions included.
    for (const json& transaction : demo::table(state, "inventory_transactions"))
        for (const json& line : transaction.value("details", json::array()))
            lineId = std::max(lineId, line.value("id", qint64(0)) + 1);
    for (int i = 0;; ++i) {
        const QString name = QStringLiteral("Details[%1][%2]").arg(i);
        const auto productId =
            demo::integer(request.field(name.arg(QStringLiteral("Product_Code"))));
        // The form carries no count of its lines. The first index without an integer product code
        // ends them, so the indexes must run from 0 without a gap.
        if (!productId)
            break;
        const auto unitId = demo::integer(request.field(name.arg(QStringLiteral("Unit_Code"))));
        const auto quantity = demo::decimal(request.field(name.arg(QStringLiteral("QTY"))));
        const auto cost = demo::decimal(request.field(name.arg(QStringLiteral("Cost"))));
        json* product = demo::findById(demo::table(state, "products"), *productId);
        const json* unit = demo::findById(demo::table(state, "master"), unitId.value_or(0));
        if (!product || !quantity || !cost)
            return std::nullopt;
        // The unit's value turns the posted quantity into base units: 2 of a unit with value "24"
        // make 48. An unknown unit, or a value that is zero, negative or no number, counts as 1.
        const double size = unit ? quantityOf(unit->value("value", json("1"))) : 1.0;
        const double base = *quantity * (size > 0 ? size : 1.0);
        // Has to be read before moveStock overwrites it. When two lines name the same product, the
        // second starts where the first ended.
        const double before = quantityOf(product->value("available_qty", json("0")));
        double added = adds ? base : 0;
        double issued = adds ? 0 : base;
        // A re-valuation is booked as a difference, on one side only: with 48 in stock, a count of
        // 40 issues 8 and a count of 50 adds 2. The stock ends at the count, and the line can be
        // reversed like any other.
        if (counts) {
            added = std::max(0.0, base - before);
            issued = std::max(0.0, before - base);
        }
        moveStock(*product, added, issued);
        // UnitQty and Total go by the posted unit, the other quantities by the base unit. A
        // purchase of 2 units of 24 at a Cost of 10.50 has UnitQty "2.0", Total 21.0 and Qty_Added
        // "48.0".
        lines.push_back({{"id", lineId++},
                         {"Head_Id", headId},
                         {"Product_Code", *productId},
                         {"Unit_Code", unitId.value_or(0)},
                         {"Date", date.substr(0, 10)},
                         {"Cost", *cost},
                         {"Total", demo::Cents::of(*cost * *quantity).amount()},
                         {"UnitQty", quantityText(*quantity)},
                         {"Qty_Start_Manual", quantityText(before)},
                         {"Qty_Start", quantityText(before)},
                         {"Qty_Diff_Start", "0.0"},
                         {"Qty_Added", quantityText(added)},
                         {"Qty_Issued", quantityText(issued)},
                         {"Qty_End_Manual", quantityText(before + added - issued)},
                         {"Qty_End", quantityText(before + added - issued)},
                         {"Qty_Diff_End", "0.0"},
                         {"created_at", demo::now().toStdString()},
                         {"updated_at", demo::now().toStdString()}});
    }
    return lines;
}

// The kind, the store and the first line are checked before anything is booked, so a request
// without them leaves the stock untouched. The id is taken next because the lines carry it as
// Head_Id; bookedLines then moves the stock, and the transaction is appended last with the lines
// it returned.
HttpResponse inventoryStore(DemoState& state, const DemoRequest& request) {
    const QString kind = request.field(QStringLiteral("Type")).value_or(QString());
    const auto store = demo::integer(request.field(QStringLiteral("ExtStore_Code")));
    if (kind.isEmpty() || !store)
        return jsonReply(200, {{"status", false}, {"message", "يجب اختيار المخزن"}});
    if (!request.field(QStringLiteral("Details[0][Product_Code]")))
        return jsonReply(200, {{"status", false}, {"message", "لا يمكن حفظ حركة بدون أصناف"}});
    json& transactions = demo::table(state, "inventory_transactions");
    const qint64 id = demo::nextId(transactions);
    const std::string date =
        request.field(QStringLiteral("Date")).value_or(demo::now()).toStdString();
    const std::optional<json> lines = bookedLines(state, request, kind, id, date);
    if (!lines)
        return jsonReply(200, {{"status", false}, {"message", "بيانات الأصناف غير صحيحة"}});
    const auto customer = demo::integer(request.field(QStringLiteral("Customer_Code")));
    // Stays null without a customer or for an unknown one. Name and phone are copied, so a later
    // change to the customer doesn't reach this transaction.
    json user;
    if (const json* found =
            customer ? demo::findById(demo::table(state, "customers"), *customer) : nullptr)
        user = {{"id", *customer},
                {"text", found->value("f_name", "")},
                {"f_name", found->value("f_name", "")},
                {"phone", found->value("phone", "")}};
    auto text = [&](const char* key) {
        return request.field(QString::fromLatin1(key)).value_or(QString()).toStdString();
    };
    transactions.push_back(
        {{"id", id},
         {"Code", QStringLiteral("%1-%2").arg(kind).arg(id).toStdString()},
         {"Customer_Code", customer.value_or(0)},
         {"PrintName", text("PrintName")},
         // The back-end keeps the day of the transaction.
         {"Date", date.substr(0, 10)},
         {"ExtStore_Code", *store},
         {"BillAddress", text("BillAddress")},
         {"POSStatus_Code", 0},
         {"WarmStatus_Code", 0},
         {"CustomerType_Code",
          demo::integer(request.field(QStringLiteral("CustomerType_Code"))).value_or(0)},
         {"user", user},
         {"details", *lines},
         {"isVIP", 0},
         {"isForeigner", 0},
         {"isGoCheers", 0},
         {"created_at", demo::now().toStdString()},
         {"updated_at", demo::now().toStdString()},
         {"Type", kind.toStdString()},
         {"Notes", text("Notes")}});
    return demo::done(QStringLiteral("تم الحفظ"), id);
}

// A cancelled transaction gives back what it booked.
HttpResponse inventoryCancel(DemoState& state, const DemoRequest& request) {
    json* transaction =
        demo::findById(demo::table(state, "inventory_transactions"), request.pathId.value_or(0));
    // A second cancel is refused, or the stock would be given back twice.
    if (!transaction || transaction->value("cancelled", false))
        return jsonReply(200, {{"status", false}, {"message", "لا يمكن إلغاء الحركة"}});
    // The two amounts change places: what the line issued is added, and what it added is issued.
    // Cancelling a purchase of 48 takes 48 off the present stock, so movements booked since then
    // are kept. A line whose product is gone is passed over.
    for (const json& line : transaction->value("details", json::array()))
        if (json* product =
                demo::findById(demo::table(state, "products"), line.value("Product_Code", 0)))
            moveStock(*product, quantityOf(line.value("Qty_Issued", json("0"))),
                      quantityOf(line.value("Qty_Added", json("0"))));
    (*transaction)["cancelled"] = true;
    return demo::done(QStringLiteral("تم إلغاء الحركة"));
}

// The stock list's pages.
constexpr int kStockPageSize = 20;

double stockQuantity(const json& product) {
    return quantityOf(product.value("available_qty", json("0")));
}

// Picks the products kept in stock that fit the query, for the paged list and the report alike.
// The result points into the products table, so use it before that table grows or shrinks. "key"
// may stand anywhere in the name, in the same case; an empty one fits every name.
std::vector<const json*> stockProducts(DemoState& state, const DemoRequest& request) {
    const QString key = request.query(QStringLiteral("key")).value_or(QString());
    std::vector<const json*> list;
    for (const json& product : demo::table(state, "products"))
        if (product.value("is_inventory", 0) == 1 &&
            matches(product, "category_id", request.query(QStringLiteral("category_id"))) &&
            QString::fromStdString(product.value("name", "")).contains(key))
            list.push_back(&product);
    // Lowest stock first. The stable sort keeps products of equal quantity in table order, so they
    // don't move between pages from one request to the next.
    if (request.query(QStringLiteral("order_by_qty")) == QStringLiteral("true"))
        std::stable_sort(list.begin(), list.end(), [](const json* a, const json* b) {
            return stockQuantity(*a) < stockQuantity(*b);
        });
    return list;
}

// Sends one page of the filtered list: page 2 holds indexes 20 to 39. A page that is missing, no
// number or below 1 counts as 1, and one past the end gives an empty list.
HttpResponse inventoryStock(DemoState& state, const DemoRequest& request) {
    const std::vector<const json*> all = stockProducts(state, request);
    const qint64 page =
        std::max<qint64>(1, demo::integer(request.query(QStringLiteral("page"))).value_or(1));
    json list = json::array();
    for (size_t i = size_t(page - 1) * kStockPageSize;
         i < all.size() && i < size_t(page) * kStockPageSize; ++i)
        list.push_back(*all[i]);
    return jsonReply(200, {{"status", true}, {"data", list}});
}

// The back office's stock report: every stock product with its quantity and values.
HttpResponse stockReport(DemoState& state, const DemoRequest& request) {
    // The branch only supplies the name under the heading; the rows don't depend on it.
    const json* branch =
        demo::findById(demo::table(state, "branches"),
                       demo::integer(request.query(QStringLiteral("restaurant_id"))).value_or(0));
    QString rows;
    for (const json* product : stockProducts(state, request)) {
        const double quantity = stockQuantity(*product);
        // Stock times price or cost, rounded to the cent: 0.5 at 4.50 gives "2.25". A product
        // without a number under that key shows 0.
        const auto valueAt = [&](const char* key) {
            const json value = product->value(key, json());
            return value.is_number()
                       ? QString::number(demo::Cents::of(quantity * value.get<double>()).amount(),
                                         'g', 15)
                       : QStringLiteral("0");
        };
        // One arg() call with all four texts fills the places in a single pass. With chained
        // calls, a product named "Mix %2" would have the next value written into its name.
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                    .arg(demo::htmlText(product->value("name", json())),
                         demo::htmlText(product->value("available_qty", json())), valueAt("price"),
                         valueAt("cost"));
    }
    const QString page =
        QStringLiteral("<!doctype html><html lang=\"ar\" dir=\"rtl\"><meta charset=\"utf-8\">"
                       "<title>تقرير المخزون</title><h1>تقرير المخزون</h1><p>%1</p>"
                       "<table border=\"1\"><tr><th>المنتج</th><th>الكمية</th>"
                       "<th>بسعر البيع</th><th>بالتكلفة</th></tr>%2</table></html>")
            .arg(branch ? demo::htmlText(branch->value("name", json())) : QString(), rows);
    return {200, "text/html; charset=utf-8", page.toUtf8()};
}

// Whether a day ("yyyy-MM-dd…") falls inside the query's "from_date" and "to_date".
bool inPeriod(const DemoRequest& request, const QString& moment) {
    // Order stamps carry a time, so the day is cut out first. Compared whole,
    // "2024-05-31T21:15:00.000000" would sort after a "to_date" of "2024-05-31" and drop out of
    // its last day.
    const QString day = moment.left(10);
    const auto from = request.query(QStringLiteral("from_date"));
    const auto to = request.query(QStringLiteral("to_date"));
    return !((from && !from->isEmpty() && day < *from) || (to && !to->isEmpty() && day > *to));
}

// A product's history: the lines of the transactions that booked it, each with its header, and
// the lines of the orders that sold it, with the sums of its sales.
HttpResponse productTransactions(DemoState& state, const DemoRequest& request) {
    const auto id = demo::integer(request.query(QStringLiteral("product_id")));
    const json* product = id ? demo::findById(demo::table(state, "products"), *id) : nullptr;
    if (!product)
        return demo::refused(404, QStringLiteral("المنتج غير موجود"));
    json stock = json::array();
    for (const json& transaction : demo::table(state, "inventory_transactions")) {
        // A stock transaction is cancelled by this flag, an order by its status "canceled"; the
        // stored data spells the two differently.
        if (transaction.value("cancelled", false) ||
            !inPeriod(request, QString::fromStdString(transaction.value("Date", ""))))
            continue;
        const json booked = withLines(state, transaction);
        for (json line : booked["details"])
            if (line.value("Product_Code", 0) == *id) {
                line["head"] = json{{"id", transaction["id"]},
                                    {"Code", transaction.value("Code", "")},
                                    {"Type", transaction.value("Type", "")},
                                    {"Date", transaction.value("Date", "")}};
                stock.push_back(line);
            }
    }
    json sales = json::array();
    // Three sums over the same order lines, kept in whole cents. Only the period's depends on the
    // query's dates, and the listed sales are the ones it adds up.
    demo::Cents total;
    demo::Cents period;
    demo::Cents today;
    const QString todayText = demo::now().left(10);
    qint64 lineId = 1;
    for (const json& order : demo::table(state, "orders")) {
        if (order.value("order_status", "") == "canceled")
            continue;
        const QString at = QString::fromStdString(order.value("created_at", ""));
        for (const json& line : order.value("lines", json::array())) {
            // Counted before lines are left out, so a line has the same id whichever product or
            // period is asked for.
            const qint64 number = lineId++;
            if (line.value("food_id", json()) != json(*id))
                continue;
            const demo::Cents amount = demo::lineTotal(line);
            total += amount;
            if (at.left(10) == todayText)
                today += amount;
            if (!inPeriod(request, at))
                continue;
            period += amount;
            sales.push_back({{"id", number},
                             {"order_id", order["id"]},
                             {"food_id", *id},
                             {"price", line.value("price", 0.0)},
                             {"quantity", line.value("quantity", json(1))},
                             {"created_at", at.toStdString()},
                             {"updated_at", at.toStdString()}});
        }
    }
    return jsonReply(200, {{"status", true},
                           {"data",
                            {{"product", *product},
                             {"stock", stock},
                             {"sales", sales},
                             {"total_sales", total.amount()},
                             {"period_sales", period.amount()},
                             {"today_sales", today.amount()}}}});
}

// The recipe lines with the names of their products and unit.
HttpResponse receiptCosts(DemoState& state, const DemoRequest&) {
    json list = json::array();
    for (json line : demo::table(state, "receipt_costs")) {
        // An id that is no integer, or that no record has, gives an empty text, so each recipe
        // line goes out with all three names.
        const auto nameIn = [&state](const char* table, const json& id) {
            const json* record = id.is_number_integer()
                                     ? demo::findById(demo::table(state, table), id.get<qint64>())
                                     : nullptr;
            return record ? record->value("name", json("")) : json("");
        };
        line["pos_product"] = nameIn("products", line.value("pos_item_id", json()));
        line["inv_product"] = nameIn("products", line.value("inv_item_id", json()));
        line["unit"] = nameIn("master", line.value("unit_id", json()));
        list.push_back(line);
    }
    return jsonReply(200, {{"status", true}, {"data", list}});
}

} // namespace

// The {id} of a path reaches its handler as request.pathId. DELETE erases a master entry but only
// flags a stock transaction.
DEMO_ROUTE("GET", "v1/vendor/master/get", true, masterGet)
DEMO_ROUTE("POST", "v1/vendor/master/store", true, masterStore)
DEMO_ROUTE("PUT", "v1/vendor/master/change-status/{id}", true, masterStatus)
DEMO_ROUTE("DELETE", "v1/vendor/master/delete/{id}", true, masterDelete)
DEMO_ROUTE("GET", "v1/vendor/inventory/list", true, inventoryList)
DEMO_ROUTE("GET", "v1/vendor/inventory/show/{id}", true, inventoryShow)
DEMO_ROUTE("DELETE", "v1/vendor/inventory/cancel/{id}", true, inventoryCancel)
DEMO_ROUTE("POST", "v1/vendor/inventory/store", true, inventoryStore)
DEMO_ROUTE("GET", "v1/vendor/inventory/stock", true, inventoryStock)
DEMO_ROUTE("GET", "v1/vendor/inventory/product-transactions", true, productTransactions)
DEMO_ROUTE("GET", "/stock-report", false, stockReport)
DEMO_ROUTE("GET", "v1/vendor/receipt-cost/list", true, receiptCosts)
