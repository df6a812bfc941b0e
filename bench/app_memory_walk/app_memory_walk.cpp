// The whole application as the memory benchmark measures it: a program of its own that starts as
// the client's main does and walks the application (app_walk.h), signed in as the owner against
// the back-end its settings name. It links the application's library alone, as the client does.
//
//   app-memory-walk --walk board|routes [--only ROUTE,ROUTE...] --settings FILE
//
// "board" prints "FIRST AFTER ROWS": the resident kilobytes in the steady state after the board's
// first load and after 100 reloads of it, and the rows it shows. "routes" prints "START
// AFTER_DETAILS AFTER_ROUTES" in kilobytes: once each route has been visited once (what a first
// visit keeps for good, fonts and pictures, is not counted), after order details opened and
// closed 200 times and after every other route opened and closed 50 times. --only walks the routes
// it names in place of every other route, to find which of them keep memory.
#include "app/app_start.h"
#include "app_walk.h"
#include "platform/core/local_time_zone.h"
#include "support/ui/route_visits.h"

#include <QApplication>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kReloads = 100;
constexpr int kDetailsVisits = 200;
constexpr int kRouteVisits = 50;

// Opens the route above the board (a refusal is in the log), lets its requests end and goes back,
// then lets the deleted page and controllers go.
void visit(bench::AppWalk& walk, const QString& route, const int* orderId) {
    walk.then([route, orderId] {
        pos::RouteStack::instance().push(route, pos::test::openerArgument(route, *orderId));
        return true;
    });
    walk.requestsEnded();
    walk.then([] {
        pos::RouteStack::instance().back();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    });
}

std::vector<QString> otherRoutes() {
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype onlyAt = arguments.indexOf(QStringLiteral("--only"));
    if (onlyAt >= 0) {
        const QStringList named = arguments.value(onlyAt + 1).split(u',', Qt::SkipEmptyParts);
        return {named.begin(), named.end()};
    }
    std::vector<QString> routes = pos::test::routesAboveTheBoard();
    std::erase(routes, QStringLiteral("/order-details"));
    return routes;
}

void boardReloads(bench::AppWalk& walk) {
    static long long first = 0;
    walk.signIn().boardLoaded().requestsEnded().settled().then([] {
        first = bench::residentKilobytes();
        return true;
    });
    for (int i = 0; i < kReloads; ++i)
        walk.awaited([] { return bench::AppWalk::board()->getOrders(); });
    walk.requestsEnded().settled().done([] {
        std::printf("%lld %lld %zu\n", first, bench::residentKilobytes(),
                    bench::AppWalk::board()->orders().size());
    });
}

void routeVisits(bench::AppWalk& walk) {
    static int orderId = 0;
    static long long start = 0;
    static long long afterDetails = 0;
    walk.signIn().boardLoaded().requestsEnded().then([] {
        orderId = int(bench::AppWalk::board()->orders().front().id.value_or(0));
        return true;
    });
    visit(walk, QStringLiteral("/order-details"), &orderId);
    for (const QString& route : otherRoutes())
        visit(walk, route, &orderId);
    walk.settled().then([] {
        start = bench::residentKilobytes();
        return true;
    });
    for (int i = 0; i < kDetailsVisits; ++i)
        visit(walk, QStringLiteral("/order-details"), &orderId);
    walk.settled().then([] {
        afterDetails = bench::residentKilobytes();
        return true;
    });
    for (int i = 0; i < kRouteVisits; ++i)
        for (const QString& route : otherRoutes())
            visit(walk, route, &orderId);
    walk.settled().done(
        [] { std::printf("%lld %lld %lld\n", start, afterDetails, bench::residentKilobytes()); });
}

} // namespace

int main(int argc, char** argv) {
    pos::readLocalTimeZoneOnce();
    // The client's own settings and keychain are left alone.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("pos-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("pos-bench"));
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype walkAt = arguments.indexOf(QStringLiteral("--walk"));
    const QString kind = walkAt < 0 ? QString() : arguments.value(walkAt + 1);
    bench::AppWalk walk;
    if (kind == QLatin1String("routes"))
        routeVisits(walk);
    else if (kind == QLatin1String("board"))
        boardReloads(walk);
    else {
        std::fputs(
            "usage: app-memory-walk --walk board|routes [--only ROUTE,...] --settings FILE\n",
            stderr);
        return 2;
    }
    return pos::runApplication([&walk](MyApp& window) { walk.shown(window); });
}
