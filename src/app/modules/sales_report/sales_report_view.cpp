#include "app/modules/sales_report/sales_report_view.h"

namespace {

using report_cells::number;
using report_cells::text;

const QString kSalesPosition = QStringLiteral("رقم الطلب");

// The eight totals, shown verbatim, then the member's period columns.
template <typename Row>
std::vector<ReportColumn<Row>> salesColumns(std::vector<ReportColumn<Row>> period) {
    return reportColumns<Row>(
        {{QStringLiteral("الاجمالي"), [](const Row& r) { return text(r.totalAmount); }},
         {QStringLiteral("اجمالي الاعداد"), [](const Row& r) { return text(r.totalCount); }},
         {QStringLiteral("اجمالي طلبات التوصيل"),
          [](const Row& r) { return text(r.totalDeliveryAmount); }},
         {QStringLiteral("إجمالي عدد طلبات التوصيل"),
          [](const Row& r) { return text(r.totalDeliveryCount); }},
         {QStringLiteral("اجمالي طلبات التيك اواي"),
          [](const Row& r) { return text(r.totalTakeAway); }},
         {QStringLiteral("اجمالي عدد طلبات التيك اواي"),
          [](const Row& r) { return text(r.totalTakeawayCount); }},
         {QStringLiteral("اجمالي طلبات الصالة"), [](const Row& r) { return text(r.totalPosAway); }},
         {QStringLiteral("اجمالي عدد طلبات الصالة"),
          [](const Row& r) { return text(r.totalPosCount); }}},
        std::move(period));
}

} // namespace

DailySalesReportView::DailySalesReportView()
    : ReportScreen(
          QStringLiteral("dailySalesReportView"), kSalesPosition,
          salesColumns<DailySalesModel>({{QStringLiteral("التاريخ"), [](const DailySalesModel& r) {
                                              return report_cells::date(r.date);
                                          }}})) {}

WeeklySalesReportView::WeeklySalesReportView()
    : ReportScreen(
          QStringLiteral("weeklySalesReportView"), kSalesPosition,
          salesColumns<WeeklySalesModel>(
              {{QStringLiteral("اسبوع"), [](const WeeklySalesModel& r) { return number(r.week); }},
               yearColumn<WeeklySalesModel>()})) {}

MonthlySalesReportView::MonthlySalesReportView()
    : ReportScreen(
          QStringLiteral("monthlySalesReportView"), kSalesPosition,
          salesColumns<MonthlySalesModel>(
              {{QStringLiteral("شهر"), [](const MonthlySalesModel& r) { return number(r.month); }},
               yearColumn<MonthlySalesModel>()})) {}

YearlySalesReportView::YearlySalesReportView()
    : ReportScreen(QStringLiteral("yearlySalesReportView"), kSalesPosition,
                   salesColumns<YearlySalesModel>({yearColumn<YearlySalesModel>()})) {}
