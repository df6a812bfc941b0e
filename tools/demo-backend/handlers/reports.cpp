#include "handlers/demo_tables.h"
#include "handlers/order_forms.h"

#include <QDate>
#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

// The back office's reports, summed from the demo's orders and its products' daily sales. Totals
// and quantities travel as texts, years, weeks, months, hours and counts as integers, as the
// real back-end sends them. Bare dates give the last thirty days. The names stay apart from
// the other handlers' that a unity build compiles with these.
namespace demo_reports {

using demo::json;
using pos::http::HttpResponse;

constexpr qint64 kReportDefaultDays = 30;

struct ReportRange {
    QDate from;
    QDate to;

    bool holds(const QDate& day) const { return day.isValid() && day >= from && day <= to; }
};

QDate reportToday() {
    return QDate::fromString(demo::now().left(10), Qt::ISODate);
}

// A date that is missing, empty or no date leaves that end at the default period's, which ends
// on `today`.
ReportRange reportRange(const DemoRequest& request, const QDate& today = reportToday()) {
    auto day = [&request](const char* key) {
        return QDate::fromString(request.query(QString::fromLatin1(key)).value_or(QString()),
                                 QStringLiteral("yyyy-MM-dd"));
    };
    const QDate from = day("start_date");
    const QDate to = day("end_date");
    return {from.isValid() ? from : today.addDays(1 - kReportDefaultDays),
            to.isValid() ? to : today};
}

std::string amountText(demo::Cents amount) {
    return QString::number(amount.amount(), 'f', 2).toStdString();
}

std::string quantityText(double quantity) {
    return QString::number(quantity).toStdString();
}

HttpResponse reportReply(json rows) {
    return jsonReply(200, {{"status", true}, {"data", std::move(rows)}});
}

// --- sales ---------------------------------------------------------------------------------

struct SalesSums {
    demo::Cents amount[4]; // all, delivery, take-away, hall
    qint64 count[4] = {0, 0, 0, 0};

    void add(const std::string& type, demo::Cents value) {
        const int kind = type == "delivery" ? 1 : type == "take_away" ? 2 : type == "pos" ? 3 : 0;
        amount[0] += value;
        ++count[0];
        if (kind != 0) {
            amount[kind] += value;
            ++count[kind];
        }
    }

