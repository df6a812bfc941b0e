#include "app/modules/consumption_rate/consumption_rate_binding.h"

#include "app/modules/consumption_rate/consumption_rate_controller.h"

void ConsumptionRateBinding::dependencies(pos::Registrar& registrar) {
    lazyPutReports<ConsumptionRateDailyController, ConsumptionRateWeeklyController,
                   ConsumptionRateMonthlyController, ConsumptionRateYearlyController,
                   LeastSoldProductsController, MostSoldProductsController, PeakHoursController>(
        registrar, clock_);
}
