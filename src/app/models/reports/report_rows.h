#pragma once

#include "app/models/field_types.h"
#include "platform/core/json/value_fwd.h"

#include <QDateTime>
#include <nlohmann/json_fwd.hpp>

namespace reading {
class Fields;
}

// The eight totals of a sales row. The back-end sends amounts and counts as texts and the rows
// keep them so; the screens format or parse them.
struct SalesTotals {
    OptText totalAmount;
    OptText totalCount;
    OptText totalDeliveryAmount;
    OptText totalDeliveryCount;
    OptText totalTakeAway;
    OptText totalTakeawayCount;
    OptText totalPosAway;
    OptText totalPosCount;

protected:
    void readTotals(const reading::Fields& f);
    void writeTotals(nlohmann::ordered_json& json) const;
};

struct DailySalesModel : SalesTotals {
    std::optional<QDateTime> date;

    static DailySalesModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

struct WeeklySalesModel : SalesTotals {
    OptInt year;
    OptInt week;

    static WeeklySalesModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

struct MonthlySalesModel : SalesTotals {
    OptInt year;
    OptInt month;

    static MonthlySalesModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

struct YearlySalesModel : SalesTotals {
    OptInt year;

    static YearlySalesModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

struct ConsumptionRateDailyModel {
    OptText name;
    std::optional<QDateTime> date;
    OptText totalQuantity;

    static ConsumptionRateDailyModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
    // The row's date as "yyyy-MM-dd"; today's date for a row without one.
    QString formatedDate(const QDate& today = QDate::currentDate()) const;
};

struct ConsumptionRateWeeklyModel {
    OptText name;
    OptInt year;
    OptInt week;
    OptText totalQuantity;

    static ConsumptionRateWeeklyModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

struct ConsumptionRateMonthlyModel {
    OptText name;
    OptInt year;
    OptInt month;
    OptText totalQuantity;

    static ConsumptionRateMonthlyModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

struct ConsumptionRateYearlyModel {
    OptText name;
    OptInt year;
    OptText totalQuantity;

    static ConsumptionRateYearlyModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

struct MostSoldProductsModel {
    OptText name;
    OptText totalQuantity;

    static MostSoldProductsModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};

// The least-selling report has the layout of the best-selling one.
struct LeastSoldProductsModel : MostSoldProductsModel {
    static LeastSoldProductsModel fromJson(const reading::Value& json) {
        return {MostSoldProductsModel::fromJson(json)};
    }
};

struct PeakHoursModel {
    OptInt hour;
    OptInt dayOfWeek;
    OptInt totalOrders;

    static PeakHoursModel fromJson(const reading::Value& json);
    nlohmann::ordered_json toJson() const;
};