    json row() const {
        return {{"total_amount", amountText(amount[0])},
                {"total_count", std::to_string(count[0])},
                {"total_delivery_amount", amountText(amount[1])},
                {"total_delivery_count", std::to_string(count[1])},
                {"total_take_away", amountText(amount[2])},
                {"total_takeaway_count", std::to_string(count[2])},
                {"total_pos_away", amountText(amount[3])},
                {"total_pos_count", std::to_string(count[3])}};
    }
};

// An order the sales reports count: the day's orders that were not cancelled, and the seed's
// "past_orders", a few a day over the weeks before the demo started, so that the reports have
// history whenever the demo runs. The past ones live in a table of their own, out of the boards'
// and the shift's way.
struct PlacedOrder {
    QDateTime at;
    std::string type;
    demo::Cents amount;
};

std::vector<PlacedOrder> placedOrders(DemoState& state, const ReportRange& range) {
    std::vector<PlacedOrder> placed;
    auto keep = [&placed, &range](PlacedOrder order) {
        if (range.holds(order.at.date()))
            placed.push_back(std::move(order));
    };
    for (const json& order : demo::table(state, "orders"))
        if (order.value("order_status", "") != "canceled")
            keep({QDateTime::fromString(
                      QString::fromStdString(order.value("created_at", std::string())).left(19),
                      Qt::ISODate),
                  order.value("order_type", ""), demo::orderAmount(state, order)});
    const QDate started = demo::startedAt().date();
    for (const json& order : demo::table(state, "past_orders"))
        keep({QDateTime(started.addDays(-order.value("days_ago", qint64(1))),
                        QTime(int(order.value("hour", qint64(12))), 0)),
              order.value("order_type", ""), demo::Cents::of(order.value("amount", 0.0))});
    return placed;
}

// The orders placed within the range, each under the period `key` gives it.
template <typename Key>
std::map<Key, SalesSums> salesBy(DemoState& state, const ReportRange& range,
                                 const std::function<Key(const QDate&)>& key) {
    std::map<Key, SalesSums> sums;
    for (const PlacedOrder& order : placedOrders(state, range))
        sums[key(order.at.date())].add(order.type, order.amount);
    return sums;
}

using YearAndPart = std::pair<int, int>;

YearAndPart monthOf(const QDate& day) {
    return {day.year(), day.month()};
}

YearAndPart yearOf(const QDate& day) {
    return {day.year(), 0};
}

YearAndPart isoWeek(const QDate& day) {
    int year = 0;
    const int week = day.weekNumber(&year);
    return {year, week};
}

HttpResponse dailySales(DemoState& state, const DemoRequest& request) {
    json rows = json::array();
    for (const auto& [day, sums] :
         salesBy<QDate>(state, reportRange(request), [](const QDate& d) { return d; })) {
        json row = {{"date", day.toString(QStringLiteral("yyyy-MM-dd")).toStdString()}};
        row.update(sums.row());
        rows.push_back(row);
    }
    return reportReply(rows);
}

HttpResponse periodSales(DemoState& state, const DemoRequest& request, const char* part,
                         const std::function<YearAndPart(const QDate&)>& key) {
    json rows = json::array();
    for (const auto& [period, sums] : salesBy<YearAndPart>(state, reportRange(request), key)) {
        json row = sums.row();
        row["year"] = period.first;
        if (part)
            row[part] = period.second;
        rows.push_back(row);
    }
    return reportReply(rows);
}

HttpResponse weeklySales(DemoState& state, const DemoRequest& request) {
    return periodSales(state, request, "week", isoWeek);
}

HttpResponse monthlySales(DemoState& state, const DemoRequest& request) {
    return periodSales(state, request, "month", [](const QDate& d) {
        return YearAndPart{d.year(), d.month()};
    });
}

HttpResponse yearlySales(DemoState& state, const DemoRequest& request) {
    return periodSales(state, request, nullptr, [](const QDate& d) {
        return YearAndPart{d.year(), 0};
    });
}

HttpResponse peakHours(DemoState& state, const DemoRequest& request) {
    const ReportRange range = reportRange(request);
    // (hour, day of the week counted from Sunday as 1) -> orders
    std::map<std::pair<int, int>, qint64> counts;
    for (const PlacedOrder& order : placedOrders(state, range))
        ++counts[{order.at.time().hour(), order.at.date().dayOfWeek() % 7 + 1}];
    std::vector<std::pair<std::pair<int, int>, qint64>> busiest(counts.begin(), counts.end());
    std::stable_sort(busiest.begin(), busiest.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    json rows = json::array();
    for (const auto& [slot, orders] : busiest)
        rows.push_back(
            {{"hour", slot.first}, {"day_of_week", slot.second}, {"total_orders", orders}});
    return reportReply(rows);
}

// --- products ------------------------------------------------------------------------------

// One product's sales of one day. The seed gives them as a number of days before the machine's
// today, whatever the demo's clock says, so that the product screen's last week always has
// figures; their reports' default period ends on that day too.
struct ProductSale {
    qint64 foodId;
    json name;
    QDate day;
    double quantity;
    json quantityText;
};

std::vector<ProductSale> productSales(DemoState& state, const ReportRange& range,
                                      const std::optional<qint64>& food = std::nullopt) {
    std::vector<ProductSale> sales;
    for (const json& sale : demo::table(state, "meal_sales_daily")) {
        const qint64 foodId = sale.value("food_id", qint64(0));
        const QDate day = QDate::currentDate().addDays(-sale.value("days_ago", qint64(0)));
        if ((food && foodId != *food) || !range.holds(day))
            continue;
        const json* product = demo::findById(demo::table(state, "products"), foodId);
        const json quantity = sale.value("total_quantity", json());
        sales.push_back({foodId, product ? product->value("name", json()) : json(), day,
                         quantity.is_string()
                             ? QString::fromStdString(quantity.get<std::string>()).toDouble()
                             : 0.0,
                         quantity});
    }
    return sales;
}

HttpResponse mealSalesDaily(DemoState& state, const DemoRequest& request) {
    const auto food = demo::integer(request.query(QStringLiteral("food_id")));
    json rows = json::array();
    for (const ProductSale& sale :
         productSales(state, reportRange(request, QDate::currentDate()), food))
        rows.push_back({{"name", sale.name},
                        {"date", sale.day.toString(QStringLiteral("yyyy-MM-dd")).toStdString()},
                        {"total_quantity", sale.quantityText}});
    return reportReply(rows);
}

// Each product's quantity per period, in the order of the periods and then of the products.
HttpResponse periodMealSales(DemoState& state, const DemoRequest& request, const char* part,
                             const std::function<YearAndPart(const QDate&)>& key) {
    std::map<std::pair<YearAndPart, qint64>, std::pair<json, double>> sums;
    for (const ProductSale& sale :
         productSales(state, reportRange(request, QDate::currentDate()))) {
        auto& [name, quantity] = sums[{key(sale.day), sale.foodId}];
        name = sale.name;
        quantity += sale.quantity;
    }
    json rows = json::array();
    for (const auto& [slot, sum] : sums) {
        json row = {{"name", sum.first}, {"year", slot.first.first}};
        if (part)
            row[part] = slot.first.second;
        row["total_quantity"] = quantityText(sum.second);
        rows.push_back(row);
    }
    return reportReply(rows);
}

HttpResponse mealSalesWeekly(DemoState& state, const DemoRequest& request) {
    return periodMealSales(state, request, "week", isoWeek);
}

HttpResponse mealSalesMonthly(DemoState& state, const DemoRequest& request) {
    return periodMealSales(state, request, "month", [](const QDate& d) {
        return YearAndPart{d.year(), d.month()};
    });
}

HttpResponse mealSalesYearly(DemoState& state, const DemoRequest& request) {
    return periodMealSales(state, request, nullptr, [](const QDate& d) {
        return YearAndPart{d.year(), 0};
    });
}

// The products sold in the range, the best sellers first or last.
HttpResponse rankedProducts(DemoState& state, const DemoRequest& request, bool bestFirst) {
    std::map<qint64, std::pair<json, double>> sums;
    for (const ProductSale& sale :
         productSales(state, reportRange(request, QDate::currentDate()))) {
        sums[sale.foodId].first = sale.name;
        sums[sale.foodId].second += sale.quantity;
    }
    std::vector<std::pair<json, double>> ranked;
    for (const auto& [id, sum] : sums)
        ranked.push_back(sum);
    std::stable_sort(ranked.begin(), ranked.end(), [bestFirst](const auto& a, const auto& b) {
        return bestFirst ? a.second > b.second : a.second < b.second;
    });
    json rows = json::array();
    for (const auto& [name, quantity] : ranked)
        rows.push_back({{"name", name}, {"total_quantity", quantityText(quantity)}});
    return reportReply(rows);
}

HttpResponse mostSold(DemoState& state, const DemoRequest& request) {
    return rankedProducts(state, request, true);
}

HttpResponse leastSold(DemoState& state, const DemoRequest& request) {
    return rankedProducts(state, request, false);
}

} // namespace demo_reports

DEMO_ROUTE("GET", "v1/vendor/reports/daily-sales", true, demo_reports::dailySales)
DEMO_ROUTE("GET", "v1/vendor/reports/weekly-sales", true, demo_reports::weeklySales)
DEMO_ROUTE("GET", "v1/vendor/reports/monthly-sales", true, demo_reports::monthlySales)
DEMO_ROUTE("GET", "v1/vendor/reports/yearly-sales", true, demo_reports::yearlySales)
DEMO_ROUTE("GET", "v1/vendor/reports/meal-sales-daily", true, demo_reports::mealSalesDaily)
DEMO_ROUTE("GET", "v1/vendor/reports/meal-sales-weekly", true, demo_reports::mealSalesWeekly)
DEMO_ROUTE("GET", "v1/vendor/reports/meal-sales-monthly", true, demo_reports::mealSalesMonthly)
DEMO_ROUTE("GET", "v1/vendor/reports/meal-sales-yearly", true, demo_reports::mealSalesYearly)
DEMO_ROUTE("GET", "v1/vendor/reports/least-sold-products", true, demo_reports::leastSold)
DEMO_ROUTE("GET", "v1/vendor/reports/most-sold-products", true, demo_reports::mostSold)
DEMO_ROUTE("GET", "v1/vendor/reports/peak-hours", true, demo_reports::peakHours)
