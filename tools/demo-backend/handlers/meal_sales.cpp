/*
 * Reports how much of each product was sold per day, from the state's daily sales rows. A row
 * holds its age in days, which saleDate turns into a date before the request's bounds are applied,
 * so the same request can give other rows tomorrow.
 */
#include "handlers/demo_tables.h"

#include <QDate>

namespace {

using demo::json;
using pos::http::HttpResponse;

// The seed gives each day's sales of a product as a number of days before today, so the last
// week always has figures.
QString saleDate(const json& sale) {
    return QDate::currentDate()
        .addDays(-sale.value("days_ago", qint64(0)))
        .toString(QStringLiteral("yyyy-MM-dd"));
}

HttpResponse mealSalesDaily(DemoState& state, const DemoRequest& request) {
    const auto food = demo::integer(request.query(QStringLiteral("food_id")));
    const QString from = request.query(QStringLiteral("start_date")).value_or(QString());
    const QString to = request.query(QStringLiteral("end_date")).value_or(QString());
    json rows = json::array();
    for (const json& sale : demo::table(state, "meal_sales_daily")) {
        const qint64 foodId = sale.value("food_id", qint64(0));
        const QString date = saleDate(sale);
        // Both bounds are inclusive, and the texts compare in date order because they are
        // "yyyy-MM-dd". An empty or absent bound is open.
        if ((food && foodId != *food) || (!from.isEmpty() && date < from) ||
            (!to.isEmpty() && date > to))
            continue;
        const json* product = demo::findById(demo::table(state, "products"), foodId);
        // A sale whose product is gone keeps its row, with a null name.
        rows.push_back({{"name", product ? product->value("name", json()) : json()},
                        {"date", date.toStdString()},
                        {"total_quantity", sale.value("total_quantity", json())}});
    }
    return jsonReply(200, {{"status", true}, {"data", rows}});
}

} // namespace

DEMO_ROUTE("GET", "v1/vendor/reports/meal-sales-daily", true, mealSalesDaily)
