#include "app/data/online/products_remote_datasource.h"

#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "app/data/online/list_request.h"
#include "app/data/online/reply_reading.h"
#include "app/models/json_writing.h"
#include "platform/core/http/json_body.h"
#include "platform/core/image_compressor.h"

#include <QDebug>
#include <QStringList>
#include <qcoro/qcorotask.h>

using nlohmann::ordered_json;

namespace {

// The ids written like a list literal without its brackets: "3, 5, 8".
QString addonIds(const std::vector<AddOns>& addOns) {
    QStringList ids;
    for (const AddOns& addOn : addOns)
        ids << (addOn.id ? QString::number(*addOn.id) : QStringLiteral("null"));
    return ids.join(QStringLiteral(", "));
}

ordered_json idOf(const std::optional<CategoryModel>& category) {
    return category ? nullable(category->id) : ordered_json();
}

ordered_json idOf(const std::optional<MasterCodeModel>& unit) {
    return unit ? ordered_json(std::int64_t(unit->id)) : ordered_json();
}

ordered_json translations(const QString& name, const QString& nameEn) {
    return ordered_json::array({ordered_json{{"value", replies::text(name)}, {"locale", "ar"}},
                                ordered_json{{"value", replies::text(nameEn)}, {"locale", "en"}}});
}

} // namespace

ordered_json productBody(const ProductDraft& draft, const OptText& imageBase64) {
    ordered_json options = ordered_json::array();
    for (const Variations& group : draft.variations)
        options.push_back(group.toJson());
    const ordered_json posFlag = replies::flag(draft.isPos);
    const ordered_json inventoryFlag = replies::flag(draft.isInventory);
    return ordered_json{{"id", nullable(draft.id)},
                        {"pos_product", posFlag},
                        {"inventory_product", inventoryFlag},
                        {"description", nullable(draft.description)},
                        {"category_id", nullable(draft.category.id)},
                        {"sub_category_id", idOf(draft.subCategory)},
                        {"addon_ids", replies::text(addonIds(draft.addOns))},
                        {"options", pos::http::jsonBody(options).toStdString()},
                        {"translations", translations(draft.name, draft.nameEn).dump()},
                        {"veg", 0},
                        {"restaurant_id", 1},
                        {"price", draft.price.toJson()},
                        {"discount", 0},
                        {"image", nullable(imageBase64)},
                        {"unit_id", idOf(draft.unit)},
                        {"sub_unit_id", idOf(draft.subUnit)},
                        {"is_pos", posFlag},
                        {"is_inventory", inventoryFlag},
                        {"qty", draft.qty.toJson()},
                        {"barcode", replies::text(draft.barcode)},
                        {"whole_sale_price", draft.wholeSalePrice.toJson()},
                        {"whole_sale_qty", draft.minWholeSaleQty.toJson()},
                        {"cost", draft.cost.toJson()}};
}

QCoro::Task<std::vector<AddOns>> ProductsRemoteDatasource::getAddOns() {
    auto reading = replies::getList<AddOns>(endPoints().addons, nullptr);
    co_return co_await std::move(reading);
}

QCoro::Task<bool> ProductsRemoteDatasource::storeAddons(OptInt id, QString name, Number price) {
    const ordered_json body{{"name", replies::text(name)}, {"price", price.toJson()}};
    pos::ApiReply reply;
    if (id)
        reply = co_await ApiRequest::putRequest(body, endPoints().addOnsWithId(int(*id)));
    else
        reply = co_await ApiRequest::postRequest(body, endPoints().addons, true);
    co_return reply.statusCode == 200;
}

QCoro::Task<bool> ProductsRemoteDatasource::deleteAddons(qint64 id) {
    const pos::ApiReply reply =
        co_await ApiRequest::deleteRequest(endPoints().addOnsWithId(int(id)));
    co_return reply.statusCode == 200;
}

QCoro::Task<bool> ProductsRemoteDatasource::updateAddonsStatus(qint64 id, int status) {
    const ordered_json body{{"status", status}};
    try {
        const pos::ApiReply reply = co_await ApiRequest::postRequest(
            body, endPoints().updateStatusAddOnsWithId(int(id)), true);
        co_return reply.statusCode == 200;
    } catch (const std::exception& error) {
        qWarning() << "changing an add-on's status failed:" << error.what();
        co_return false;
    }
}

QCoro::Task<bool> ProductsRemoteDatasource::storeProduct(ProductDraft draft) {
    OptText image;
    if (draft.image)
        image = QString::fromLatin1(pos::compressImageFile(*draft.image, 40).toBase64());
    const ordered_json body = productBody(draft, image);
    pos::ApiReply reply;
    if (draft.id)
        reply = co_await ApiRequest::putRequest(body, endPoints().productUpdate);
    else
        reply = co_await ApiRequest::postRequest(body, endPoints().productStore, true);
    replies::debugBody("store product", reply);
    co_return reply.statusCode == 200;
}

QCoro::Task<bool> ProductsRemoteDatasource::updatePrice(qint64 id, OptNumber minWholeSaleQty,
                                                        OptNumber price, OptNumber qty,
                                                        OptNumber wholeSalePrice) {
    const ordered_json body{{"id", id},
                            {"price", nullable(price)},
                            {"whole_sale_qty", nullable(minWholeSaleQty)},
                            {"whole_sale_price", nullable(wholeSalePrice)},
                            {"qty", nullable(qty)}};
    const pos::ApiReply reply = co_await ApiRequest::putRequest(body, endPoints().changePrice);
    co_return reply.statusCode == 200;
}

QCoro::Task<bool> ProductsRemoteDatasource::updateStatus(qint64 id, bool active) {
    const ordered_json params{{"id", id}, {"status", replies::flag(active)}};
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().productStatus, params, true);
    co_return reply.statusCode == 200;
}

QCoro::Task<ResponseModel> ProductsRemoteDatasource::deleteProduct(qint64 id) {
    const ordered_json body{{"id", id}};
    const pos::ApiReply reply = co_await ApiRequest::deleteRequest(endPoints().productDelete, body);
    co_return ResponseModel::fromMap(reply.data);
}
