#include "app/modules/home/home_controller.h"

#include "app/core/functions/dialogs.h"
#include "app/core/functions/permissions.h"
#include "app/data/online/api_request.h"
#include "app/data/online/data_parser.h"
#include "app/data/online/delivery_men_remote_data_source.h"
#include "app/enums/new_order_params.h"
#include "app/models/employee/profile_reply.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/task_launcher.h"

#include <QPointer>

namespace {

OptInt idOf(const std::optional<MasterData>& selection) {
    return selection ? selection->id : std::nullopt;
}

} // namespace

HomeController::HomeController(QObject* parent)
    : QObject(parent)
    , ordersLoad_(
          {.failureMessage = QStringLiteral("تعذر تحميل الطلبات، اضغط تحديث للمحاولة مرة أخرى"),
           .isLoading = &isLoading,
           .onFailure = pos::FailedLoad::keepsLoading},
          this) {}

void HomeController::onInit() {
    pos::launch(getProfile(), "profile");
}

QCoro::Task<> HomeController::getProfile() {
    QPointer<HomeController> guard(this);
    SignedInProfile profile;
    try {
        const pos::ApiReply reply =
            co_await ApiRequest::getRequest(endPoints().profile, nullptr, true);
        if (!guard)
            co_return;
        ConfigModel configuration = co_await DataParser().getConfig();
        if (!guard)
            co_return;
        config = std::move(configuration);
        profile = readProfileReply(reply.data);
    } catch (const std::exception&) {
        // Nothing else of the board starts; the cause goes to the log with the failure.
        if (guard)
            renderError(QStringLiteral("تعذر تحميل بيانات الحساب، سجل الدخول مرة أخرى للمحاولة"));
        throw;
    }

    // The profile is set before the user type, so that whoever watches the type reads both.
    if (const auto* employee = std::get_if<EmployeeProfileModel>(&profile)) {
        employeeProfile.set(*employee);
        userType.set(2);
        if (checkPermission({QStringLiteral("callcenter")}))
            selectedOrderType.set(QStringLiteral("delivery"));
        if (checkPermission({QStringLiteral("cashier")}))
            selectedOrderType.set(QStringLiteral("take_away"));
        if (isMarketCashier())
            pos::RouteStack::instance().push(QStringLiteral("/new-order"),
                                             NewOrderParams{std::nullopt, OrderTypes::takeaway});
    } else {
        vendorProfile.set(std::get<ProfileModel>(profile));
        userType.set(1);
    }

    listenToPusher();
    pos::launch(getOrders(), "orders");
    pos::launch(getPOSRequiredData(), "tables and waiters");
    pos::launch(getDeliveryMen(), "delivery men");
}

QCoro::Task<> HomeController::getOrders() {
    OrdersQuery query;
    query.status = selectedStatus();
    query.type = selectedOrderType();
    if (selectedOrderType() == QStringLiteral("pos")) {
        query.table_id = idOf(selectedTable());
        query.waiter_id = idOf(selectedWaiter());
    }
    query.active = 1;
    query.cashCollected = 0;
    auto show = [this](std::vector<OrderModel> list) {
        orders.set(std::move(list));
        pos::launch(getDeliveryMen(), "delivery men");
    };
    co_await ordersLoad_.run(DataParser().getOrders(query), show);
}

QCoro::Task<> HomeController::getPOSRequiredData() {
    QPointer<HomeController> guard(this);
    const QString table = QStringLiteral("dining_table");
    std::vector<MasterData> occupied = co_await DataParser().getMasterData(table, 0);
    if (!guard)
        co_return;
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
    QPointer<HomeController> guard(this);
    std::vector<DeliveryMenModel> men =
        co_await DeliveryMenRemoteDataSource().getDeliveryMen({.active = 1, .status = 1});
    if (!guard)
        co_return;
    deliveryMen.set(std::move(men));
}
