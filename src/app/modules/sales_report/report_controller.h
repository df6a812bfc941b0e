#pragma once

#include "app/core/functions/dates.h"
#include "app/core/functions/latest_load.h"
#include "app/models/field_types.h"
#include "platform/core/clock.h"
#include "platform/core/navigation/binding.h"
#include "platform/core/observable.h"
#include "platform/core/task_launcher.h"

#include <QDateTime>
#include <QLocale>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

// How the reports write their dates, on the date buttons and in the request: 2024-03-07, with
// Western digits whatever the screen's language.
struct ReportDateFormat {
    QString pattern = QStringLiteral("yyyy-MM-dd");
    QLocale locale{QLocale::English, QLocale::UnitedStates};

    QString format(const QDateTime& moment) const {
        return locale.toString(moment.date(), pattern);
    }
};

// One back-office report: the rows the back-end sums for a date range, shown as they come. The
// screen opens on the back-end's own period (a first load without dates); "بحث" asks for the
// dates shown. Every load replaces the rows; when searches overlap, the newest one's rows win
// and the indicator stays until they come. A member names its row and its request.
template <typename Row> class ReportController : public QObject {
public:
    using RowType = Row;
    using Rows = std::vector<Row>;

    // Starts the first load without waiting for it.
    void onInit() { pos::launch(firstLoad(), "report"); }

    // The days the date buttons show; picking loads nothing. A button without a day keeps its
    // date.
    void setDates(const std::optional<QDate>& from, const std::optional<QDate>& to) {
        pos::setDay(fromDate, from);
        pos::setDay(toDate, to);
    }

    // The back-end's default period: both dates go as bare keys.
    QCoro::Task<> firstLoad() { return load({}, {}); }
    // The dates the buttons show.
    QCoro::Task<> loadWithDates() {
        return load(dateFormat.format(fromDate()), dateFormat.format(toDate()));
    }

    pos::Clock& clock() const { return clock_; }

    pos::Observable<Rows> reportRows;
    pos::Observable<bool> isLoading{true};
    pos::Observable<QDateTime> fromDate;
    pos::Observable<QDateTime> toDate;
    const ReportDateFormat dateFormat;

protected:
    explicit ReportController(pos::Clock& clock, QObject* parent)
        : QObject(parent)
        , fromDate(clock.now())
        , toDate(clock.now())
        , clock_(clock) {}

    // The member's request; it never fails (a failure is the empty list).
    virtual QCoro::Task<Rows> request(OptText startDate, OptText endDate) = 0;

private:
    QCoro::Task<> load(OptText startDate, OptText endDate) {
        auto show = [this](Rows rows) { reportRows.set(std::move(rows)); };
        // The load's guard drops the reply of a controller that has gone, or of an older search.
        co_await rowsLoad_.run(request(std::move(startDate), std::move(endDate)), show);
    }

    pos::Clock& clock_;
    pos::LatestLoad rowsLoad_{{.isLoading = &isLoading}};
};

// Registers a family's report controllers, in order; each is built with `clock` at its first
// lookup, which starts its first load, so only the screen that is entered asks.
template <typename... Controllers>
void lazyPutReports(pos::Registrar& registrar, pos::Clock& clock) {
    (registrar.lazyPutStarted<Controllers>(
         [&clock] { return std::make_unique<Controllers>(clock); }),
     ...);
}
