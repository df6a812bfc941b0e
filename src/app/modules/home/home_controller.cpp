/*
 * Drives the order board: it reads who is signed in, applies that person's presets, then starts
 * the loads that fill the observable lists. Identity lives in the SignedInState passed in, while
 * filters and lists belong to the controller. Filter choices, a refresh of the state and the
 * orders-changed signal all end in getOrders(), which builds its query from the current filters.
 * The loads are coroutines that may outlast the board, so those awaiting here check a guarded
 * pointer before touching members.
 */
#include "app/modules/home/home_controller.h"

#include "app/core/constants/permission_keys.h"
#include "app/core/functions/dialogs.h"
#include "app/core/functions/permissions.h"
#include "app/data/online/api_request.h"
#include "app/data/online/data_parser_catalogue.h"
#include "app/data/online/data_parser_orders.h"
#include "app/data/online/data_parser_tables.h"
#include "app/data/online/delivery_men_remote_data_source.h"
#include "app/enums/new_order_params.h"
#include "app/models/employee/profile_reply.h"
#include "app/services/navigation/route_openers.h"
#include "app/services/orders/orders_changed.h"
#include "platform/core/replace_freeing_on_pool.h"
#include "platform/core/task_launcher.h"

#include <QPointer>

namespace {

// Empty both when nothing is selected and when the selection carries no id.
OptInt idOf(const std::optional<MasterData>& selection) {
    return selection ? selection->id : std::nullopt;
}

} // namespace

// The public references are bound to the state's own members, so the state must outlive this
// controller.
HomeController::HomeController(SignedInState& state, QObject* parent)
    : QObject(parent)
    , signedIn(state)
    , vendorProfile(state.vendorProfile)
    , config(state.config)
    , employeeProfile(state.employeeProfile)
    , userType(state.userType)
    , notifiedOrderIds(state.notifiedOrderIds)
    , ordersLoad_(
          {.failureMessage = QStringLiteral("تعذر تحميل الطلبات، اضغط تحديث للمحاولة مرة أخرى"),
           .isLoading = &isLoading,
           .onFailure = pos::FailedLoad::keepsLoading},
          this) {
    connect(&state, &SignedInState::refreshed, this, [this] {
        // The bar does not wait for the board: its own loading state shows the reload.
        pos::launch(getOrders(), "refreshing the orders");
        pos::launch(getPOSRequiredData(), "refreshing the tables and waiters");
    });
    // This signal reloads the orders alone; the tables and waiters are reread on the state's
    // refresh.
    connect(&OrdersChanged::instance(), &OrdersChanged::changed, this,
            [this] { pos::launch(getOrders(), "the board after orders changed"); });
}

void HomeController::onInit() {
    pos::launch(getProfile(), "profile");
}

QCoro::Task<> HomeController::getProfile() {
    // Turns null if the board is destroyed during a request; it is tested after each wait, before
    // any member is used.
    QPointer<HomeController> guard(this);
    SignedInProfile profile;
    try {
        const pos::ApiReply reply =
            co_await ApiRequest::getRequest(endPoints().profile, nullptr, true);
        if (!guard)
            co_return;
        // Awaited inside the try, so a failed configuration also stops the board's start.
        ConfigModel configuration = co_await DataParser().getConfig();
        if (!guard)
            co_return;
        // Stored before the profile is parsed: a reply that cannot be read leaves the new
        // configuration in place, with profile and user type unset by this call.
        signedIn.replaceConfig(std::move(configuration));
        profile = readProfileReply(reply.data);
    } catch (const std::exception&) {
        // Nothing else of the board starts; the cause goes to the log with the failure.
        if (guard)
            renderError(QStringLiteral("تعذر تحميل بيانات الحساب، سجل الدخول مرة أخرى للمحاولة"));
        // Rethrown so that the code below does not run with an empty profile and the caller still
        // receives the cause.
        throw;
    }

    // The profile is set before the user type, so that whoever watches the type reads both.
    if (const auto* employee = std::get_if<EmployeeProfileModel>(&profile)) {
        employeeProfile.set(*employee);
        userType.set(userTypeEmployee);
        // The presets are written straight to the filter, without a reload, because the first
        // getOrders() comes further down. An employee holding both keys ends on "take_away", the
        // later write.
        if (checkPermission({permission::callcenter}))
            selectedOrderType.set(QStringLiteral("delivery"));
        if (checkPermission({permission::cashier}))
            selectedOrderType.set(QStringLiteral("take_away"));
        if (isMarketCashier())
            openNewOrder(NewOrderParams{std::nullopt, OrderTypes::takeaway});
    } else {
        vendorProfile.set(std::get<ProfileModel>(profile));
        userType.set(userTypeOwner);
    }

    // Comes after the profile and type are set, since the subscription depends on who is signed
    // in.
    listenToPusher();
    // The three loads are started independently, so none waits for another and one failing does
    // not hold back the rest.
    pos::launch(getOrders(), "orders");
    pos::launch(getPOSRequiredData(), "tables and waiters");
    pos::launch(getDeliveryMen(), "delivery men");
}

