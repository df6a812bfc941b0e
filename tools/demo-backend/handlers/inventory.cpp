#include "handlers/demo_tables.h"

namespace {

using demo::json;
using pos::http::HttpResponse;

json codeEntry(const json& entry) {
    json form;
    for (const char* key : {"id", "code", "name", "active", "parent_id", "value"})
        form[key] = entry.value(key, json());
    return form;
}

bool matches(const json& record, const char* key, const std::optional<QString>& wanted) {
    if (!wanted || wanted->isEmpty())
        return true;
    const json value = record.value(key, json());
    return value.is_number_integer()
               ? QString::number(value.get<qint64>()) == *wanted
               : value.is_string() && value.get<std::string>() == wanted->toStdString();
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
    const QString value = request.field(QStringLiteral("value")).value_or(QString());
    (*entry)["value"] = (value.isEmpty() ? QStringLiteral("1") : value).toStdString();
    (*entry)["parent_id"] = demo::integer(request.field(QStringLiteral("parent_id"))).value_or(0);
    return demo::done(QStringLiteral("تم الحفظ"), (*entry)["id"].get<qint64>());
}

HttpResponse masterStatus(DemoState& state, const DemoRequest& request) {
    json* entry = demo::findById(demo::table(state, "master"), request.pathId.value_or(0));
    const json body = request.json();
    if (!entry || !body.is_object() || !body.value("active", json()).is_number_integer())
        return demo::refused(404, QStringLiteral("غير موجود"));
    (*entry)["active"] = body["active"];
    return demo::done(QStringLiteral("تم تعديل الحالة"));
}

HttpResponse masterDelete(DemoState& state, const DemoRequest& request) {
    if (demo::eraseById(demo::table(state, "master"), request.pathId))
        return demo::done(QStringLiteral("تم الحذف"));
    return jsonReply(200, {{"status", false}, {"message", "غير موجود"}});
}

// A transaction with its lines, each carrying its product and unit.
json withLines(DemoState& state, const json& transaction) {
    json form = transaction;
    json lines = json::array();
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

HttpResponse inventoryCancel(DemoState& state, const DemoRequest& request) {
    json* transaction =
        demo::findById(demo::table(state, "inventory_transactions"), request.pathId.value_or(0));
    if (!transaction || transaction->value("cancelled", false))
        return jsonReply(200, {{"status", false}, {"message", "لا يمكن إلغاء الحركة"}});
    (*transaction)["cancelled"] = true;
    return demo::done(QStringLiteral("تم إلغاء الحركة"));
}

HttpResponse inventoryStock(DemoState& state, const DemoRequest& request) {
    const QString key = request.query(QStringLiteral("key")).value_or(QString());
    json list = json::array();
    for (const json& product : demo::table(state, "products"))
        if (product.value("is_inventory", 0) == 1 &&
            matches(product, "category_id", request.query(QStringLiteral("category_id"))) &&
            QString::fromStdString(product.value("name", "")).contains(key))
            list.push_back(product);
    if (request.query(QStringLiteral("order_by_qty")) == QStringLiteral("true"))
        std::sort(list.begin(), list.end(), [](const json& a, const json& b) {
            return QString::fromStdString(a.value("available_qty", "0")).toDouble() <
                   QString::fromStdString(b.value("available_qty", "0")).toDouble();
        });
    return jsonReply(200, {{"status", true}, {"data", list}});
}

HttpResponse productTransactions(DemoState& state, const DemoRequest& request) {
    const auto id = demo::integer(request.query(QStringLiteral("product_id")));
    const json* product = id ? demo::findById(demo::table(state, "products"), *id) : nullptr;
    if (!product)
        return demo::refused(404, QStringLiteral("المنتج غير موجود"));
    json stock = json::array();
    for (const json& transaction : demo::table(state, "inventory_transactions"))
        for (json line : transaction.value("details", json::array()))
            if (line.value("Product_Code", 0) == *id) {
                line["head"] = json{{"id", transaction["id"]},
                                    {"Type", transaction.value("Type", "")},
                                    {"Date", transaction.value("Date", "")}};
                stock.push_back(line);
            }
    return jsonReply(200, {{"status", true},
                           {"data",
                            {{"product", *product},
                             {"stock", stock},
                             {"sales", json::array()},
                             {"total_sales", product->value("order_count", 0)},
                             {"period_sales", 0},
                             {"today_sales", 0}}}});
}

// The recipe lines with the names of their products and unit.
HttpResponse receiptCosts(DemoState& state, const DemoRequest&) {
    json list = json::array();
    for (json line : demo::table(state, "receipt_costs")) {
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

DEMO_ROUTE("GET", "v1/vendor/master/get", true, masterGet)
DEMO_ROUTE("POST", "v1/vendor/master/store", true, masterStore)
DEMO_ROUTE("PUT", "v1/vendor/master/change-status/{id}", true, masterStatus)
DEMO_ROUTE("DELETE", "v1/vendor/master/delete/{id}", true, masterDelete)
DEMO_ROUTE("GET", "v1/vendor/inventory/list", true, inventoryList)
DEMO_ROUTE("GET", "v1/vendor/inventory/show/{id}", true, inventoryShow)
DEMO_ROUTE("DELETE", "v1/vendor/inventory/cancel/{id}", true, inventoryCancel)
DEMO_ROUTE("GET", "v1/vendor/inventory/stock", true, inventoryStock)
DEMO_ROUTE("GET", "v1/vendor/inventory/product-transactions", true, productTransactions)
DEMO_ROUTE("GET", "v1/vendor/receipt-cost/list", true, receiptCosts)
