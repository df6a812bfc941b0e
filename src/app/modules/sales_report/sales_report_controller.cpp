#include "app/modules/sales_report/sales_report_controller.h"

#include "app/data/online/sales_remote_data_sources.h"

auto DailySalesReportController::request(OptText startDate, OptText endDate) -> QCoro::Task<Rows> {
    return SalesRemoteDataSources().getDailyReports(std::move(startDate), std::move(endDate));
}

auto WeeklySalesReoprtController::request(OptText startDate, OptText endDate) -> QCoro::Task<Rows> {
    return SalesRemoteDataSources().getWeeklyReports(std::move(startDate), std::move(endDate));
}

auto MonthlySalesReportController::request(OptText startDate, OptText endDate)
    -> QCoro::Task<Rows> {
    return SalesRemoteDataSources().getMonthlyReports(std::move(startDate), std::move(endDate));
}

auto YearlySalesReportController::request(OptText startDate, OptText endDate) -> QCoro::Task<Rows> {
    return SalesRemoteDataSources().getyearlyReports(std::move(startDate), std::move(endDate));
}