QCoro::Task<> HomeController::getOrders() {
    OrdersQuery query;
    query.status = selectedStatus();
    query.type = selectedOrderType();
    // A chosen table or waiter stays stored under the other types but is not sent: with "delivery"
    // selected and table 4 still chosen, table_id stays empty. Returning to "pos" applies it
    // again.
    if (selectedOrderType() == QStringLiteral("pos")) {
        query.table_id = idOf(selectedTable());
        query.waiter_id = idOf(selectedWaiter());
    }
    // Fixed for every board load, whatever the filters say.
    query.active = 1;
    query.cashCollected = 0;
    auto show = [this](std::vector<OrderModel> list) {
        pos::replaceFreeingOnPool(orders, std::move(list));
        // Orders that arrive bring a fresh read of the delivery men with them, so getProfile()'s
        // own call mainly covers the case where the orders fail.
        pos::launch(getDeliveryMen(), "delivery men");
    };
    co_await ordersLoad_.run(DataParser().getOrders(query), show);
}

template <typename T> void HomeController::chooseFilter(pos::Observable<T>& filter, T value) {
    // Set before the reload starts, because getOrders() reads the filters as it builds its query.
    filter.set(std::move(value));
    // The same choice again still reloads, as a refresh of that filter.
    pos::launch(getOrders(), "reloading the board");
}

void HomeController::chooseStatus(std::optional<QString> status) {
    chooseFilter(selectedStatus, std::move(status));
}

void HomeController::chooseOrderType(std::optional<QString> type) {
    chooseFilter(selectedOrderType, std::move(type));
}

void HomeController::chooseTable(std::optional<MasterData> table) {
    chooseFilter(selectedTable, std::move(table));
}

void HomeController::chooseWaiter(std::optional<MasterData> waiter) {
    chooseFilter(selectedWaiter, std::move(waiter));
}

void HomeController::openOrder(int orderId) {
    openOrderDetails(orderId);
    pos::launch(getOrders(), "reloading the board");
}

QCoro::Task<> HomeController::getPOSRequiredData() {
    QPointer<HomeController> guard(this);
    const QString table = QStringLiteral("dining_table");
    // The last argument picks the availability: 0 for occupied, 1 for free.
    std::vector<MasterData> occupied = co_await DataParser().getMasterData(table, 0);
    if (!guard)
        co_return;
    // Each list is published as it arrives. If a later request throws, the earlier lists are
    // already new and the remaining ones keep their old rows.
    occupiedTables.set(std::move(occupied));
    std::vector<MasterData> free = co_await DataParser().getMasterData(table, 1);
    if (!guard)
        co_return;
    freeTables.set(std::move(free));
    std::vector<MasterData> staff = co_await DataParser().getMasterData(QStringLiteral("waiter"));
    if (!guard)
        co_return;
    waiters.set(std::move(staff));
}

QCoro::Task<> HomeController::getDeliveryMen() {
    // Orders reloads also start this read, so it can still be waiting when the board closes; the
    // guard then drops the reply.
    QPointer<HomeController> guard(this);
    std::vector<DeliveryMenModel> men =
        co_await DeliveryMenRemoteDataSource().getDeliveryMen({.active = 1, .status = 1});
    if (!guard)
        co_return;
    deliveryMen.set(std::move(men));
}
