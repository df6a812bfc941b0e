#include "support/core/board_orders.h"

#include "support/core/readable_json.h"

#include <QBuffer>
#include <QImage>
#include <nlohmann/json.hpp>

namespace pos::test {

nlohmann::json boardOrderJson(const char* createdAt, const char* patch) {
    auto order = nlohmann::json::parse(R"({
        "id": 812, "order_code": 5012, "order_amount": 150.0, "coupon_discount_amount": 0,
        "total_tax_amount": 0, "payment_status": "unpaid", "order_status": "confirmed",
        "order_type": "take_away", "picked_up": null, "schedule_at": null,
        "customer": {"id": 7, "f_name": "أحمد", "l_name": "علي", "phone": "01001234567"},
        "details": [
            {"id": 1, "quantity": 2, "tax_amount": 0,
             "food": {"id": 31, "name": "برجر", "description": "لحم مشوي", "image": null}},
            {"id": 2, "quantity": 1, "tax_amount": 0,
             "food": {"id": 32, "name": "بطاطس", "description": null, "image": null}}
        ]
    })");
    order["created_at"] = createdAt;
    order.merge_patch(nlohmann::json::parse(patch));
    return order;
}

OrderModel boardOrder(const char* createdAt, const char* patch) {
    return OrderModel::fromJson(pos::test::readable(boardOrderJson(createdAt, patch)));
}

ScopedCurrencySuffix::ScopedCurrencySuffix(const QString& suffix) {
    auto settings = installationSettings();
    settings.currencySuffix = suffix;
    setInstallationSettings(settings);
}

QByteArray pngBytes(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace pos::test
