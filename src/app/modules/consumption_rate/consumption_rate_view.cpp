#include "app/modules/consumption_rate/consumption_rate_view.h"

namespace {

using report_cells::number;
using report_cells::text;

const QString kConsumptionPosition = QStringLiteral("رقم");

// The product's name and the quantity sold, shown verbatim, then the member's period columns.
template <typename Row>
std::vector<ReportColumn<Row>> productColumns(std::vector<ReportColumn<Row>> period = {}) {
    return reportColumns<Row>(
        {{QStringLiteral("الاسم"), [](const Row& r) { return text(r.name); }},
         {QStringLiteral("اجمالي الاعداد"), [](const Row& r) { return text(r.totalQuantity); }}},
        std::move(period));
}

} // namespace

ConsumptionRateDailyView::ConsumptionRateDailyView()
    : ReportScreen(QStringLiteral("consumptionRateDailyView"), kConsumptionPosition,
                   productColumns<ConsumptionRateDailyModel>(
                       {{QStringLiteral("التاريخ"), [](const ConsumptionRateDailyModel& r) {
                             return report_cells::date(r.date);
                         }}})) {}

ConsumptionRateWeeklyView::ConsumptionRateWeeklyView()
    : ReportScreen(QStringLiteral("consumptionRateWeeklyView"), kConsumptionPosition,
                   productColumns<ConsumptionRateWeeklyModel>(
                       {{QStringLiteral("اسبوع"),
                         [](const ConsumptionRateWeeklyModel& r) { return number(r.week); }},
                        yearColumn<ConsumptionRateWeeklyModel>()})) {}

ConsumptionRateMonthlyView::ConsumptionRateMonthlyView()
    : ReportScreen(QStringLiteral("consumptionRateMonthlyView"), kConsumptionPosition,
                   productColumns<ConsumptionRateMonthlyModel>(
                       {{QStringLiteral("شهر"),
                         [](const ConsumptionRateMonthlyModel& r) { return number(r.month); }},
                        yearColumn<ConsumptionRateMonthlyModel>()})) {}

ConsumptionRateYearlyView::ConsumptionRateYearlyView()
    : ReportScreen(
          QStringLiteral("consumptionRateYearlyView"), kConsumptionPosition,
          productColumns<ConsumptionRateYearlyModel>({yearColumn<ConsumptionRateYearlyModel>()})) {}

LeastSoldProductsView::LeastSoldProductsView()
    : ReportScreen(QStringLiteral("leastSoldProductsView"), kConsumptionPosition,
                   productColumns<LeastSoldProductsModel>()) {}

MostSoldProductsView::MostSoldProductsView()
    : ReportScreen(QStringLiteral("mostSoldProductsView"), kConsumptionPosition,
                   productColumns<MostSoldProductsModel>()) {}

PeakHoursView::PeakHoursView()
    : ReportScreen(QStringLiteral("peakHoursView"), kConsumptionPosition,
                   {{QStringLiteral("الساعة الاكثر نشاطا"),
                     [](const PeakHoursModel& r) { return number(r.hour); }},
                    {QStringLiteral("يوم من اسبوع "),
                     [](const PeakHoursModel& r) { return number(r.dayOfWeek); }},
                    {QStringLiteral("اجمالي الطلبات"),
                     [](const PeakHoursModel& r) { return number(r.totalOrders); }}}) {}
