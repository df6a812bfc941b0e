#include "app/modules/consumption_rate/consumption_rate_binding.h"

#include "app/modules/consumption_rate/consumption_rate_controller.h"

void ConsumptionRateBinding::dependencies(pos::Registrar& registrar) {
    registrar.lazyPut<ConsumptionRateDailyController>();
    registrar.lazyPut<ConsumptionRateWeeklyController>();
    registrar.lazyPut<ConsumptionRateYearlyController>();
    registrar.lazyPut<ConsumptionRateMonthlyController>();
    registrar.lazyPut<LeastSoldProductsController>();
    registrar.lazyPut<MostSoldProductsController>();
    registrar.lazyPut<PeakHoursController>();
}
