#include "app/modules/sales_report/sales_report_controller.h"

DailySalesReportController::DailySalesReportController(QObject* parent)
    : QObject(parent) {}

WeeklySalesReoprtController::WeeklySalesReoprtController(QObject* parent)
    : QObject(parent) {}

MonthlySalesReportController::MonthlySalesReportController(QObject* parent)
    : QObject(parent) {}

YearlySalesReportController::YearlySalesReportController(QObject* parent)
    : QObject(parent) {}
