/*
 * Sets up a signed-in till against a scripted back-end, so a test can open the order screen and
 * look at what it sent. The constructor scripts the replies and creates the API client;
 * openBoard() resets the route stack and signs in on the home page, open() pushes the order route
 * above it, and openSettled() also waits for the loads to end. Route stack, registry and client
 * are reached through static calls rather than held as members, so the destructor has to undo the
 * sign-in itself.
 */
#include "till_world.h"

#include "app/data/online/api_request.h"
#include "app/modules/new_order/new_order_binding.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/board_fixture.h"
#include "support/core/flush.h"
#include "support/core/order_details_fixture.h"
#include "support/core/readable_json.h"
#include "support/core/requests_in_flight.h"

#include <QTest>
#include <nlohmann/json.hpp>

namespace till {

TillWorld::TillWorld() {
    backend.useAsApi();
    backend.reply("GET", kZones, 200,
                  R"({"data": [{"id": 1, "name": "Maadi", "minimum_shipping_charge": 25},
                               {"id": 2, "name": "Zamalek"}]})");
    backend.reply("GET", kCategories, 200,
                  R"([{"id": 7, "name": "Pizza"}, {"id": 8, "name": "Drinks"}])");
    backend.reply(
        "GET", kUnits, 200,
        R"({"data": [{"id": 1, "code": "", "name": "Piece", "value": "1", "active": 1, "parent_id": 0}]})");
    backend.reply("GET", kBranches, 200,
                  R"({"data": [{"id": 2, "name": "North"}, {"id": 3, "name": "South"}]})");
    backend.reply("GET", kProducts7, 200, "[]");
    backend.reply("GET", kCustomers, 200, "[]");
    backend.reply("GET", kAddresses, 200, "[]");
    backend.reply("GET", kAllOrders, 200, "[]");
    backend.reply("PUT", kStatus, 200, "{}");
    ApiRequest::createSignedInClient(QStringLiteral("token"));
}

void TillWorld::scriptTablesAndWaiters(int delayMs) {
    // Keeps openBoard() from scripting the path again with no delay, which would override the
    // delay a test chose.
    tablesScripted_ = true;
    // Tables and waiters share one path, so only the order of the requests tells them apart: the
    // first GET takes this single-use reply, later ones the waiters below.
    backend.replyOnce("GET", kTablesAndWaiters,
                      {200, R"([{"id": 4, "name": "T4"}, {"id": 5, "name": "T5"}])",
                       "application/json", delayMs});
    backend.reply("GET", kTablesAndWaiters,
                  {200, R"([{"id": 2, "name": "Sami"}, {"id": 6, "name": "Mona"}])",
                   "application/json", delayMs});
}

TillWorld::~TillWorld() {
    // Requests end first, while the back-end is still alive: members are destroyed only after this
    // body.
    settle();
    board::signOut();
    ApiRequest::dropSignedInClient();
}

HomeController& TillWorld::openBoard(const QString& who, const char* config,
                                     std::optional<qint64> branch) {
    if (!tablesScripted_)
        scriptTablesAndWaiters();
    auto& stack = pos::RouteStack::instance();
    stack.setPages({{QStringLiteral("/home"), std::make_shared<pos::test::IdleBoardBinding>(), {}},
                    {QStringLiteral("/new-order"), std::make_shared<NewOrderBinding>(), {}},
                    {QStringLiteral("/login"), nullptr, {}}});
    stack.clearAndPush(QStringLiteral("/home"));
    pos::test::flushDeletes();
    HomeController& home = *pos::Registry::find<HomeController>();
    home.signedIn.config = board::config(config);
    board::signIn(home, who);
    // The branch is set after signing in because it edits the profile found there; without an
    // employee profile it is skipped.
    if (branch && home.signedIn.employeeProfile())
        home.signedIn.employeeProfile.edit(
            [&branch](auto& profile) { profile->restaurantId = *branch; });
    return home;
}

NewOrderController& TillWorld::open(const QString& who, std::optional<NewOrderParams> params,
                                    const char* config, std::optional<qint64> branch) {
    openBoard(who, config, branch);
    if (params)
        pos::RouteStack::instance().push(QStringLiteral("/new-order"), *params);
    else
        pos::RouteStack::instance().push(QStringLiteral("/new-order"));
    return *pos::Registry::find<NewOrderController>();
}

NewOrderController& TillWorld::openSettled(const QString& who, std::optional<NewOrderParams> params,
                                           const char* config) {
    NewOrderController& till = open(who, std::move(params), config);
    // A returned reference cannot report failure, so a load that hangs aborts the run here.
    if (!settle())
        qFatal("the till's loads did not end");
    backend.clearRequests();
    return till;
}

bool TillWorld::settle() {
    // The chains start further loads as their replies come in: wait until none is left.
    for (int round = 0; round < 5; ++round) {
        // The pause gives a reply's follow-up request time to start before the check; five rounds
        // take at least 100 ms.
        QTest::qWait(20);
        if (!pos::test::waitForRequestsToEnd())
            return false;
    }
    return true;
}

MealModel TillWorld::meal(const char* patch) {
    nlohmann::json product = nlohmann::json::parse(R"({"id": 5, "name": "Burger", "price": 20})");
    // A merge patch replaces the keys it names, keeps the rest and removes those set to null:
    // {"price": null} gives a burger without a price.
    product.merge_patch(nlohmann::json::parse(patch));
    return MealModel::fromJson(pos::test::readable(product));
}

QStringList TillWorld::lastForm(const QString& path) const {
    const auto sent = backend.requestsTo(path);
    return sent.empty() ? QStringList() : sent.back().formLines();
}

QStringList TillWorld::routes() {
    return pos::RouteStack::instance().names();
}

} // namespace till
