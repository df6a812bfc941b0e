/*
 * Answers the category and product requests of the demo back-end from JSON tables held in
 * DemoState. The two lists filter records by the query and send them with picture addresses; the
 * product list walks the entries of ProductIndex, while the changing handlers work on the tables
 * themselves through references and pointers. Creating and editing a product meet in fillProduct,
 * which takes form texts and JSON numbers alike and needs the product's id to be set already.
 * Price and status changes touch single fields instead. The route lines at the end tie the
 * handlers to methods and paths.
 */
#include "handlers/demo_tables.h"
#include "handlers/product_index.h"

namespace {

using demo::json;
using pos::http::HttpResponse;

constexpr int kPageSize = 20;

// A missing key, a null or a number gives an empty text, so callers can search the result without
// checking its type.
QString textOf(const json& record, const char* key) {
    const json value = record.value(key, json());
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// An absent or empty filter lets the record through, and a filter that is no integer matches
// nothing. A record without the key counts as 0, so a filter of 0 finds it too. A stored value has
// to be a number, because value() throws on a null; fillProduct therefore writes 0 for missing
// flags.
bool flagMatches(const json& record, const char* key, const std::optional<QString>& wanted) {
    if (!wanted || wanted->isEmpty())
        return true;
    bool number = false;
    const qint64 flag = wanted->toLongLong(&number);
    return number && record.value(key, 0) == flag;
}

// The stock-count filter: 1 asks for the products whose count has been entered, 0 for the others.
bool stockMatches(const json& record, const std::optional<QString>& wanted) {
    if (!wanted || wanted->isEmpty())
        return true;
    // The comparison is with a JSON boolean: a missing field counts as not entered, and so would a
    // stored number 1.
    const bool initiated = record.value("stock_initiated", json(false)) == json(true);
    // Any filter text other than 1 asks for the products without a count.
    return initiated == (*wanted == QStringLiteral("1"));
}

// The category filters are tick boxes: 1 asks for the categories with the flag, 0 for all.
bool tickedMatches(const json& record, const char* key, const std::optional<QString>& wanted) {
    return wanted != QStringLiteral("1") || record.value(key, 0) == 1;
}

// Lists one level of the tree: with parent_id=5 the children of category 5, and without a readable
// parent_id the main categories, whose parent is null.
HttpResponse categories(DemoState& state, const DemoRequest& request) {
    const auto parent = demo::integer(request.query(QStringLiteral("parent_id")));
    const QString key = request.query(QStringLiteral("key")).value_or(QString());
    json list = json::array();
    for (const json& category : demo::table(state, "categories")) {
        const json parentId = category.value("parent_id", json());
        const bool level = parent ? parentId == json(*parent) : parentId.is_null();
        // An empty key is contained in every name, so a request without one is not narrowed by
        // name. The search is case-sensitive.
        if (level && textOf(category, "name").contains(key) &&
            tickedMatches(category, "is_pos", request.query(QStringLiteral("is_pos"))) &&
            tickedMatches(category, "is_inventory", request.query(QStringLiteral("is_inventory"))))
            list.push_back(demo::withPictureAddress(category, request));
    }
    return jsonReply(200, list);
}

// The products are checked before the category is looked up, so a category that still has products
// is refused with 422 and stays in the table. A product without a category_id gives null here,
// which equals no id.
HttpResponse deleteCategory(DemoState& state, const DemoRequest& request) {
    json& all = demo::table(state, "categories");
    for (const json& product : demo::table(state, "products"))
        if (product.value("category_id", json()) == json(request.pathId.value_or(0)))
            return demo::refused(422, QStringLiteral("الفئة بها منتجات"));
    if (demo::eraseById(all, request.pathId))
        return demo::done(QStringLiteral("تم حذف الفئة"));
    return demo::refused(404, QStringLiteral("الفئة غير موجودة"));
}

// An index entry may have no text for a name or barcode; a null pointer then simply holds nothing.
bool holds(const std::string* text, const std::string& part) {
    return text && text->find(part) != std::string::npos;
}

// Compares in place through find, without the copy that value() makes for each product. A missing
// key matches nothing, not even a wanted null.
bool hasValue(const json& record, const char* key, const json& wanted) {
    const auto value = record.find(key);
    return value != record.end() && *value == wanted;
}

// Filters and pages in a single walk: matches before the page are counted but not sent, and the
// walk stops once the page is full. A path id of 0, or none, stands for all categories.
HttpResponse categoryFood(DemoState& state, const DemoRequest& request) {
    const json category = json(request.pathId.value_or(0));
    // A part of a text in UTF-8 is a part of its bytes, so the search needs no conversions.
    const std::string key = request.query(QStringLiteral("key")).value_or(QString()).toStdString();
    const auto branch = demo::integer(request.query(QStringLiteral("restaurant_id")));
    const auto barcoded = demo::integer(request.query(QStringLiteral("barcoded")));
    const int page = int(demo::integer(request.query(QStringLiteral("page"))).value_or(1));
    const auto status = request.query(QStringLiteral("status"));
    // The query name is spelled differently from the record's field, stock_initiated; the two must
    // not be mixed up.
    const auto stock = request.query(QStringLiteral("stock_intiated"));
    const auto isPos = request.query(QStringLiteral("is_pos"));
    const auto isInventory = request.query(QStringLiteral("is_inventory"));
    // Page 1 starts at match 0 and page 3 at match 40, since two pages of 20 come before it.
    const int first = (page - 1) * kPageSize;
    json pageOf = json::array();
    // Page 0 would start at -20; it and negative pages get an empty list instead of the first
    // page.
    if (first < 0)
        return jsonReply(200, pageOf);
    int found = 0;
    // The walk ends with the page: the products after it are never sent.
    for (const demo::ProductIndex::Entry& entry : demo::ProductIndex::of(state).entries) {
        // The text test comes first because it reads just the entry's own pointers and drops most
        // non-matching products before their JSON is searched.
        if (!key.empty() && !holds(entry.name, key) && !holds(entry.barcode, key))
            continue;
        const json& product = *entry.product;
        const bool inCategory = category == json(0) || hasValue(product, "category_id", category) ||
                                hasValue(product, "sub_category_id", category);
        // barcoded=1 asks for products with a non-empty barcode, any other integer for those
        // without one.
        const bool hasBarcode = entry.barcode && !entry.barcode->empty();
        // The count has to stay last in the condition: && stops at the first failed filter, so
        // found rises for full matches alone. On page 2 first is 20; the matches numbered 0 to 19
        // raise found to 20 and are skipped, and the next one is sent.
        if (inCategory && (!branch || hasValue(product, "restaurant_id", json(*branch))) &&
            (!barcoded || hasBarcode == (*barcoded == 1)) &&
            flagMatches(product, "status", status) && stockMatches(product, stock) &&
            flagMatches(product, "is_pos", isPos) &&
            flagMatches(product, "is_inventory", isInventory) && found++ >= first) {
            pageOf.push_back(demo::withPictureAddress(product, request));
            if (int(pageOf.size()) == kPageSize)
                break;
        }
    }
    return jsonReply(200, pageOf);
}

// Points into the products table, so changes through it are changes to the state; adding or
// erasing products can make it invalid. An id sent as text finds nothing.
json* productOf(DemoState& state, const json& id) {
    return id.is_number_integer() ? demo::findById(demo::table(state, "products"), id.get<qint64>())
                                  : nullptr;
}

// Fills a product from the form or JSON body of the product form.
void fillProduct(json& product, const json& body) {
    // Form values arrive as texts and JSON values as numbers; both leave here as numbers. A text
    // that is no number becomes 0, while a missing key stays null.
    const auto number = [&](const char* key) {
        const json value = body.value(key, json());
        if (value.is_string())
            return json(QString::fromStdString(value.get<std::string>()).toDouble());
        return value;
    };
    // Missing values are written as null, so an edit replaces these fields rather than merging
    // them and has to send them all.
    for (const char* key : {"description", "barcode"})
        product[key] = body.value(key, json());
    // Ids are cut to integers, so that "7" from a form is stored as 7 and equals the integer ids
    // the filters compare with. A missing id is stored as null, an empty text as 0.
    for (const char* key : {"category_id", "sub_category_id", "unit_id", "sub_unit_id"}) {
        const json value = number(key);
        product[key] = value.is_number() ? json(qint64(value.get<double>())) : json();
    }
    product["price"] = number("price");
    product["cost"] = number("cost");
    product["whole_sale_price"] = number("whole_sale_price");
    product["whole_sale_qty"] = number("whole_sale_qty");
    product["is_pos"] = qint64(number("is_pos").is_number() ? number("is_pos").get<double>() : 0);
    product["is_inventory"] =
        qint64(number("is_inventory").is_number() ? number("is_inventory").get<double>() : 0);
    // The translations arrive as JSON text inside the body, in the JSON form as well. Parsing
    // without exceptions turns broken text into a value that is no array, and the product then
    // keeps its name and translations.
    const json names = json::parse(body.value("translations", std::string("[]")), nullptr, false);
    if (names.is_array() && !names.empty()) {
        // The first translation also supplies the plain name.
        product["name"] = names[0].value("value", "");
        json translations = json::array();
        for (const json& name : names)
            translations.push_back({{"locale", name.value("locale", "")},
                                    {"key", "name"},
                                    {"value", name.value("value", "")}});
        product["translations"] = translations;
    }
    const json options = json::parse(body.value("options", std::string("[]")), nullptr, false);
    product["variations"] = options.is_array() ? options : json::array();
    // Just the presence of the field counts: the picture itself is not stored, and product 12 gets
    // the name uploaded-12.jpg.
    if (body.value("image", json()).is_string())
        product["image"] = "uploaded-" + std::to_string(product["id"].get<qint64>()) + ".jpg";
    product["updated_at"] = demo::now().toStdString();
}

// Every value becomes a text, and of two parts with the same name the later one wins.
json formBody(const DemoRequest& request) {
    json body = json::object();
    for (const auto& part :
         pos::http::multipartParts(request.http.header("Content-Type"), request.http.body))
        body[part.name.toStdString()] = part.value.toStdString();
    return body;
}

HttpResponse storeProduct(DemoState& state, const DemoRequest& request) {
    const json body = formBody(request);
    if (body.value("category_id", "").empty())
        return demo::refused(422, QStringLiteral("الفئة مطلوبة"));
    json& all = demo::table(state, "products");
    // The id is set here, before fillProduct, which builds the picture's name from it. The
    // quantity starts as the text "0" with no count entered; changePrice changes both.
    json product{{"id", demo::nextId(all)},
                 {"status", 1},
                 {"restaurant_id", 1},
                 {"veg", 0},
                 {"tax", 0},
                 {"discount", 0},
                 {"available_qty", "0"},
                 {"stock_initiated", false},
                 {"add_ons", json::array()},
                 {"created_at", demo::now().toStdString()}};
    fillProduct(product, body);
    all.push_back(product);
    return demo::done(QStringLiteral("تمت الحفظ بنجاح"), product["id"].get<qint64>());
}

// A body that is no object is answered like an unknown product. Status, quantity and creation time
// are outside fillProduct and survive the edit.
HttpResponse updateProduct(DemoState& state, const DemoRequest& request) {
    const json body = request.json();
    json* product = body.is_object() ? productOf(state, body.value("id", json())) : nullptr;
    if (!product)
        return demo::refused(404, QStringLiteral("المنتج غير موجود"));
    fillProduct(*product, body);
    return demo::done(QStringLiteral("تمت الحفظ بنجاح"), (*product)["id"].get<qint64>());
}

HttpResponse changePrice(DemoState& state, const DemoRequest& request) {
    const json body = request.json();
    json* product = body.is_object() ? productOf(state, body.value("id", json())) : nullptr;
    if (!product)
        return demo::refused(404, QStringLiteral("المنتج غير موجود"));
    // Unlike fillProduct, a missing or non-numeric value here leaves the stored one as it was.
    for (const char* key : {"price", "whole_sale_qty", "whole_sale_price"})
        if (body.value(key, json()).is_number())
            (*product)[key] = body[key];
    // The quantity comes as a number but is stored as text, 12.5 as "12.5", like the "0" of a new
    // product.
    if (body.value("qty", json()).is_number()) {
        (*product)["available_qty"] = QString::number(body["qty"].get<double>()).toStdString();
        // The first count is entered once.
        (*product)["stock_initiated"] = true;
    }
    return demo::done(QStringLiteral("تم تعديل السعر"));
}

// Changes the product although it is routed as a GET. A missing status is refused in the same way
// as an unknown product.
HttpResponse productStatus(DemoState& state, const DemoRequest& request) {
    json* product =
        productOf(state, json(demo::integer(request.query(QStringLiteral("id"))).value_or(0)));
    const auto status = demo::integer(request.query(QStringLiteral("status")));
    if (!product || !status)
        return demo::refused(404, QStringLiteral("المنتج غير موجود"));
    (*product)["status"] = *status;
    return demo::done(QStringLiteral("تم تعديل الحالة"));
}

HttpResponse deleteProduct(DemoState& state, const DemoRequest& request) {
    const json body = request.json();
    // The id is read from the JSON body, not the path, and must be an integer; anything else ends
    // in the 404 below.
    const json id = body.is_object() ? body.value("id", json()) : json();
    if (id.is_number_integer() && demo::eraseById(demo::table(state, "products"), id.get<qint64>()))
        return demo::done(QStringLiteral("تم حذف المنتج"));
    return jsonReply(404, {{"status", false}, {"message", "المنتج غير موجود"}});
}

} // namespace

DEMO_READ_ROUTE("GET", "v1/vendor/categories", true, categories)
DEMO_ROUTE("DELETE", "v1/vendor/categories/{id}", true, deleteCategory)
DEMO_READ_ROUTE("GET", "v1/vendor/product/products/{id}", true, categoryFood)
DEMO_ROUTE("POST", "v1/vendor/product/store", true, storeProduct)
DEMO_ROUTE("PUT", "v1/vendor/product/update", true, updateProduct)
DEMO_ROUTE("PUT", "v1/vendor/product/change-price", true, changePrice)
DEMO_ROUTE("GET", "v1/vendor/product/status", true, productStatus)
DEMO_ROUTE("DELETE", "v1/vendor/product/delete", true, deleteProduct)
