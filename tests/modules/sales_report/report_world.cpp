/*
 * Puts one report screen in an application window against a fake back-end, and reads back the
 * requests it sent and the table it shows. The constructor prepares the client, open() builds
 * route stack, window and signed-in owner in that order, and the destructor takes them down again.
 * A map built once ties a route name to the view and binding it opens with, so a test can walk
 * reportRouteNames() and open a screen through reportRoute(). The free functions at the end read
 * the table's model, not its painting.
 */
#include "report_world.h"

#include "app/core/widgets/data_table.h"
#include "app/data/online/api_request.h"
#include "app/modules/consumption_rate/consumption_rate_binding.h"
#include "app/modules/consumption_rate/consumption_rate_view.h"
#include "app/modules/sales_report/sales_report_binding.h"
#include "app/modules/sales_report/sales_report_view.h"
#include "app/my_app.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "support/core/board_fixture.h"
#include "support/core/flush.h"
#include "support/core/order_details_fixture.h"
#include "support/core/requests_in_flight.h"
#include "support/ui/app_window.h"
#include "support/ui/screenshots.h"

#include <QTest>
#include <map>

ReportWorld::ReportWorld() {
    MyApp::applyTheme();
    backend.useAsApi();
    backend.setDefaultReply({200, R"({"data":[]})"});
    ApiRequest::createSignedInClient(QStringLiteral("r3port"));
}

ReportWorld::~ReportWorld() {
    // Requests end first, while window, dialogs and client still exist, so no reply arrives in the
    // middle of the teardown. Deletions are flushed twice: once for what the sign-out leaves
    // queued, once for what the window and dialogs leave.
    pos::test::waitForRequestsToEnd();
    board::signOut();
    pos::test::flushDeletes();
    app_.reset();
    dialogs.reset();
    pos::test::flushDeletes();
    ApiRequest::dropSignedInClient();
}

ReportView* ReportWorld::open(const QString& route, std::shared_ptr<pos::Binding> binding,
                              std::function<QWidget*()> view) {
    auto& stack = pos::RouteStack::instance();
    stack.setPages({{QStringLiteral("/home"), std::make_shared<pos::test::IdleBoardBinding>(),
                     [] { return new QWidget; }},
                    {route, std::move(binding), [view] { return view(); }}});
    app_ = std::make_unique<pos::test::AppWindow>(QSize(1300, 800));
    dialogs = std::make_unique<pos::test::RecordingDialogs>();
    stack.clearAndPush(QStringLiteral("/home"));
    // The sign-in dereferences the HomeController found in the registry, so "/home" with its
    // binding has to be entered before it, and the report only after it.
    board::signIn(*pos::Registry::find<HomeController>(), QStringLiteral("owner"));
    if (!stack.push(route))
        return nullptr;
    // The cast gives null when the current page is no ReportView, so a caller sees null both for a
    // refused route and for a wrong page.
    return dynamic_cast<ReportView*>(app_->routes().currentPage());
}

void ReportWorld::leave() {
    pos::RouteStack::instance().back();
    pos::test::flushDeletes();
}

QWidget& ReportWorld::window() {
    // The window exists only after open(); before that app_ is null, which holds for screenshot()
    // too.
    return app_->window();
}

QStringList ReportWorld::sent() const {
    QStringList lines;
    // The question mark is added even when the query is empty, so such a request reads "path?".
    for (const auto& request : backend.requests())
        lines << request.path + QLatin1Char('?') + QString::fromUtf8(request.rawQuery);
    return lines;
}

bool ReportWorld::waitForSent(int count) const {
    // More requests than `count` also satisfy this; false means the wait timed out.
    return QTest::qWaitFor([this, count] { return sent().size() >= count; });
}

void ReportWorld::screenshot(const QString& name) {
    pos::test::screenshotIfAsked(&window(), name);
}

namespace {

template <typename View, typename Binding> ReportRoute reportRouteOf(const QString& route) {
    // `route` is captured by value because the opener is kept in a static map and outlives this
    // call. The clock comes from the world passed in when opening, so the same entry serves many
    // worlds.
    return {route, [route](ReportWorld& world) {
                return world.open(route, std::make_shared<Binding>(world.clock),
                                  [] { return new View; });
            }};
}

const std::map<QString, ReportRoute>& reportRoutes() {
    static const std::map<QString, ReportRoute> all = [] {
        std::map<QString, ReportRoute> routes;
        // The map orders entries by route name, so the order of this list doesn't matter; of two
        // entries with one name, emplace would keep the first.
        for (ReportRoute r :
             {reportRouteOf<DailySalesReportView, SalesReportBinding>(route::dailySalesReport),
              reportRouteOf<WeeklySalesReportView, SalesReportBinding>(route::weeklySalesReport),
              reportRouteOf<MonthlySalesReportView, SalesReportBinding>(route::monthlySalesReport),
              reportRouteOf<YearlySalesReportView, SalesReportBinding>(route::yearlySalesReport),
              reportRouteOf<ConsumptionRateDailyView, ConsumptionRateBinding>(
                  route::consumptionRateDailyReport),
              reportRouteOf<ConsumptionRateWeeklyView, ConsumptionRateBinding>(
                  route::consumptionRateWeeklyReport),
              reportRouteOf<ConsumptionRateMonthlyView, ConsumptionRateBinding>(
                  route::consumptionRateMonthlyReport),
              reportRouteOf<ConsumptionRateYearlyView, ConsumptionRateBinding>(
                  route::consumptionRateYearlyReport),
              reportRouteOf<LeastSoldProductsView, ConsumptionRateBinding>(
                  route::leastSoldProductsReport),
              reportRouteOf<MostSoldProductsView, ConsumptionRateBinding>(
                  route::mostSoldProductsReport),
              reportRouteOf<PeakHoursView, ConsumptionRateBinding>(route::peakHoursReport)})
            routes.emplace(r.route, r);
        return routes;
    }();
    return all;
}

} // namespace

ReportRoute reportRoute(const QString& route) {
    // An unknown name throws std::out_of_range rather than giving an empty route.
    return reportRoutes().at(route);
}

const QStringList& reportRouteNames() {
    static const QStringList names = [] {
        QStringList all;
        for (const auto& [name, r] : reportRoutes())
            all << name;
        return all;
    }();
    return names;
}

QStringList reportHeadings(const ReportView* view) {
    QStringList all;
    const QAbstractItemModel& rows = *view->table()->model();
    for (int column = 0; column < rows.columnCount(); ++column)
        all << rows.headerData(column, Qt::Horizontal).toString();
    return all;
}

QList<QStringList> reportCells(const ReportView* view) {
    QList<QStringList> cells;
    const QAbstractItemModel& rows = *view->table()->model();
    // A model without rows gives an empty list, not a list holding one empty row.
    for (int row = 0; row < rows.rowCount(); ++row) {
        QStringList line;
        for (int column = 0; column < rows.columnCount(); ++column)
            line << rows.index(row, column).data().toString();
        cells << line;
    }
    return cells;
}

void clickReport(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}
