/*
 * Gets the order screen going: it chooses the order type and payment, loads the catalogue, tables
 * and waiters, and turns a stored order back into a cart when one is edited. onInit launches three
 * chains, whose replies mostly go through LatestLoad members with callbacks that fill the
 * observables. The edited order and the lists it points into may arrive in either order, so
 * matchEditedOrder runs after each of these arrivals and selects what it can by then. An order
 * that may not be edited ends in refuseEdit, which closes the screen, so its callers return at
 * once and touch no member after it.
 */
#include "app/modules/new_order/new_order_controller.h"

#include "app/core/constants/order_choices.h"
#include "app/core/constants/permission_keys.h"
#include "app/core/functions/permissions.h"
#include "app/data/config/settings.h"
#include "app/data/online/category_remote_datasource.h"
#include "app/data/online/data_parser_catalogue.h"
#include "app/data/online/data_parser_orders.h"
#include "app/data/online/data_parser_staff.h"
#include "app/data/online/data_parser_tables.h"
#include "app/data/online/inventory_remote_datasource.h"
#include "app/enums/master_data_keys.h"
#include "app/models/reading/text_numbers.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/dialog_service.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/task_launcher.h"

#include <QPointer>
#include <nlohmann/json.hpp>

namespace {

const QString kNewOrderCannotEdit = QStringLiteral("لا يمكن تعديل الطلب");

template <class T> std::optional<T> newOrderEntryWithId(const std::vector<T>& list, OptInt id) {
    // Two empty optionals compare equal, so without this test a missing id could match an entry
    // that has no id itself.
    if (!id)
        return std::nullopt;
    for (const T& entry : list) {
        if (entry.id == id)
            return entry;
    }
    return std::nullopt;
}

// A scheduled time as the order bodies write it ("2024-05-01 9:5:00"), or as the back-end
// stamps it.
std::optional<QDateTime> newOrderScheduleOf(const OptText& text) {
    if (!text || text->isEmpty())
        return std::nullopt;
    // The unpadded pattern comes first and must match the whole text: "2024-05-01 9:5:00" gives
    // 09:05:00.
    QDateTime moment = QDateTime::fromString(*text, QStringLiteral("yyyy-MM-dd H:m:s"));
    // Nineteen characters hold ten of date, a separator and eight of time.
    // "2024-05-01T09:05:00.000000Z" is cut to "2024-05-01T09:05:00", so the fraction and the zone
    // mark are dropped and the digits are taken as local time. The last attempt makes the same cut
    // but expects a space as separator.
    if (!moment.isValid())
        moment = QDateTime::fromString(text->left(19), Qt::ISODate);
    if (!moment.isValid())
        moment = QDateTime::fromString(text->left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return moment.isValid() ? std::optional(moment) : std::nullopt;
}

// Missing text gives no price rather than zero; the caller decides that such an option adds 0.
std::optional<double> newOrderOptionPrice(const OptText& text) {
    return text ? reading::parseDecimal(text->toStdString()) : std::nullopt;
}

// A line of the edited order as the cart holds it. The reply's "price" is what the line came to,
// options and add-ons included, so the unit price is what is left of it per unit.
SelectedMealModel newOrderLineOf(const OrderDetailsLine& line) {
    std::vector<std::optional<Values>> values;
    double options = 0;
    for (const nlohmann::json& entry : line.variation) {
        if (!entry.is_object())
            continue;
        const auto label = entry.find("label");
        const auto optionPrice = entry.find("optionPrice");
        // Each of the two fields may be absent, null or text. Any other kind in either one drops
        // the whole entry, so its price is not subtracted below and stays inside the unit price.
        const bool labelIsText = label == entry.end() || label->is_null() || label->is_string();
        const bool priceIsText =
            optionPrice == entry.end() || optionPrice->is_null() || optionPrice->is_string();
        if (!labelIsText || !priceIsText)
            continue;
        Values value;
        if (label != entry.end() && label->is_string())
            value.label = QString::fromStdString(label->get<std::string>());
        if (optionPrice != entry.end() && optionPrice->is_string())
            value.optionPrice = QString::fromStdString(optionPrice->get<std::string>());
        options += newOrderOptionPrice(value.optionPrice).value_or(0);
        values.emplace_back(std::move(value));
    }
    std::vector<AddOns> addOns = line.addOns.value_or(std::vector<AddOns>{});
    // Add-ons are totalled for the whole line, not per unit: a missing price counts as 0 and a
    // missing quantity as 1.
    double addOnsTotal = 0;
    for (const AddOns& addOn : addOns)
        addOnsTotal += addOn.price.value_or(0) * double(addOn.qty.value_or(1));

    const Number quantity = line.quantity.value_or(Number(0));
    // A line without a quantity is divided by 1, although its quantity is kept as 0. A quantity
    // that is really 0 skips the division and leaves the unit price at 0.
    const double divisor = line.quantity ? quantity.toDouble() : 1.0;
    double unitPrice = 0;
    // Add-ons come off before the division because they are charged once per line, options after
    // it because they are charged per unit. A line of 130 for 2 units, with add-ons of 10 and
    // options of 5, gives (130 - 10) / 2 - 5 = 55.
    if (divisor != 0)
        unitPrice = (line.price.value_or(0) - addOnsTotal) / divisor - options;
    // foodDetails is dereferenced unchecked: handleEditData makes sure that every line has it
    // before calling this.
    return SelectedMealModel(*line.foodDetails, quantity, unitPrice, line.unit, std::move(addOns),
                             std::move(values), line.notes);
}

} // namespace

// The schedule starts 86400 seconds, one day, after the clock's now. mealLoads_ keeps the address
// of isMealsLoading, which must therefore be declared before it in the class, so that it is built
// earlier and destroyed later.
NewOrderController::NewOrderController(std::optional<NewOrderParams> params, pos::Clock& clock,
                                       QObject* parent)
    : QObject(parent)
    , scheduleDate(clock.now().addSecs(86400))
    , scheduleTime(clock.now().time())
    , params_(std::move(params))
    , clock_(clock)
    , zoneLoads_({.failureMessage = QStringLiteral("تعذر تحميل المناطق")})
    , categoryLoads_({.failureMessage = QStringLiteral("تعذر تحميل الأقسام")})
    , restaurantLoads_({.failureMessage = QStringLiteral("تعذر تحميل الفروع")})
    , mealLoads_(
          {.failureMessage = QStringLiteral("تعذر تحميل المنتجات"), .isLoading = &isMealsLoading})
    , subCategoryLoads_({.failureMessage = QStringLiteral("تعذر تحميل الأقسام")})
    , tableLoads_({.failureMessage = QStringLiteral("تعذر تحميل الطاولات والعمال")})
    , orderLoads_({.failureMessage = QStringLiteral("تعذر تحميل بيانات الطلب")})
    , customerSearches_({.failureMessage = QStringLiteral("تعذر البحث عن العملاء")})
    , addressLoads_({.failureMessage = QStringLiteral("تعذر تحميل العناوين")}) {}

NewOrderController::~NewOrderController() = default;

void NewOrderController::onInit() {
    // Set before anything is launched: getOrderDetails returns at once without it, and the client
    // and address callbacks use it to tell an edit from a new order.
    orderId = params_ ? params_->orderId : std::nullopt;
    if (checkPermission({permission::callcenter})) {
        orderType.set(OrderTypes::delivery);
        paymentMethod.set(PaymentMethod::cashOnDelivery);
    } else {
        orderType.set(OrderTypes::takeaway);
        paymentMethod.set(PaymentMethod::cash);
    }
    // A cashier opened on a preset type takes the order away, whatever the preset.
    if (params_ && params_->orderType && checkPermission({permission::cashier})) {
        orderType.set(OrderTypes::takeaway);
        if (*params_->orderType == OrderTypes::takeaway)
            paymentMethod.set(PaymentMethod::cash);
    }
    // Launched after the defaults above, since for an edited order handleEditData replaces the
    // type with the order's own and the payment with cash.
    pos::launch(getData(), "the till's catalogue");
    pos::launch(getOrderDetails(), "the order to edit");
    pos::launch(getPOSRequiredData(), "the tables and waiters");
}

QCoro::Task<> NewOrderController::getData() {
    QPointer<NewOrderController> guard(this);
    auto showZones = [this](std::vector<ZoneModel> list) { zones.set(std::move(list)); };
    if (!co_await zoneLoads_.run(DataParser().getZones(), showZones))
        co_return;
    auto showCategories = [this](std::vector<CategoryModel> list) {
        categories.set(std::move(list));
    };
    if (!co_await categoryLoads_.run(CategoryRemoteDatasource().getCategories({.isPos = true}),
                                     showCategories))
        co_return;
    std::vector<MasterCodeModel> activeUnits =
        co_await InventoryRemoteDatasource().getMasterData(MasterDataKeys::units, {.active = 1});
    // The units request has no callback run by a LatestLoad, so the guard must show that the
    // controller still exists before its members are written.
    if (!guard)
        co_return;
    units.set(std::move(activeUnits));
    // Everything below hangs on a first category, and front() on an empty list would be undefined.
    if (categories().empty())
        co_return;
    const OptInt first = categories().front().id;
    selectedCategoryId.set(first);
    // Branches are asked for only while none are loaded, so a later getData does not reset the
    // chosen one. The launch is not awaited, so the two loads below do not wait for a branch.
    if (restaurants().empty())
        pos::launch(getRestaurants(), "the branches");
    const qint64 shown = first.value_or(1);
    pos::launch(getSubCategories(shown), "the sub-categories");
    pos::launch(getCategoryFood(shown), "the products");
}

QCoro::Task<> NewOrderController::getRestaurants() {
    auto show = [this](std::vector<RestaurantModel> list) {
        restaurants.set(std::move(list));
        // An owner gets the first branch. Anyone else gets the branch of their employee profile,
        // or the first when the profile names none or one not listed: with branches 2 and 4, a
        // profile with 4 selects 4 and one with 9 selects 2. An empty list clears the selection.
        std::optional<RestaurantModel> branch;
        if (!restaurants().empty()) {
            const SignedInState* state = SignedInState::tryCurrent();
            if (state && state->userType() == userTypeOwner) {
                branch = restaurants().front();
            } else {
                const OptInt own = state && state->employeeProfile()
                                       ? state->employeeProfile()->restaurantId
                                       : std::nullopt;
                branch = newOrderEntryWithId(restaurants(), own);
                if (!branch)
                    branch = restaurants().front();
            }
        }
        selectedRestaurant.set(std::move(branch));
        // Must follow the default selection, so that the edited order's own branch replaces it.
        matchEditedOrder();
    };
    co_await restaurantLoads_.run(DataParser().getRestaurants(), show);
}

QCoro::Task<> NewOrderController::getCategoryFood(qint64 categoryId, pos::LoadCause cause) {
    auto show = [this](std::vector<MealModel> list) { meals.set(std::move(list)); };
    // The branch and searchKey are read from the members when the load starts, so a caller has to
    // set them before calling.
    const OptInt branch = selectedRestaurant() ? selectedRestaurant()->id : std::nullopt;
    co_await mealLoads_.run(
        DataParser().getCategoryFood(categoryId, searchKey, branch, {.status = 1}), show, cause);
}

QCoro::Task<> NewOrderController::getSubCategories(qint64 categoryId) {
    auto show = [this, categoryId](std::vector<CategoryModel> list) {
        subCategories.set(std::move(list));
        // The selection becomes the id the list was requested for, not one of the list's entries,
        // and it changes together with the list.
        selectedSubCategoryId.set(categoryId);
    };
    co_await subCategoryLoads_.run(CategoryRemoteDatasource().getSubCategories(categoryId), show);
}

QCoro::Task<> NewOrderController::getPOSRequiredData() {
    auto showTables = [this](std::vector<MasterData> list) {
        tables.set(std::move(list));
        matchEditedOrder();
    };
    // Tables and waiters share tableLoads_, so they run one after the other; when the tables fail,
    // the waiters are not requested.
    if (!co_await tableLoads_.run(DataParser().getMasterData(QStringLiteral("dining_table")),
                                  showTables))
        co_return;
    auto showWaiters = [this](std::vector<MasterData> list) {
        waiters.set(std::move(list));
        matchEditedOrder();
    };
    co_await tableLoads_.run(DataParser().getMasterData(QStringLiteral("waiter")), showWaiters);
}

// The pointer leads into the value held by editedOrder, so it must not be kept once that
// observable is set again. It is null when no order is being edited or the reply had no order
// record.
const Order* NewOrderController::editedOrderRecord() const {
    const auto& details = editedOrder();
    return details && details->order ? &*details->order : nullptr;
}

QCoro::Task<> NewOrderController::getOrderDetails() {
    if (!orderId)
        co_return;
    QPointer<NewOrderController> guard(this);
    std::optional<OrderDetailsModel> loaded;
    // The reply stays in a local of this coroutine until it passes the checks below; the callback
    // may hold a reference to it because the load is awaited here.
    auto keep = [&loaded](OrderDetailsModel details) { loaded = std::move(details); };
    if (!co_await orderLoads_.run(DataParser().getOrderDetails(*orderId), keep) || !guard)
        co_return;
    const Order* order = loaded && loaded->order ? &*loaded->order : nullptr;
    // The order's type must be among the choices of orderTypes(); an order without a type is
    // refused as well.
    bool allowed = false;
    if (order && order->orderType) {
        for (const ChoiceEntry& entry : orderTypes())
            allowed = allowed || entry.value == order->orderType;
    }
    if (!order || !allowed || order->active == 0 || order->cashCollected == 1) {
        refuseEdit();
        co_return;
    }
    // Checked before it is kept, so that nothing is matched against an order that is refused.
    for (const OrderDetailsLine& line : order->details.value_or(std::vector<OrderDetailsLine>{})) {
        if (!line.foodDetails) {
            refuseEdit();
            co_return;
        }
    }
    // `order` points into `loaded`, which is moved from here, so the record is fetched again
    // through editedOrderRecord below.
    editedOrder.set(std::move(loaded));
    if (!handleEditData())
        co_return;
    const Order& kept = *editedOrderRecord();
    if (kept.customer) {
        // Raised before the launch, because getCustomers lowers it when its search ends.
        isCustomerLoading.set(true);
        pos::launch(getCustomers(kept.customer->phone.value_or(QString())),
                    "the edited order's client");
    }
    // Lists that arrived before the order found nothing to match in their own callbacks, so they
    // are matched now.
    matchEditedOrder();
}

bool NewOrderController::handleEditData() {
    const Order* order = editedOrderRecord();
    if (!order || !order->details) {
        refuseEdit();
        return false;
    }
    // All lines are checked before the cart, type or payment is changed, so a refusal leaves them
    // untouched.
    for (const OrderDetailsLine& line : *order->details) {
        if (!line.foodDetails) {
            refuseEdit();
            return false;
        }
    }
    paymentMethod.set(PaymentMethod::cash);
    orderType.set(order->type());
    std::vector<CartLine> lines;
    for (const OrderDetailsLine& line : *order->details)
        lines.push_back(std::make_shared<SelectedMealModel>(newOrderLineOf(line)));
    cart.setRows(std::move(lines));
    // The edit body sends the note and the schedule again: start from the order's own, so that
    // an edit does not wipe them.
    notes = order->orderNote;
    // A missing or unreadable schedule leaves the order unscheduled, with the pickers on their
    // defaults.
    if (const auto scheduled = newOrderScheduleOf(order->scheduleAt)) {
        isScheduled.set(true);
        scheduleDate.set(*scheduled);
        scheduleTime.set(scheduled->time());
    }
    // `notes` is a plain field that announces no change, so the parts showing it depend on this
    // signal.
    update();
    return true;
}

void NewOrderController::matchEditedOrder() {
    const Order* order = editedOrderRecord();
    if (!order)
        return;
    // An empty list is taken as not loaded yet and leaves its selection alone. Once a list is
    // there, an id it does not contain clears the selection. Repeated calls are harmless to the
    // order itself, which is only read.
    if (!tables().empty())
        selectedTable.set(newOrderEntryWithId(tables(), order->tableId));
    if (!waiters().empty())
        selectedWaiter.set(newOrderEntryWithId(waiters(), order->waiterId));
    if (!restaurants().empty())
        selectedRestaurant.set(newOrderEntryWithId(restaurants(), order->restaurantId));
}

void NewOrderController::refuseEdit() {
    // Closing the screen releases this controller: nothing may touch it afterwards.
    pos::DialogService* dialogs = pos::DialogService::instance();
    // The dialog service is fetched before this call, and the alert after it uses only that local
    // and a file constant.
    pos::RouteStack::instance().back();
    dialogs->showAlert(pos::AlertKind::error, kNewOrderCannotEdit);
}
