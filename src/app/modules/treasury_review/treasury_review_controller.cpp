#include "app/modules/treasury_review/treasury_review_controller.h"

#include "app/core/constants/permission_keys.h"
#include "app/core/functions/dates.h"
#include "app/core/functions/dialogs.h"
#include "app/core/functions/permissions.h"
#include "app/data/online/data_parser.h"
#include "app/data/online/delivery_men_remote_data_source.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/dialog_service.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>
#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcTreasury, "pos.treasury")

// The restaurant keeps this much of every delivery order.
constexpr double kRestaurantDuePerDelivery = 5.0;

const QString kDelivery = QStringLiteral("delivery");

std::vector<qint64> idsOf(const std::vector<OrderModel>& list) {
    std::vector<qint64> ids;
    ids.reserve(list.size());
    for (const OrderModel& order : list)
        ids.push_back(order.id.value_or(0));
    return ids;
}

} // namespace

TreasuryReviewController::TreasuryReviewController(pos::Clock& clock, QObject* parent)
    : QObject(parent)
    , fromDate(clock.now())
    , toDate(clock.now())
    , toTime(clock.now().time())
    , clock_(clock) {}

void TreasuryReviewController::onInit() {
    pos::launch(getEmployees(), "treasury staff");
    pos::launch(getDeliveryMen(), "treasury delivery men");
    cashCollectedFilter.set(0);
}

QCoro::Task<> TreasuryReviewController::getEmployees() {
    auto showEmployees = [this](std::vector<EmployeeModel> list) {
        employees.set(std::move(list));
    };
    if (!co_await staffLoad_.run(DataParser().getEmployees(), showEmployees))
        co_return;
    auto showWaiters = [this](std::vector<MasterData> list) { waiters.set(std::move(list)); };
    if (!co_await staffLoad_.run(DataParser().getMasterData(QStringLiteral("waiter")), showWaiters))
        co_return;
    auto showBranches = [this](std::vector<RestaurantModel> list) {
        restaurants = std::move(list);
    };
    co_await staffLoad_.run(DataParser().getRestaurants(), showBranches);
}

QCoro::Task<> TreasuryReviewController::getDeliveryMen() {
    auto show = [this](std::vector<DeliveryMenModel> list) { deliveryMen.set(std::move(list)); };
    co_await deliveryMenLoad_.run(DeliveryMenRemoteDataSource().getDeliveryMen(), show);
}

OrdersQuery TreasuryReviewController::listQuery() const {
    OrdersQuery query;
    query.statusFilter = false;
    query.status = selectedStatus();
    query.adminId = selectedCashierId();
    query.type = selectedOrderType();
    query.fromTime = fromTime();
    query.toTime = toTime();
    query.waiter_id = selectedWaiter() ? selectedWaiter()->id : std::nullopt;
    query.deliveryManId = selectedDeliveryMan() ? selectedDeliveryMan()->id : std::nullopt;
    query.fromDate = dateFormat(fromDate());
    query.toDate = dateFormat(toDate());
    query.cashCollected = cashCollectedFilter();
    return query;
}

QCoro::Task<> TreasuryReviewController::loadOrders(OrdersQuery query) {
    auto show = [this](std::vector<OrderModel> list) {
        selectedOrderIds.set(idsOf(list));
        orders.set(std::move(list));
    };
    co_await ordersLoad_.run(DataParser().getOrders(std::move(query)), show);
}

QCoro::Task<> TreasuryReviewController::getOrders() {
    return loadOrders(listQuery());
}

QCoro::Task<> TreasuryReviewController::exportToExcel() {
    OrdersQuery query = listQuery();
    query.waiter_id = std::nullopt;
    query.restaurantId = restaurants.empty() ? std::nullopt : restaurants.front().id;
    query.exportToExcel = true;
    return loadOrders(std::move(query));
}

QCoro::Task<bool>
TreasuryReviewController::collect(std::vector<qint64> ids,
                                  pos::ResendGuard TreasuryReviewController::*resend,
                                  QByteArray content) {
    QPointer<TreasuryReviewController> guard(this);
    CollectCashOutcome outcome;
    std::optional<pos::FailureKind> failure;
    try {
        outcome = co_await DataParser().collectCash(std::move(ids));
    } catch (const std::exception& error) {
        qCWarning(lcTreasury) << "collecting cash failed:" << error.what();
        failure = pos::failureKind(error);
    }
    if (!guard)
        co_return false;
    (this->*resend).ended(content, failure);
    if (!outcome.done && failure != pos::FailureKind::unknownOutcome)
        renderError(
            outcome.message.value_or(QStringLiteral("حدثت مشكلة ما, من فضلك تواصل بالدعم")));
    co_return outcome.done;
}

QByteArray TreasuryReviewController::tickedContent() const {
    QByteArray content;
    for (qint64 id : selectedOrderIds())
        content += QByteArray::number(id) + ',';
    return content;
}

