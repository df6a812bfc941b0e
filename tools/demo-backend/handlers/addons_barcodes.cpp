#include "handlers/demo_tables.h"
#include "handlers/product_index.h"

namespace {

using demo::json;
using pos::http::HttpResponse;

HttpResponse addons(DemoState& state, const DemoRequest&) {
    return jsonReply(200, demo::table(state, "addons"));
}

HttpResponse storeAddon(DemoState& state, const DemoRequest& request) {
    const auto name = request.field(QStringLiteral("name"));
    const auto price = demo::decimal(request.field(QStringLiteral("price")));
    if (!name || name->isEmpty() || !price)
        return demo::refused(422, QStringLiteral("الاسم والسعر مطلوبان"));
    json& all = demo::table(state, "addons");
    const qint64 id = demo::nextId(all);
    all.push_back({{"id", id}, {"name", name->toStdString()}, {"price", *price}, {"status", 1}});
    return demo::done(QStringLiteral("تمت الإضافة"), id);
}

HttpResponse updateAddon(DemoState& state, const DemoRequest& request) {
    json* addon = demo::findById(demo::table(state, "addons"), request.pathId.value_or(0));
    const json body = request.json();
    if (!addon || !body.is_object())
        return demo::refused(404, QStringLiteral("الإضافة غير موجودة"));
    if (body.value("name", json()).is_string())
        (*addon)["name"] = body["name"];
    if (body.value("price", json()).is_number())
        (*addon)["price"] = body["price"].get<double>();
    return demo::done(QStringLiteral("تم التعديل"));
}

HttpResponse deleteAddon(DemoState& state, const DemoRequest& request) {
    if (demo::eraseById(demo::table(state, "addons"), request.pathId))
        return demo::done(QStringLiteral("تم الحذف"));
    return demo::refused(404, QStringLiteral("الإضافة غير موجودة"));
}

HttpResponse addonStatus(DemoState& state, const DemoRequest& request) {
    json* addon = demo::findById(demo::table(state, "addons"), request.pathId.value_or(0));
    const auto status = demo::integer(request.field(QStringLiteral("status")));
    if (!addon || !status)
        return demo::refused(404, QStringLiteral("الإضافة غير موجودة"));
    (*addon)["status"] = *status;
    return demo::done(QStringLiteral("تم تعديل الحالة"));
}

QStringList barcodesOf(const json& product) {
    const json value = product.value("barcode", json());
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                                   .split(QLatin1Char(','), Qt::SkipEmptyParts)
                             : QStringList();
}

// Whether one of the product's comma-separated codes is `code`, read in place.
bool hasBarcode(const json& product, const std::string& code) {
    const auto value = product.find("barcode");
    if (code.empty() || value == product.end() || !value->is_string())
        return false;
    const std::string& codes = value->get_ref<const std::string&>();
    for (std::size_t at = codes.find(code); at != std::string::npos;
         at = codes.find(code, at + 1)) {
        const std::size_t end = at + code.size();
        if ((at == 0 || codes[at - 1] == ',') && (end == codes.size() || codes[end] == ','))
            return true;
    }
    return false;
}

HttpResponse barcodeProduct(DemoState& state, const DemoRequest& request) {
    const std::string code =
        request.query(QStringLiteral("barcode")).value_or(QString()).trimmed().toStdString();
    const auto& byCode = demo::ProductIndex::of(state).byCode;
    if (const auto found = byCode.find(code); found != byCode.end())
        return jsonReply(200, {{"status", true}, {"data", *found->second}});
    return jsonReply(200, {{"status", false}, {"message", "لا يوجد منتج بهذا الباركود"}});
}

HttpResponse addBarcode(DemoState& state, const DemoRequest& request) {
    const QString code = request.field(QStringLiteral("barcode")).value_or(QString()).trimmed();
    json* product =
        demo::findById(demo::table(state, "products"),
                       demo::integer(request.field(QStringLiteral("food_id"))).value_or(0));
    if (!product || code.isEmpty())
        return jsonReply(200, {{"status", false}, {"message", "بيانات غير صحيحة"}});
    for (const json& other : demo::table(state, "products"))
        if (hasBarcode(other, code.toStdString()))
            return jsonReply(200, {{"status", false}, {"message", "الباركود مستخدم"}});
    QStringList codes = barcodesOf(*product);
    codes << code;
    (*product)["barcode"] = codes.join(QLatin1Char(',')).toStdString();
    return jsonReply(200, {{"status", true}, {"message", "تم الحفظ بنجاح"}});
}

HttpResponse removeBarcode(DemoState& state, const DemoRequest& request) {
    json* product =
        demo::findById(demo::table(state, "products"),
                       demo::integer(request.query(QStringLiteral("product_id"))).value_or(0));
    if (!product)
        return jsonReply(200, {{"status", false}, {"message", "المنتج غير موجود"}});
    (*product)["barcode"] = nullptr;
    return jsonReply(200, {{"status", true}, {"message", "تم الحذف"}});
}

} // namespace

DEMO_ROUTE("GET", "v1/vendor/addons", true, addons)
DEMO_ROUTE("POST", "v1/vendor/addons", true, storeAddon)
DEMO_ROUTE("PUT", "v1/vendor/addons/{id}", true, updateAddon)
DEMO_ROUTE("DELETE", "v1/vendor/addons/{id}", true, deleteAddon)
DEMO_ROUTE("POST", "v1/vendor/addons/{id}/status", true, addonStatus)
DEMO_READ_ROUTE("GET", "v1/categories/barcode-product", true, barcodeProduct)
DEMO_ROUTE("POST", "v1/categories/add-barcode-product", true, addBarcode)
DEMO_ROUTE("GET", "v1/categories/remove-barcode-product", true, removeBarcode)
