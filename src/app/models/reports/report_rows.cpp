#include "app/models/reports/report_rows.h"

#include "app/models/json_writing.h"
#include "app/models/reading/fields.h"

#include <QLocale>
#include <nlohmann/json.hpp>

namespace {

nlohmann::ordered_json dayOrNull(const std::optional<QDateTime>& value) {
    return value ? nlohmann::ordered_json(reading::isoDateText(*value).toStdString())
                 : nlohmann::ordered_json();
}

} // namespace

void SalesTotals::readTotals(const reading::Fields& f) {
    totalAmount = f.text("total_amount");
    totalCount = f.text("total_count");
    totalDeliveryAmount = f.text("total_delivery_amount");
    totalDeliveryCount = f.text("total_delivery_count");
    totalTakeAway = f.text("total_take_away");
    totalTakeawayCount = f.text("total_takeaway_count");
    totalPosAway = f.text("total_pos_away");
    totalPosCount = f.text("total_pos_count");
}

void SalesTotals::writeTotals(nlohmann::ordered_json& json) const {
    json["total_amount"] = nullable(totalAmount);
    json["total_count"] = nullable(totalCount);
    json["total_delivery_amount"] = nullable(totalDeliveryAmount);
    json["total_delivery_count"] = nullable(totalDeliveryCount);
    json["total_take_away"] = nullable(totalTakeAway);
    json["total_takeaway_count"] = nullable(totalTakeawayCount);
    json["total_pos_away"] = nullable(totalPosAway);
    json["total_pos_count"] = nullable(totalPosCount);
}

DailySalesModel DailySalesModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    DailySalesModel m;
    m.date = f.dateTime("date");
    m.readTotals(f);
    return m;
}

nlohmann::ordered_json DailySalesModel::toJson() const {
    nlohmann::ordered_json json;
    json["date"] = dayOrNull(date);
    writeTotals(json);
    return json;
}

WeeklySalesModel WeeklySalesModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    WeeklySalesModel m;
    m.readTotals(f);
    m.year = f.integer("year");
    m.week = f.integer("week");
    return m;
}

nlohmann::ordered_json WeeklySalesModel::toJson() const {
    nlohmann::ordered_json json;
    writeTotals(json);
    json["year"] = nullable(year);
    json["week"] = nullable(week);
    return json;
}

MonthlySalesModel MonthlySalesModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    MonthlySalesModel m;
    m.readTotals(f);
    m.year = f.integer("year");
    m.month = f.integer("month");
    return m;
}

nlohmann::ordered_json MonthlySalesModel::toJson() const {
    nlohmann::ordered_json json;
    writeTotals(json);
    json["year"] = nullable(year);
    json["month"] = nullable(month);
    return json;
}

YearlySalesModel YearlySalesModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    YearlySalesModel m;
    m.readTotals(f);
    m.year = f.integer("year");
    return m;
}

nlohmann::ordered_json YearlySalesModel::toJson() const {
    nlohmann::ordered_json json;
    writeTotals(json);
    json["year"] = nullable(year);
    return json;
}

ConsumptionRateDailyModel ConsumptionRateDailyModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {f.text("name"), f.dateTime("date"), f.text("total_quantity")};
}

nlohmann::ordered_json ConsumptionRateDailyModel::toJson() const {
    nlohmann::ordered_json json;
    json["name"] = nullable(name);
    json["date"] = dayOrNull(date);
    json["total_quantity"] = nullable(totalQuantity);
    return json;
}

QString ConsumptionRateDailyModel::formatedDate(const QDate& today) const {
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(date ? date->date() : today, QStringLiteral("yyyy-MM-dd"));
}

ConsumptionRateWeeklyModel ConsumptionRateWeeklyModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {f.text("name"), f.integer("year"), f.integer("week"), f.text("total_quantity")};
}

nlohmann::ordered_json ConsumptionRateWeeklyModel::toJson() const {
    nlohmann::ordered_json json;
    json["name"] = nullable(name);
    json["year"] = nullable(year);
    json["week"] = nullable(week);
    json["total_quantity"] = nullable(totalQuantity);
    return json;
}

ConsumptionRateMonthlyModel ConsumptionRateMonthlyModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {f.text("name"), f.integer("year"), f.integer("month"), f.text("total_quantity")};
}

nlohmann::ordered_json ConsumptionRateMonthlyModel::toJson() const {
    nlohmann::ordered_json json;
    json["name"] = nullable(name);
    json["year"] = nullable(year);
    json["month"] = nullable(month);
    json["total_quantity"] = nullable(totalQuantity);
    return json;
}

ConsumptionRateYearlyModel ConsumptionRateYearlyModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {f.text("name"), f.integer("year"), f.text("total_quantity")};
}

nlohmann::ordered_json ConsumptionRateYearlyModel::toJson() const {
    nlohmann::ordered_json json;
    json["name"] = nullable(name);
    json["year"] = nullable(year);
    json["total_quantity"] = nullable(totalQuantity);
    return json;
}

MostSoldProductsModel MostSoldProductsModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {f.text("name"), f.text("total_quantity")};
}

nlohmann::ordered_json MostSoldProductsModel::toJson() const {
    nlohmann::ordered_json json;
    json["name"] = nullable(name);
    json["total_quantity"] = nullable(totalQuantity);
    return json;
}

PeakHoursModel PeakHoursModel::fromJson(const reading::Value& json) {
    const reading::Fields f(json);
    return {f.integer("hour"), f.integer("day_of_week"), f.integer("total_orders")};
}

nlohmann::ordered_json PeakHoursModel::toJson() const {
    nlohmann::ordered_json json;
    json["hour"] = nullable(hour);
    json["day_of_week"] = nullable(dayOfWeek);
    json["total_orders"] = nullable(totalOrders);
    return json;
}