QCoro::Task<> TreasuryReviewController::cashCollected() {
    if (isCollecting())
        co_return;
    QPointer<TreasuryReviewController> guard(this);
    isCollecting.set(true);
    co_await collect(selectedOrderIds(), &TreasuryReviewController::collectResend_,
                     tickedContent());
    if (!guard)
        co_return;
    co_await getOrders();
    if (guard)
        isCollecting.set(false);
}

QCoro::Task<> TreasuryReviewController::closeDay() {
    if (isCollecting())
        co_return;
    QPointer<TreasuryReviewController> guard(this);
    isCollecting.set(true);
    OrdersQuery uncollected{.typesFilter = false, .statusFilter = false, .cashCollected = 0};
    std::optional<std::vector<OrderModel>> open;
    try {
        open = co_await DataParser().getOrders(std::move(uncollected));
    } catch (const std::exception& error) {
        qCWarning(lcTreasury) << "reading the uncollected orders failed:" << error.what();
    }
    if (!guard)
        co_return;
    if (!open) {
        isCollecting.set(false);
        renderError(QStringLiteral("تعذر تحميل الطلبات"));
        co_return;
    }
    // Nothing the user chose goes into the closing: any press after a lost reply asks first.
    const bool closed =
        co_await collect(idsOf(*open), &TreasuryReviewController::closeDayResend_, {});
    if (!guard)
        co_return;
    if (closed)
        renderSuccess(QStringLiteral("تم اغلاق الوردية"));
    co_await getOrders();
    if (guard)
        isCollecting.set(false);
}

void TreasuryReviewController::confirmCashCollected() {
    QPointer<TreasuryReviewController> self(this);
    const auto resend = [self] {
        if (self)
            pos::launch(self->cashCollected(), "collecting cash again");
    };
    if (collectResend_.holdsBack(tickedContent(), resend))
        return;
    areYouSure(
        [self] {
            pos::DialogService::instance()->closeTopDialog();
            if (self)
                pos::launch(self->cashCollected(), "collecting cash");
        },
        QStringLiteral("هل أنت متأكد من اكتمال التحصيل؟"), QStringLiteral("تنبيه"));
}

void TreasuryReviewController::confirmCloseDay() {
    QPointer<TreasuryReviewController> self(this);
    const auto resend = [self] {
        if (self)
            pos::launch(self->closeDay(), "closing the day again");
    };
    if (closeDayResend_.holdsBack({}, resend))
        return;
    areYouSure(
        [self] {
            pos::DialogService::instance()->closeTopDialog();
            if (self)
                pos::launch(self->closeDay(), "closing the day");
        },
        QStringLiteral("هل أنت متأكد من المراجعة واكتمال التحصيل ورغببتك في فتح وردية جديدة؟"),
        QStringLiteral("تنبيه"));
}

void TreasuryReviewController::changeFiltersVisibility() {
    filtersVisible.set(!filtersVisible());
}

void TreasuryReviewController::setTicked(int row, bool ticked) {
    if (row < 0 || size_t(row) >= orders().size())
        return;
    const qint64 id = orders()[size_t(row)].id.value_or(0);
    selectedOrderIds.edit([&](std::vector<qint64>& ids) {
        const auto found = std::find(ids.begin(), ids.end(), id);
        if (ticked && found == ids.end())
            ids.push_back(id);
        else if (!ticked && found != ids.end())
            ids.erase(found);
    });
}

bool TreasuryReviewController::isTicked(const OrderModel& order) const {
    const auto& ids = selectedOrderIds();
    return std::find(ids.begin(), ids.end(), order.id.value_or(0)) != ids.end();
}

void TreasuryReviewController::openOrder(int row) const {
    if (row < 0 || size_t(row) >= orders().size())
        return;
    openOrderDetails(int(orders()[size_t(row)].id.value_or(0)));
}

double TreasuryReviewController::total(const std::optional<QString>& orderType) const {
    double sum = 0;
    for (const OrderModel& order : orders())
        if (!orderType || order.orderType == orderType)
            sum += order.orderAmount;
    return sum;
}

double TreasuryReviewController::totalDeliveryFee() const {
    double sum = 0;
    for (const OrderModel& order : orders())
        if (order.address)
            sum += order.address->deliveryFee.value_or(0);
    return sum;
}

double TreasuryReviewController::totalDeliveryRestaurant() const {
    const auto deliveries = std::count_if(orders().begin(), orders().end(), [](const auto& order) {
        return order.orderType == kDelivery;
    });
    return kRestaurantDuePerDelivery * double(deliveries);
}

double TreasuryReviewController::deliveryReceipt() const {
    return total(kDelivery) - totalDeliveryFee() + totalDeliveryRestaurant();
}

QString TreasuryReviewController::dateFormat(const QDateTime& moment) const {
    return pos::getDate(moment);
}

bool TreasuryReviewController::mayFilterByOrderType() {
    return checkPermission({permission::admin});
}
