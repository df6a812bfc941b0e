#include "app/data/online/barcode_data_feature.h"

#include "app/core/functions/dialogs.h"
#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "app/data/online/reading_off_thread.h"
#include "app/data/online/reply_reading.h"
#include "app/models/json_writing.h"

using nlohmann::ordered_json;

QCoro::Task<std::optional<MealModel>> BarcodeDataFeature::getBarcodedItem(QString barcode,
                                                                          OptInt restaurantId) {
    const ordered_json params{{"barcode", replies::text(barcode)},
                              {"restaurant_id", nullable(restaurantId)}};
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().barcodeProduct, params, true);
    if (!replies::requiredBoolean(reply))
        co_return std::nullopt;
    co_return co_await replies::readOffThread(reply, &replies::dataRecord<MealModel>);
}

QCoro::Task<> BarcodeDataFeature::addBarCode(QString barcode, qint64 foodId, OptInt restaurantId) {
    const ordered_json body{{"barcode", replies::text(barcode)},
                            {"restaurant_id", nullable(restaurantId)},
                            {"food_id", foodId}};
    const pos::ApiReply reply =
        co_await ApiRequest::postRequest(body, endPoints().addBarcodeProduct, true);
    if (replies::requiredBoolean(reply))
        renderSuccess(QStringLiteral("تم الحفظ بنجاح"));
    else
        renderError(QString());
}

QCoro::Task<bool> BarcodeDataFeature::removeBarcode(qint64 productId) {
    const ordered_json params{{"product_id", productId}};
    const pos::ApiReply reply =
        co_await ApiRequest::getRequest(endPoints().removeBarcodeProduct, params, true);
    co_return replies::requiredBoolean(reply);
}
