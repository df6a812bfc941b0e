#include "app/modules/consumption_rate/consumption_rate_view.h"

#include "app/modules/consumption_rate/consumption_rate_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"

ConsumptionRateDailyView::ConsumptionRateDailyView()
    : PlaceholderPage(route::consumptionRateDailyReport)
    , controller_(pos::Registry::find<ConsumptionRateDailyController>()) {}

ConsumptionRateWeeklyView::ConsumptionRateWeeklyView()
    : PlaceholderPage(route::consumptionRateWeeklyReport)
    , controller_(pos::Registry::find<ConsumptionRateWeeklyController>()) {}

ConsumptionRateYearlyView::ConsumptionRateYearlyView()
    : PlaceholderPage(route::consumptionRateYearlyReport)
    , controller_(pos::Registry::find<ConsumptionRateYearlyController>()) {}

ConsumptionRateMonthlyView::ConsumptionRateMonthlyView()
    : PlaceholderPage(route::consumptionRateMonthlyReport)
    , controller_(pos::Registry::find<ConsumptionRateMonthlyController>()) {}

LeastSoldProductsView::LeastSoldProductsView()
    : PlaceholderPage(route::leastSoldProductsReport)
    , controller_(pos::Registry::find<LeastSoldProductsController>()) {}

MostSoldProductsView::MostSoldProductsView()
    : PlaceholderPage(route::mostSoldProductsReport)
    , controller_(pos::Registry::find<MostSoldProductsController>()) {}

PeakHoursView::PeakHoursView()
    : PlaceholderPage(route::peakHoursReport)
    , controller_(pos::Registry::find<PeakHoursController>()) {}
