/*
 * Creates and edits categories and serves the pictures sent with them. A form or a JSON body is
 * first read into the same CategoryValues, then checked for an empty or taken name, and finally
 * written to the record by saveCategory. The checks come before the table is touched, so a refused
 * request leaves no half-made category. Pictures stay in the state as Base64 under the category's
 * id, and categoryImage decodes them when the address in the record is fetched.
 */
#include "handlers/demo_tables.h"

#include <QByteArray>

namespace {

using demo::json;
using pos::http::HttpResponse;

// A category's values as the category form sends them: a multipart form when it creates one, a
// JSON body when it edits one.
struct CategoryValues {
    // A text or null, never another type: both readers see to that.
    json code;
    // Both readers trim it, which nameTaken relies on when it compares.
    QString name;
    // Base64 of a newly picked picture; none keeps the picture.
    QByteArray image;
    qint64 isPos = 0;
    qint64 isInventory = 0;
    // 0 stands for a main category; saveCategory turns it into the null that the list looks for.
    qint64 parentId = 0;
};

// The values are given by position, so their order must follow the fields of CategoryValues.
// Missing or unreadable numbers become 0, which makes a category without parent_id a main one.
CategoryValues fromForm(const DemoRequest& request) {
    return {demo::textOrNull(request.field(QStringLiteral("code"))),
            request.field(QStringLiteral("name")).value_or(QString()).trimmed(),
            request.field(QStringLiteral("image")).value_or(QString()).toLatin1(),
            demo::integer(request.field(QStringLiteral("is_pos"))).value_or(0),
            demo::integer(request.field(QStringLiteral("is_inventory"))).value_or(0),
            demo::integer(request.field(QStringLiteral("parent_id"))).value_or(0)};
}

// Numbers must be real JSON integers here: the text "1" counts as 0, unlike in the form. A body
// that is no object yields empty values, which updateCategory then refuses for the empty name.
CategoryValues fromJsonBody(const DemoRequest& request) {
    const json body = request.json();
    const auto number = [&body](const char* key) {
        const json value = body.is_object() ? body.value(key, json()) : json();
        return value.is_number_integer() ? value.get<qint64>() : 0;
    };
    const auto text = [&body](const char* key) {
        const json value = body.is_object() ? body.value(key, json()) : json();
        return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
    };
    const json code = body.is_object() ? body.value("code", json()) : json();
    return {code.is_string() ? code : json(), text("name").trimmed(),
            text("image").toLatin1(),         number("is_pos"),
            number("is_inventory"),           number("parent_id")};
}

// The back-end refuses a second category of the same name with a false status and a message.
bool nameTaken(DemoState& state, const QString& name, qint64 exceptId) {
    // Stored names are trimmed as well, so a stored name with spaces around it still blocks the
    // same name. Case matters. The record with exceptId is passed over, so that a category can be
    // saved under its own name.
    for (const json& category : demo::table(state, "categories"))
        if (category.value("id", json()) != json(exceptId) &&
            QString::fromStdString(category.value("name", "")).trimmed() == name)
            return true;
    return false;
}

// Pictures the form sent, kept beside the categories and served back at the address the record
// carries.
void keepPicture(DemoState& state, json& category, const QByteArray& base64,
                 const DemoRequest& request) {
    if (base64.isEmpty())
        return;
    // The record must already have its id, which is the key of the picture and the end of its
    // address.
    const qint64 id = category["id"].get<qint64>();
    // JSON object keys are texts, hence the conversion; a new picture for the same category
    // replaces the old one.
    state.data()["category_images"][std::to_string(id)] = base64.toStdString();
    // The host is the one the client used, so the address is reachable from there. As it does not
    // start with "demo/", withPictureAddress later passes it on unchanged.
    category["image"] = "http://" + request.http.header("Host").toStdString() +
                        "/api/demo/category-images/" + std::to_string(id);
}

// Writes straight into the table's record, so category must be a reference to it and not a copy.
// Everything except the picture is overwritten, even with empty values.
HttpResponse saveCategory(DemoState& state, const DemoRequest& request, json& category,
                          const CategoryValues& values) {
    category["code"] = values.code;
    category["name"] = values.name.toStdString();
    category["is_pos"] = values.isPos;
    category["is_inventory"] = values.isInventory;
    // The list tells main categories by a null parent.
    category["parent_id"] = values.parentId == 0 ? json() : json(values.parentId);
    category["updated_at"] = demo::now().toStdString();
    keepPicture(state, category, values.image, request);
    return demo::done(QStringLiteral("تم حفظ القسم"), category["id"].get<qint64>());
}

// An empty or taken name is refused with status 200 and a false status field, so a client has to
// read the body and not just the code.
HttpResponse storeCategory(DemoState& state, const DemoRequest& request) {
    const CategoryValues values = fromForm(request);
    if (values.name.isEmpty())
        return jsonReply(200, {{"status", false}, {"message", "اسم القسم مطلوب"}});
    // nextId starts at 1, so the 0 excepts none of the ids it gives out.
    if (nameTaken(state, values.name, 0))
        return jsonReply(200, {{"status", false}, {"message", "اسم القسم مستخدم من قبل"}});
    json& all = demo::table(state, "categories");
    // These are the fields the form does not send; saveCategory adds the rest to the same record
    // through back().
    all.push_back({{"id", demo::nextId(all)},
                   {"image", nullptr},
                   {"vendor_id", 1},
                   {"position", 0},
                   {"status", 1},
                   {"priority", 0},
                   {"products_count", 0},
                   {"childes_count", 0},
                   {"created_at", demo::now().toStdString()}});
    return saveCategory(state, request, all.back(), values);
}

HttpResponse updateCategory(DemoState& state, const DemoRequest& request) {
    json* category = demo::findById(demo::table(state, "categories"), request.pathId.value_or(0));
    if (!category)
        return jsonReply(404, {{"status", false}, {"message", "القسم غير موجود"}});
    const CategoryValues values = fromJsonBody(request);
    if (values.name.isEmpty())
        return jsonReply(200, {{"status", false}, {"message", "اسم القسم مطلوب"}});
    // The category's own id is excepted; without that, saving it with an unchanged name would be
    // refused.
    if (nameTaken(state, values.name, *request.pathId))
        return jsonReply(200, {{"status", false}, {"message", "اسم القسم مستخدم من قبل"}});
    return saveCategory(state, request, *category, values);
}

HttpResponse categoryImage(DemoState& state, const DemoRequest& request) {
    // Reading through value() with an empty object as fallback leaves the state unchanged when no
    // picture was ever stored.
    const json images = state.data().value("category_images", json::object());
    const std::string key = std::to_string(request.pathId.value_or(0));
    if (!images.contains(key))
        return {404, "text/plain", "no such picture"};
    // Pictures are stored as Base64 text and go out as the bytes it encodes.
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(images[key]));
    return {200, "application/octet-stream", bytes};
}

} // namespace

DEMO_ROUTE("POST", "v1/vendor/categories", true, storeCategory)
DEMO_ROUTE("PUT", "v1/vendor/categories/{id}", true, updateCategory)
DEMO_ROUTE("GET", "demo/category-images/{id}", false, categoryImage)
