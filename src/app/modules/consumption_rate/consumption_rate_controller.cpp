#include "app/modules/consumption_rate/consumption_rate_controller.h"

ConsumptionRateDailyController::ConsumptionRateDailyController(QObject* parent)
    : QObject(parent) {}

ConsumptionRateWeeklyController::ConsumptionRateWeeklyController(QObject* parent)
    : QObject(parent) {}

ConsumptionRateYearlyController::ConsumptionRateYearlyController(QObject* parent)
    : QObject(parent) {}

ConsumptionRateMonthlyController::ConsumptionRateMonthlyController(QObject* parent)
    : QObject(parent) {}

LeastSoldProductsController::LeastSoldProductsController(QObject* parent)
    : QObject(parent) {}

MostSoldProductsController::MostSoldProductsController(QObject* parent)
    : QObject(parent) {}

PeakHoursController::PeakHoursController(QObject* parent)
    : QObject(parent) {}
