#include "app/modules/consumption_rate/consumption_rate_view.h"

#include "app/modules/consumption_rate/consumption_rate_controller.h"
#include "platform/core/navigation/registry.h"

ConsumptionRateDailyView::ConsumptionRateDailyView()
    : PlaceholderPage(QStringLiteral("/consumption-rate-daily-report"))
    , controller_(pos::Registry::find<ConsumptionRateDailyController>()) {}

ConsumptionRateWeeklyView::ConsumptionRateWeeklyView()
    : PlaceholderPage(QStringLiteral("/consumption-rate-weekly-report"))
    , controller_(pos::Registry::find<ConsumptionRateWeeklyController>()) {}

ConsumptionRateYearlyView::ConsumptionRateYearlyView()
    : PlaceholderPage(QStringLiteral("/consumption-rate-yearly-report"))
    , controller_(pos::Registry::find<ConsumptionRateYearlyController>()) {}

ConsumptionRateMonthlyView::ConsumptionRateMonthlyView()
    : PlaceholderPage(QStringLiteral("/consumption-rate-monthly-report"))
    , controller_(pos::Registry::find<ConsumptionRateMonthlyController>()) {}

LeastSoldProductsView::LeastSoldProductsView()
    : PlaceholderPage(QStringLiteral("/least-sold-products-report"))
    , controller_(pos::Registry::find<LeastSoldProductsController>()) {}

MostSoldProductsView::MostSoldProductsView()
    : PlaceholderPage(QStringLiteral("/most-sold-products-report"))
    , controller_(pos::Registry::find<MostSoldProductsController>()) {}

PeakHoursView::PeakHoursView()
    : PlaceholderPage(QStringLiteral("/peak-hours-report"))
    , controller_(pos::Registry::find<PeakHoursController>()) {}
