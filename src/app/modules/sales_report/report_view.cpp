#include "app/modules/sales_report/report_view.h"

#include "app/core/functions/dates.h"
#include "app/core/widgets/bar_screen.h"
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/date_range_filter.h"
#include "app/core/widgets/loading_switch.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kReportMargin = 8;
constexpr int kReportTableMinimumWidth = 600;
// Room for a date or an amount with its currency ("4192.50 ج.م") in every column: a narrower
// window scrolls the table sideways instead of cutting the figures.
constexpr int kReportColumnMinimumWidth = 100;
constexpr int kReportRowHeight = 48;
constexpr int kReportHeadingHeight = 90;

} // namespace

namespace report_cells {

QString date(const std::optional<QDateTime>& value) {
    return value ? pos::getDate(*value) : QString();
}

} // namespace report_cells

ReportView::ReportView(const QString& name) {
    setObjectName(name);
}

void ReportView::build(Controls controls, QAbstractItemModel* rows) {
    QVBoxLayout* column = pos::barScreen(this);
    auto* page = new QVBoxLayout;
    page->setContentsMargins(kReportMargin, kReportMargin, kReportMargin, kReportMargin);
    page->setSpacing(kReportMargin);
    column->addLayout(page, 1);
    page->addWidget(_buildFilters(controls));
    page->addWidget(_buildOrdersList(controls.isLoading, rows), 1);
}

// Picking a date loads nothing, and a cancelled picker leaves today; "بحث" asks for the dates
// the buttons show, also while a load runs.
QWidget* ReportView::_buildFilters(Controls& controls) {
    auto setDates = std::move(controls.setDates);
    range_ = new pos::DateRangeFilter(
        {.from = controls.from,
         .to = controls.to,
         .onChanged = [this, setDates] { setDates(range_->from(), range_->to()); },
         .onSearch = [search = std::move(controls.search)](auto, auto) { search(); }},
        nullptr, controls.clock);
    return range_;
}

QWidget* ReportView::_buildOrdersList(const pos::Observable<bool>& isLoading,
                                      QAbstractItemModel* rows) {
    table_ = new pos::DataTable(
        std::vector<pos::ColumnWidth>(size_t(rows->columnCount()), pos::ColumnWidth::medium),
        std::max(kReportTableMinimumWidth, kReportColumnMinimumWidth * rows->columnCount()),
        kReportRowHeight);
    table_->setModel(rows);
    // Ten long headings share the sales tables' width: they wrap rather than lose their ends.
    QHeaderView* header = table_->horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    header->setMinimumHeight(kReportHeadingHeight);
    body_ = new pos::LoadingSwitch(table_, isLoading);
    return body_;
}
