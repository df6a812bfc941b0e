#pragma once

#include "app/core/widgets/records_model.h"
#include "app/models/field_types.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/task_launcher.h"

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QAbstractItemModel;

namespace pos {
class Clock;
class DataTable;
class DateRangeFilter;
class LoadingSwitch;
} // namespace pos

// One column of a report's table: its heading and the text a row shows there.
template <typename Row> using ReportColumn = pos::TableColumn<Row>;

// The cells of the reports show the back-end's values as they come: texts verbatim, integers in
// decimal digits, dates as yyyy-MM-dd; a missing value is an empty cell.
namespace report_cells {
inline QString text(const OptText& value) {
    return value.value_or(QString());
}
inline QString number(const OptInt& value) {
    return value ? QString::number(*value) : QString();
}
QString date(const std::optional<QDateTime>& value);
} // namespace report_cells

// A member's columns: those every report of its family shows, then its period's.
template <typename Row>
std::vector<ReportColumn<Row>> reportColumns(std::vector<ReportColumn<Row>> family,
                                             std::vector<ReportColumn<Row>> period) {
    for (ReportColumn<Row>& column : period)
        family.push_back(std::move(column));
    return family;
}

// "سنة": the row's year.
template <typename Row> ReportColumn<Row> yearColumn() {
    return {QStringLiteral("سنة"), [](const Row& r) { return report_cells::number(r.year); }};
}

// A report's rows: the first column counts them from 1, the others are the member's.
template <typename Row> class ReportRowsModel : public pos::RecordsModel<Row> {
public:
    ReportRowsModel(const pos::Observable<std::vector<Row>>& rows, const QString& positionHeading,
                    std::vector<ReportColumn<Row>> columns, QObject* parent = nullptr)
        : pos::RecordsModel<Row>(rows, withPosition(positionHeading, std::move(columns)), parent) {}

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (index.column() == 0 && role == Qt::DisplayRole && this->checkIndex(index))
            return QString::number(index.row() + 1);
        return pos::RecordsModel<Row>::data(index, role);
    }

private:
    static pos::TableColumns<Row> withPosition(const QString& positionHeading,
                                               std::vector<ReportColumn<Row>> columns) {
        columns.insert(columns.begin(), pos::TableColumn<Row>{positionHeading});
        return columns;
    }
};

// The screen of every back-office report: "من تاريخ" and "الي تاريخ" over framed date buttons
// and "بحث" (never disabled), over the rows' table, a centred indicator in its place while a load
// runs. The table is plain text: no totals, no sorting, no row action.
class ReportView : public QWidget {
    Q_OBJECT
public:
    pos::DateRangeFilter* range() const { return range_; }
    pos::DataTable* table() const { return table_; }
    pos::LoadingSwitch* body() const { return body_; }

protected:
    // What the screen reads from and hands to its controller, whatever its rows.
    struct Controls {
        const pos::Observable<bool>& isLoading;
        QDate from;
        QDate to;
        pos::Clock& clock;
        std::function<void(std::optional<QDate>, std::optional<QDate>)> setDates;
        std::function<void()> search;
    };

    explicit ReportView(const QString& name);
    void build(Controls controls, QAbstractItemModel* rows);

private:
    QWidget* _buildFilters(Controls& controls);
    QWidget* _buildOrdersList(const pos::Observable<bool>& isLoading, QAbstractItemModel* rows);

    pos::DateRangeFilter* range_ = nullptr;
    pos::DataTable* table_ = nullptr;
    pos::LoadingSwitch* body_ = nullptr;
};

// A member's screen over its own controller, which the route's binding registered: it names its
// first heading and its columns, the template does the rest.
template <typename Controller> class ReportScreen : public ReportView {
public:
    using Row = typename Controller::RowType;

    Controller* controller() const { return controller_; }

protected:
    ReportScreen(const QString& name, const QString& positionHeading,
                 std::vector<ReportColumn<Row>> columns)
        : ReportView(name)
        , controller_(pos::Registry::find<Controller>()) {
        Controller* controller = controller_;
        build(
            {.isLoading = controller->isLoading,
             .from = controller->fromDate().date(),
             .to = controller->toDate().date(),
             .clock = controller->clock(),
             .setDates = [controller](std::optional<QDate> from,
                                      std::optional<QDate> to) { controller->setDates(from, to); },
             .search = [controller] { pos::launch(controller->loadWithDates(), "report"); }},
            new ReportRowsModel<Row>(controller->reportRows, positionHeading, std::move(columns),
                                     this));
    }

private:
    Controller* controller_;
};
