#include "app/core/functions/permissions.h"
#include "app/core/widgets/busy_button.h"
#include "app/core/widgets/card_grid.h"
#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/end_drawer.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/main_menus.h"
#include "app/core/widgets/menu_picker.h"
#include "app/data/online/end_points.h"
#include "app/enums/inv_transaction_types.h"
#include "app/enums/master_data_keys.h"
#include "app/enums/order_types.h"
#include "app/modules/create_inventory_transaction/create_inventory_transaction_controller.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/inventory_transaction/widgets/inventory_transaction_details.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/widgets/close_shift.h"
#include "app/modules/new_order/widgets/pos_view.h"
#include "app/modules/order_details/order_details_view.h"
#include "app/modules/printing/widgets/printing_window.h"
#include "app/modules/zones/widgets/zone_card.h"
#include "app/services/navigation/route_openers.h"
#include "modules/setting/setting_world.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay.h"
#include "presses/press_world.h"
#include "support/core/order_details_fixture.h"
#include "support/core/readable_json.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/route_visits.h"
#include "support/ui/typing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

// Named after the file: its neighbours in a unity build have helpers of their own.
namespace sending_buttons_test {

using namespace presses;

const QByteArray kAccepted = R"({"status":true,"success":true,"data":[]})";

// One button that sends a request: the request a press sends and what the screen does after it.
struct SendingButton {
    const char* name;
    QByteArray method;
    // None: the press opens the browser and sends nothing.
    QString path;
    // Part of the request that tells the press's request from others to the same path.
    QByteArray body{};
    QByteArray reply = kAccepted;
    // The press asks first; "نعم" sends.
    bool confirms = false;
    // The press opens the browser (with its request, when it has one).
    bool opensBrowser = false;
    // The press prints, and sends nothing.
    bool prints = false;
    // What follows the press's reply (a reload): a press while it runs sends nothing.
    QString followUp{};
    QByteArray followUpReply{};
    // How many follow-up requests go before the press that must send nothing.
    size_t followUps = 1;
    // Shows the button where the screen keeps it out of sight (a drawer, which its question's
    // "نعم" closes).
    Opener reveal{};
};

// A screen as its opener shows it, with the replies it needs, or a dialog opened over it, and
// every button on it that sends a request.
struct Screen {
    const char* name;
    Opener open;
    std::vector<SendingButton> buttons;
    std::optional<Opener> dialog{};
    // What the user types into the inputs shown, in their order (an empty text leaves one as it
    // is).
    std::vector<QString> typed{};
    const char* who = "owner";
    const char* config = R"({"is_restaurant":1})";
    // The overlays the dialog is made of (a sheet over the picker it was opened from).
    qsizetype dialogLevels = 1;
};

// Scrolls the button into view, as the user would before pressing it.
void bringIntoView(QWidget* button) {
    for (QWidget* up = button->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up))
            area->ensureWidgetVisible(button);
    }
}

// The press's requests, or the pages printed or the browser's openings for a press that sends
// none.
size_t sentBy(const PressWorld& world, const SendingButton& row) {
    if (row.prints)
        return world.printer.jobs.size();
    if (row.path.isEmpty())
        return size_t(world.browser.opened.size());
    size_t count = 0;
    for (const auto& request : world.backend.requests()) {
        if (request.method == row.method && request.path == row.path &&
            request.body.contains(row.body))
            ++count;
    }
    return count;
}

// The screen open and still, its own loads answered and the alerts they opened closed, the
// dialog under them (when it has one) kept.
void settle(PressWorld& w, const Screen& screen) {
    QVERIFY(openingSettled());
    w.clock.advance(kPause);
    const QList<pos::Overlay*> shown = pos::test::showingOverlays();
    for (qsizetype i = screen.dialog ? screen.dialogLevels : 0; i < shown.size(); ++i)
        shown[i]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the user sees the screen's buttons on: its dialog (none once it has closed), or the
// window.
QWidget* shownOn(PressWorld& w, const Screen& screen) {
    return screen.dialog ? static_cast<QWidget*>(pos::test::topOverlay()) : &w.window();
}

void fillIn(PressWorld& w, const Screen& screen) {
    QList<pos::formTextField*> inputs;
    for (auto* input : shownOn(w, screen)->findChildren<pos::formTextField*>()) {
        if (input->isVisible())
            inputs << input;
    }
    QVERIFY(inputs.size() >= qsizetype(screen.typed.size()));
    for (size_t i = 0; i < screen.typed.size(); ++i) {
        if (screen.typed[i].isEmpty())
            continue;
        inputs[qsizetype(i)]->input()->clear();
        pos::test::typeText(inputs[qsizetype(i)]->input(), screen.typed[i]);
    }
}

// The screen's dialog opened and filled in; a dialog closes once its request has gone through.
void openDialog(PressWorld& w, const Screen& screen) {
    (*screen.dialog)(w);
    QVERIFY(pos::test::topOverlay());
    settle(w, screen);
    fillIn(w, screen);
}

void openScreen(PressWorld& w, const Screen& screen) {
    screen.open(w);
    if (!screen.dialog) {
        settle(w, screen);
        return fillIn(w, screen);
    }
    QVERIFY(openingSettled());
    w.clock.advance(kPause);
    pos::test::closeOverlays();
    openDialog(w, screen);
}

// Presses the screen's button that opens a dialog.
Opener pressing(const char* name) {
    return [name](PressWorld& w) {
        QAbstractButton* button = shownButton(w.window(), name);
        QVERIFY2(button, name);
        button->click();
        QVERIFY(pos::test::waitForRequestsToEnd());
    };
}

const QString kAllOrders = endPoints().allOrders;

void openOrder(PressWorld& w) {
    w.backend.reply("GET", pos::test::kOrderDetailsPath, 200, pos::test::orderDetailsReply());
    w.backend.reply("GET", pos::test::kDeliveryMenPath, 200, R"([{"id":6,"f_name":"Sami"}])");
    openOrderDetails(40);
}

// The order's delivery men, in the drawer its bar opens.
void openDeliveryMenDrawer(PressWorld& w) {
    auto* order = w.window().findChild<OrderDetailsView*>();
    QVERIFY(order);
    order->drawer()->openDrawer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

const QByteArray kTreasuryOrders =
    R"([{"id":7,"order_code":"C7","order_type":"pos","order_amount":30.0,)"
    R"("coupon_discount_amount":0,"total_tax_amount":0}])";

void openTreasury(PressWorld& w) {
    w.backend.reply("GET", kAllOrders, 200, kTreasuryOrders);
    openTreasuryReview();
}

void openSettings(PressWorld& w) {
    w.backend.reply("GET", endPoints().restaurants, 200, setting_test::branchesReply());
    w.backend.reply("GET", endPoints().masterGet, 200, setting_test::storesReply());
    w.backend.reply("GET", endPoints().configGet, 200, setting_test::configReply());
    openSetting();
}

void openStockOfOneBranch(PressWorld& w) {
    answerOneBranch(w);
    openStock();
}

void pushRoute(const QString& name) {
    pos::RouteStack::instance().push(name, {});
}

// Order 77 of one line, to return.
const QByteArray kOrderToReturn = R"({"order":{"id":77,"order_status":"delivered","details":[)"
                                  R"({"id":1,"food_id":5,"price":50,"quantity":2,)"
                                  R"("food_details":{"id":5,"name":"بيتزا","available_qty":8},)"
                                  R"("unit":{"id":3,"name":"قطعة","value":"1","parent_id":0}}]}})";

void openReturnOf77(PressWorld& w) {
    w.backend.reply("GET", endPoints().orderDetails, 200, kOrderToReturn);
    openSalesReturn();
    QVERIFY(pos::test::waitForRequestsToEnd());
    pos::test::typeText(
        w.window().findChild<pos::formTextField*>(QStringLiteral("serialField"))->input(),
        QStringLiteral("77"));
    shownButton(w.window(), "searchOrder")->click();
}

MasterData table(qint64 id, const char* name) {
    MasterData entry;
    entry.id = id;
    entry.name = QString::fromUtf8(name);
    return entry;
}

// The board's dialog behind a menu item that moves a table, a table chosen in each picker (two
// apart where the picker offers them).
Opener movingTables(const char* caption) {
    return [caption](PressWorld&) {
        auto* home = pos::Registry::find<HomeController>();
        home->occupiedTables.set({table(3, "T1"), table(4, "T2")});
        home->freeTables.set({table(8, "T5")});
        for (const pos::MenuItem& item : pos::mainMenus().front().items) {
            if (item.caption == QString::fromUtf8(caption))
                item.action();
        }
        const auto pickers = pos::test::topOverlay()->findChildren<pos::MenuPicker*>();
        for (qsizetype i = 0; i < pickers.size(); ++i) {
            const QList<QAction*> entries = pickers[i]->openMenu()->actions();
            entries.at(std::min(i, entries.size() - 1))->trigger();
            QCoreApplication::sendPostedEvents();
            pickers[i]->menu()->close();
        }
    };
}

// The till with a take-away order of one line, on its point-of-sale page.
void openTillWithALine(PressWorld&) {
    openNewOrder();
    QVERIFY(pos::test::waitForRequestsToEnd());
    auto* till = pos::Registry::find<NewOrderController>();
    if (isResetaurant())
        pos::RouteStack::instance().pushPage([]() -> QObject* { return new PosView; });
    till->orderType.set(OrderTypes::takeaway);
    const MealModel meal = MealModel::fromJson(
        pos::test::readable(nlohmann::json::parse(R"({"id":5,"name":"Burger","price":20})")));
    till->cart.setRows(
        {std::make_shared<SelectedMealModel>(meal, 1, 20, std::nullopt, std::vector<AddOns>{},
                                             std::vector<std::optional<Values>>{}, std::nullopt)});
}

// Transaction 15, with one line.
const QByteArray kTransaction15 =
    R"({"status":true,"data":{"id":15,"Code":"T-1","Type":"ADD","Date":"2024-03-05",)"
    R"("details":[{"UnitQty":"2","Qty_Start":"4.5","Qty_Added":"24","Qty_Issued":"0",)"
    R"("Qty_End":"28.5","product":{"id":11,"name":"سكر"},)"
    R"("unit":{"id":3,"code":"U3","name":"كرتونة","active":1,"parent_id":1,"value":"12"}}]}})";

void openTransaction15(PressWorld& w) {
    w.backend.reply("GET", endPoints().showInventoryTransaction(15), 200, kTransaction15);
    openInventoryTransactionDetails(15);
}

// A new transaction with its branch and store chosen and the tick given.
void openTransactionToSave(PressWorld&) {
    openCreateInventoryTransaction(InvTransactionTypes::add);
    QVERIFY(pos::test::waitForRequestsToEnd());
    auto* form = pos::Registry::find<CreateInventoryTransactionController>();
    form->selectedBranch.set(RestaurantModel{.id = 3, .name = QStringLiteral("فرع")});
    form->setStore({.id = 2, .code = QStringLiteral("S2"), .name = QStringLiteral("المخزن")});
    form->setReviewed(true);
}

void openCategories(PressWorld& w) {
    w.backend.reply("GET", endPoints().categories, 200, "[]");
    openPosCategories();
}

// A form's "انشاء" pressed, and its box ticked.
Opener pressingAndTicking(const char* name, const char* box) {
    return [name, box](PressWorld& w) {
        pressing(name)(w);
        QAbstractButton* tick = w.window().findChild<QAbstractButton*>(QLatin1String(box));
        QVERIFY2(tick, box);
        tick->click();
    };
}

const QByteArray kRefused = R"({"status":false,"message":"مرفوض"})";
const QByteArray kOneProduct = R"([{"id":11,"name":"شاي","price":5}])";
const QByteArray kStored = R"({"status":true,"message":"ok","data":{"id":41}})";

const QByteArray kClosedShift =
    R"({"status":true,"data":{"total":20,"in_hand":15,"settlement":5,"admin_id":1,)"
    R"("restaurant_id":1,"vendor_id":1,"total_order_amount":19,"total_delivery_amount":1}})";

SendingButton get(const char* name, QString path, QByteArray reply = kAccepted) {
    return {.name = name, .method = "GET", .path = std::move(path), .reply = std::move(reply)};
}

SendingButton post(const char* name, QString path, QByteArray reply) {
    return {.name = name, .method = "POST", .path = std::move(path), .reply = std::move(reply)};
}

// The treasury's collections: asked first, then the orders read again (twice for the day's
// closing).
SendingButton collecting(const char* name, size_t followUps) {
    return {.name = name,
            .method = "POST",
            .path = endPoints().collectCash,
            .reply = R"({"status":true})",
            .confirms = true,
            .followUp = kAllOrders,
            .followUpReply = kTreasuryOrders,
            .followUps = followUps};
}

// A list whose only sending button is its "بحث".
Screen searched(const char* name, Opener open, QString path, QByteArray reply = kAccepted) {
    return {.name = name,
            .open = std::move(open),
            .buttons = {get("searchButton", std::move(path), std::move(reply))}};
}

// A form behind the screen's "انشاء", filled in, and its "حفظ".
Screen createForm(const char* name, Opener screen, SendingButton save, std::vector<QString> typed) {
    return {.name = name,
            .open = std::move(screen),
            .buttons = {std::move(save)},
            .dialog = pressing("createButton"),
            .typed = std::move(typed)};
}

// The board's dialog that moves a table, and its "تأكيد".
Screen tableMove(const char* name, const char* caption, QString path) {
    return {.name = name,
            .open = [](PressWorld&) {},
            .buttons = {post("confirmMove", std::move(path), R"({"status":true})")},
            .dialog = movingTables(caption)};
}

// The staff screen, with roles to give: a new employee takes the first.
void openUsersWithRoles(PressWorld& w) {
    w.backend.reply("GET", endPoints().employeeRules, 200,
                    R"({"status":true,"data":[{"id":2,"name":"كاشير"}]})");
    openUsers();
}

// The stock's products, with the lists a new product picks its first category and unit from.
void openProductsWithLists(PressWorld& w) {
    w.backend.reply("GET", endPoints().masterGet, 200,
                    R"({"data":[{"id":3,"code":"P","name":"قطعة","active":1,"parent_id":0,)"
                    R"("value":"1"}]})");
    w.backend.reply("GET", endPoints().categories, 200, R"([{"id":4,"name":"بقالة"}])");
    w.backend.reply("GET", endPoints().addons, 200, "[]");
    openProducts(true);
}

// The market till's client picker, opened from its client box.
void openClientPicker(PressWorld& w) {
    w.window()
        .findChild<QWidget*>(QStringLiteral("marketClient"))
        ->findChild<QAbstractButton*>()
        ->click();
}

// The client picker's address form, for the client the number typed finds.
void openAddressFormOfAClient(PressWorld& w) {
    w.backend.reply("GET", endPoints().customers, 200,
                    R"([{"id":8,"f_name":"سامي","phone":"01012345678"}])");
    openClientPicker(w);
    pos::Overlay* picker = pos::test::topOverlay();
    QVERIFY(picker);
    pos::test::typeText(
        picker->findChild<pos::formTextField*>(QStringLiteral("phoneField"))->input(),
        QStringLiteral("01012345678"));
    auto* found = picker->findChild<QAbstractItemView*>(QStringLiteral("customersTable"));
    QTRY_VERIFY(found->isVisible() && found->model()->rowCount() == 1);
    w.clock.advance(kPause);
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {},
                      found->visualRect(found->model()->index(0, 0)).center());
    QTRY_VERIFY(shownButton(*picker, "addAddress"));
    shownButton(*picker, "addAddress")->click();
    QVERIFY(pos::test::waitForRequestsToEnd());
}

// The entry of the first card's menu.
Opener fromTheFirstCard(const char* entry) {
    return [entry](PressWorld& w) {
        auto* card = w.window().findChild<pos::InfoCard*>();
        QVERIFY(card);
        for (QAction* action : card->menu()->actions()) {
            if (action->text() == QString::fromUtf8(entry))
                action->trigger();
        }
    };
}

// A card's "تغيير الباسورد": the new password typed twice, and its "حفظ".
Screen passwordChange(const char* name, Opener cards, QString path) {
    return {.name = name,
            .open = std::move(cards),
            .buttons = {{.name = "saveButton",
                         .method = "PUT",
                         .path = std::move(path),
                         .reply = R"({"status":true,"message":"ok"})"}},
            .dialog = fromTheFirstCard("تغيير الباسورد"),
            .typed = {QStringLiteral("secret12"), QStringLiteral("secret12")}};
}

void openUsersWithOne(PressWorld& w) {
    w.backend.reply("GET", endPoints().employeeList, 200,
                    R"({"data":[{"id":5,"f_name":"علي","status":1}]})");
    openUsers();
}

void openDeliveryMenWithOne(PressWorld& w) {
    w.backend.reply("GET", endPoints().deliveryMen, 200, R"([{"id":6,"f_name":"سامي"}])");
    openDeliveryMen();
}

// The screens one opens without an argument.
template <bool (*opener)()> void opened(PressWorld&) {
    opener();
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> table{
        {.name = "order details",
         .open = openOrder,
         .buttons = {{.name = "paidButton",
                      .method = "PUT",
                      .path = endPoints().updateOrderStatus,
                      .body = R"("status":"paid")",
                      .followUp = pos::test::kOrderDetailsPath,
                      .followUpReply = pos::test::orderDetailsReply(),
                      .followUps = 2},
                     {.name = "cancelLink",
                      .method = "GET",
                      .path = endPoints().cancelOrder,
                      .confirms = true,
                      .followUp = pos::test::kOrderDetailsPath,
                      .followUpReply = pos::test::orderDetailsReply()},
                     // The drawer closes on the question's "نعم", and opens again while the
                     // assignment runs.
                     {.name = "deliveryManRow",
                      .method = "POST",
                      .path = endPoints().assignDelivery,
                      .reply = R"({"status":true})",
                      .confirms = true,
                      .followUp = pos::test::kOrderDetailsPath,
                      .followUpReply = pos::test::orderDetailsReply(),
                      .reveal = openDeliveryMenDrawer}}},
        {.name = "treasury",
         .open = openTreasury,
         .buttons =
             {get("searchButton", kAllOrders),
              {.name = "exportButton", .method = "GET", .path = kAllOrders, .opensBrowser = true},
              collecting("collectButton", 1),
              collecting("closeDayButton", 2)}},
        {.name = "treasury, narrow",
         .open =
             [](PressWorld& w) {
                 w.window().resize(600, 900);
                 openTreasury(w);
             },
         .buttons = {get("searchButton", kAllOrders)}},
        {.name = "settings",
         .open = openSettings,
         .buttons = {get("searchButton", endPoints().configGet, setting_test::configReply()),
                     {.name = "saveButton",
                      .method = "POST",
                      .path = endPoints().configStore,
                      .followUp = endPoints().configGet,
                      .followUpReply = setting_test::configReply()}}},
        {.name = "stock",
         .open = openStockOfOneBranch,
         .buttons = {get("searchButton", endPoints().inventoryStock),
                     get("moreButton", endPoints().inventoryStock),
                     {.name = "exportButton", .opensBrowser = true}}},
        searched("categories", opened<openPosCategories>, endPoints().categories, "[]"),
        searched(
            "inventory transactions",
            [](PressWorld&) { openInventoryTransaction(InvTransactionTypes::add); },
            endPoints().inventoryList),
        {.name = "scheduled payments",
         .open = opened<openScheduledPayments>,
         .buttons = {get("searchButton", endPoints().scheduledPayments)},
         .config = R"({"is_restaurant":0})"},
        searched("cancelled orders", opened<openCanceledOrders>, kAllOrders, "[]"),
        searched(
            "scheduled orders", [](PressWorld&) { pushRoute(route::scheduledOrders); }, kAllOrders,
            "[]"),
        searched("delivery men's orders", opened<openDeliveryManOrders>, kAllOrders, "[]"),
        {.name = "order logs",
         .open = [](PressWorld&) { pushRoute(route::orderLogs); },
         .buttons = {get("searchLogs", endPoints().logs)}},
        searched(
            "product movements", [](PressWorld&) { openProductInvTransactions(3); },
            endPoints().productTransactions),
        // One product listed: "المزيد" shows.
        {.name = "products",
         .open =
             [](PressWorld& w) {
                 answerOneBranch(w);
                 w.backend.reply("GET", endPoints().categories, 200, "[]");
                 w.backend.reply("GET", endPoints().subCategoryFood(0), 200, kOneProduct);
                 openProducts(true);
             },
         .buttons = {get("searchButton", endPoints().subCategoryFood(0), kOneProduct),
                     get("moreButton", endPoints().subCategoryFood(0), kOneProduct)}},
        {.name = "close shift",
         .open = [](PressWorld&) {},
         .buttons = {post("saveShift", endPoints().closeShift, kClosedShift)},
         .dialog = [](PressWorld&) { openCloseShift(); },
         .typed = {QStringLiteral("150")}},
        {.name = "printing window",
         .open = openOrder,
         .buttons = {{.name = "kitchenButton", .prints = true},
                     {.name = "clientButton", .prints = true}},
         .dialog = [](PressWorld&) { showPrintingWindow(40); }},
        // An unreadable reply keeps the lines for the next press.
        {.name = "sales return",
         .open = openReturnOf77,
         .buttons = {get("searchOrder", endPoints().orderDetails, kOrderToReturn),
                     {.name = "confirmReturn",
                      .method = "POST",
                      .path = endPoints().placeOrder,
                      .reply = "{}",
                      .confirms = true}}},
        tableMove("table transfer", "نقل الطاولات", endPoints().transferTable),
        tableMove("table merge", "دمج طاولتان", endPoints().mergeTables),
        // A refused order keeps the cart for the next press.
        {.name = "restaurant till",
         .open = openTillWithALine,
         .buttons = {post("confirmOrder", endPoints().placeOrder, "{}")}},
        // A reply that names no client keeps what was typed; a stored address reloads the
        // client's addresses.
        {.name = "till's customer step",
         .open = openDeliveryStep,
         .buttons = {post("addCustomer", endPoints().addCustomer, "{}"),
                     {.name = "addAddress",
                      .method = "POST",
                      .path = endPoints().addCustomerAddress,
                      .reply = R"({"status":true})",
                      .followUp = endPoints().customerAddresses,
                      .followUpReply = "[]"}},
         .typed = {QStringLiteral("01012345678"), QStringLiteral("سامي")}},
        // The customers holding the phone are searched for once the client is added.
        {.name = "client picker",
         .open = opened<openNewOrder>,
         .buttons = {{.name = "addCustomer",
                      .method = "POST",
                      .path = endPoints().addCustomer,
                      .reply = R"({"data":{"id":11}})",
                      .followUp = endPoints().customers,
                      .followUpReply = "[]"}},
         .dialog = openClientPicker,
         .typed = {QStringLiteral("01012345678"), QStringLiteral("سامي")},
         .config = R"({"is_restaurant":0})"},
        // The sheet closes once the address is stored.
        {.name = "client's address form",
         .open = opened<openNewOrder>,
         .buttons = {post("saveAddress", endPoints().addCustomerAddress, R"({"status":true})")},
         .dialog = openAddressFormOfAClient,
         .typed = {QStringLiteral("01012345678"), QStringLiteral("سامي"), QStringLiteral("12"),
                   QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("45"),
                   QStringLiteral("البرج")},
         .config = R"({"is_restaurant":0})",
         .dialogLevels = 2},
        {.name = "market till",
         .open = openTillWithALine,
         .buttons = {post("confirmAndPrint", endPoints().placeOrder, "{}")},
         .config = R"({"is_restaurant":0})"},
        // A refusal keeps the page; a reply that does not read keeps the product and code chosen.
        {.name = "inventory transaction",
         .open = openTransaction15,
         .buttons = {{.name = "cancelButton",
                      .method = "DELETE",
                      .path = endPoints().inventoryTransactionDelete(15),
                      .reply = kRefused,
                      .confirms = true}}},
        {.name = "new inventory transaction",
         .open = openTransactionToSave,
         .buttons = {post("saveButton", endPoints().inventoryStore, kRefused),
                     post("saveAndPrintButton", endPoints().inventoryStore, kRefused)}},
        {.name = "barcode set-up",
         .open = openBarcodeOfAProduct,
         .buttons = {post("saveBarcode", endPoints().addBarcodeProduct, "unreadable")}},
        {.name = "scheduled payment form",
         .open = opened<openScheduledPayments>,
         .buttons = {post("saveButton", endPoints().addScheduledPayment, kStored)},
         .dialog = pressing("createButton"),
         .typed = {QStringLiteral("40"), QStringLiteral("25")},
         .config = R"({"is_restaurant":0})"},
        {.name = "category form",
         .open = openCategories,
         .buttons = {post("saveCategory", endPoints().categories, R"({"status":true})")},
         .dialog = pressingAndTicking("createButton", "posBox"),
         .typed = {QStringLiteral("C"), QStringLiteral("مشروبات")}},
        {.name = "sign-in",
         .open = opened<replaceWithLogin>,
         .buttons = {post("signInButton", endPoints().login, kRefused)},
         .typed = {QStringLiteral("owner@shop.example"), QStringLiteral("secret")}},
        // A stored base unit turns the form to the units under it: a refusal keeps it.
        createForm("unit form", [](PressWorld&) { openUnits(MasterDataKeys::units); },
                   post("saveUnit", endPoints().masterStore, kRefused),
                   {QStringLiteral("B"), QStringLiteral("علبة")}),
        createForm("supplier form", [](PressWorld&) { openUnits(MasterDataKeys::suppliers); },
                   post("saveEntry", endPoints().masterStore, kStored),
                   {QStringLiteral("S"), QStringLiteral("المورد")}),
        createForm("add-on form", opened<openAddons>,
                   post("saveAddon", endPoints().addons, kStored), {QStringLiteral("صوص")}),
        createForm("zone form", opened<openZones>,
                   post("saveButton", endPoints().zonesStore, kStored),
                   {QStringLiteral("وسط البلد"), QStringLiteral("10")}),
        // The question a zone card's "حذف" asks.
        {.name = "zone deletion",
         .open = opened<openZones>,
         .buttons = {{.name = "deleteZone",
                      .method = "DELETE",
                      .path = endPoints().zoneDelete(9),
                      .reply = kStored}},
         .dialog = [](PressWorld&) { showDefaultAlert(new ZoneDeleteConfirmation(9, {})); }},
        createForm("users form", openUsersWithRoles,
                   post("saveButton", endPoints().employeeStore, kStored),
                   {QStringLiteral("مستخدم"), QStringLiteral("تجربة"),
                    QStringLiteral("01012345678"), QStringLiteral("a@shop.example"),
                    QStringLiteral("secret1")}),
        // A stock product: its kind is given, its first category and unit are picked; the price
        // typed gives the wholesale price.
        createForm("product form", openProductsWithLists,
                   post("saveProduct", endPoints().productStore, R"({"status":true})"),
                   {QStringLiteral("شاي"), {}, {}, {}, QStringLiteral("10")}),
        createForm("delivery man form", opened<openDeliveryMen>,
                   post("saveButton", endPoints().deliveryManStore, kStored),
                   {QStringLiteral("علي"), QStringLiteral("حسن"), QStringLiteral("01012345678"),
                    QStringLiteral("ali@shop.example"), QStringLiteral("secret12")}),
        passwordChange("employee's password", openUsersWithOne, endPoints().employeeChangePassword),
        passwordChange("delivery man's password", openDeliveryMenWithOne,
                       endPoints().deliveryManChangePassword),
    };
    return table;
}

// Every row of the table: a screen and one of its buttons.
struct Row {
    const Screen* screen;
    const SendingButton* button;
};

std::vector<Row> rows() {
    std::vector<Row> all;
    for (const Screen& screen : screens()) {
        for (const SendingButton& button : screen.buttons)
            all.push_back({&screen, &button});
    }
    return all;
}

// The press's reply and its follow-up's, each slow enough that a press while it runs is seen; a
// page printed waits until the test lets it end.
void script(PressWorld& w, const SendingButton& button) {
    w.printer.hold = true;
    if (!button.path.isEmpty())
        w.backend.reply(button.method, button.path,
                        {.status = 200, .body = button.reply, .delayMs = kReplyDelayMs});
    if (!button.followUp.isEmpty())
        w.backend.reply("GET", button.followUp,
                        {.status = 200, .body = button.followUpReply, .delayMs = kReplyDelayMs});
}

void letPrintsEnd(PressWorld& w) {
    w.printer.hold = false;
    w.printer.release();
}

// Either hidden under the screen's indicator, or shown and taking no press: a click sends nothing.
void checkHeldBack(PressWorld& w, QAbstractButton* shown) {
    if (shown) {
        QVERIFY2(!shown->isEnabled(), qPrintable(shown->objectName()));
        clickAt(w.window(), middleOf(w.window(), shown));
    }
}

// A double press of the row's button while the reply is slow sends one request, a press while
// what follows the reply runs sends nothing, and a press after it all sends the next.
void pressTwiceThenOnce(int row) {
    const Row pressed = rows()[size_t(row)];
    const Screen& screen = *pressed.screen;
    const SendingButton& button = *pressed.button;
    PressWorld w(screen.who, screen.config);
    openScreen(w, screen);
    script(w, button);
    w.backend.clearRequests();
    // The button where the user sees it, brought into view where the screen keeps it out of
    // sight.
    const auto shownNow = [&]() -> QAbstractButton* {
        QWidget* root = shownOn(w, screen);
        if (!root)
            return nullptr;
        if (button.reveal && !shownButton(*root, button.name))
            button.reveal(w);
        return shownButton(*root, button.name);
    };
    const auto press = [&](int times) {
        QAbstractButton* shown = shownNow();
        QVERIFY2(shown, button.name);
        QVERIFY2(pos::sendsRequests(shown), "not built on disableWhile");
        QVERIFY(shown->isEnabled());
        bringIntoView(shown);
        const QPoint at = middleOf(w.window(), shown);
        for (int i = 0; i < times; ++i)
            clickAt(w.window(), at);
        if (button.confirms) {
            w.clock.advance(kPause);
            QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("نعم")));
        }
    };

    press(2);
    QTRY_COMPARE(sentBy(w, button), 1u);
    checkHeldBack(w, shownNow());
    if (!button.followUp.isEmpty()) {
        QTRY_VERIFY(w.backend.requestsTo(button.followUp).size() >= button.followUps);
        checkHeldBack(w, shownNow());
    }
    letPrintsEnd(w);
    QVERIFY(pos::test::waitForRequestsToEnd());
    settle(w, screen);
    // A dialog whose request went through has closed, or emptied its inputs: it opens again,
    // or is filled in again, for the next press.
    if (screen.dialog && !shownNow()) {
        pos::test::closeOverlays();
        openDialog(w, screen);
    } else {
        fillIn(w, screen);
    }
    QTRY_VERIFY(shownNow() && shownNow()->isEnabled());
    QCOMPARE(sentBy(w, button), 1u);
    if (button.opensBrowser)
        QCOMPARE(w.browser.opened.size(), 1);

    press(1);
    QTRY_COMPARE(sentBy(w, button), 2u);
    letPrintsEnd(w);
    QVERIFY(pos::test::waitForRequestsToEnd());
    if (button.opensBrowser)
        QCOMPARE(w.browser.opened.size(), 2);
}

// The rows of the table on screens, or on dialogs, each named by its screen and button.
void listRows(bool onDialogs) {
    QTest::addColumn<int>("row");
    const std::vector<Row> all = rows();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].screen->dialog.has_value() != onDialogs)
            continue;
        QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(all[i].screen->name),
                                                              QLatin1String(all[i].button->name))))
            << int(i);
    }
}

// How the owner's window shows the routes in the walk over them.
struct RouteView {
    const char* name;
    const char* config;
    int width;
};
const RouteView kRouteViews[] = {{"restaurant", R"({"is_restaurant":1})", 1400},
                                 {"market", R"({"is_restaurant":0})", 1400},
                                 {"narrow restaurant", R"({"is_restaurant":1})", 600}};

std::set<QString> namesOf(const Screen& screen) {
    std::set<QString> names;
    for (const SendingButton& button : screen.buttons)
        names.insert(QLatin1String(button.name));
    return names;
}

// Every sending button the user sees on `root` is one of `listed`.
void checkListed(QWidget& root, const std::set<QString>& listed, const QString& where) {
    for (auto* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisible() || !pos::sendsRequests(widget))
            continue;
        QVERIFY2(
            listed.count(widget->objectName()),
            qPrintable(
                QStringLiteral("%1 of %2 is not in the table").arg(widget->objectName(), where)));
    }
}

// The route under a screen of the table as it is open: the top one that has a name.
QString routeShown() {
    const QStringList names = pos::RouteStack::instance().names();
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!name->isEmpty())
            return *name;
    }
    return {};
}

// The table's screens' routes, as their checks opened them.
std::map<size_t, QString>& routesOfScreens() {
    static std::map<size_t, QString> routes;
    return routes;
}

void noteRoute(size_t screen) {
    routesOfScreens()[screen] = routeShown();
}

// The buttons the table lists on the route's screens; a screen not opened yet opens here.
std::set<QString> listedOn(const QString& route) {
    std::set<QString> listed;
    for (size_t i = 0; i < screens().size(); ++i) {
        if (!routesOfScreens().count(i)) {
            PressWorld w(screens()[i].who, screens()[i].config);
            openScreen(w, screens()[i]);
            noteRoute(i);
        }
        if (routesOfScreens()[i] == route)
            listed.merge(namesOf(screens()[i]));
    }
    return listed;
}

} // namespace sending_buttons_test

using namespace sending_buttons_test;

// Every button that sends a request sends one per press, on the screens; the dialogs' are the
// next test's, so that each test's time stays short.
class SendingButtonsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onePressOneRequest_data() { listRows(false); }
    void onePressOneRequest() {
        QFETCH(int, row);
        pressTwiceThenOnce(row);
    }
};

// The same for the buttons of dialogs and sheets.
class SendingButtonsInDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onePressOneRequest_data() { listRows(true); }
    void onePressOneRequest() {
        QFETCH(int, row);
        pressTwiceThenOnce(row);
    }
};

// Each screen of the table shows no sending button the table leaves out, and no route shows one
// that the table's screens on it leave out: a new one fails here until it is listed.
class SendingButtonsListedTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theTableHasEverySendingButton_data() { rowPerEntry(screens()); }
    void theTableHasEverySendingButton() {
        QFETCH(int, row);
        const Screen& shown = screens()[size_t(row)];
        PressWorld w(shown.who, shown.config);
        openScreen(w, shown);
        for (const SendingButton& button : shown.buttons) {
            if (button.reveal)
                button.reveal(w);
        }
        noteRoute(size_t(row));
        checkListed(*shownOn(w, shown), namesOf(shown), QLatin1String(shown.name));
    }

    // Every route, the board's included, as the owner opens it in either mode and in the
    // restaurant's narrow window, empty lists answered.
    void everyRouteHasItsSendingButtonsListed_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("view");
        std::vector<QString> routes = pos::test::routesAboveTheBoard();
        routes.push_back(QStringLiteral("/home"));
        for (size_t view = 0; view < std::size(kRouteViews); ++view) {
            for (const QString& route : routes)
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 %2").arg(QLatin1String(kRouteViews[view].name), route)))
                    << route << int(view);
        }
    }
    void everyRouteHasItsSendingButtonsListed() {
        QFETCH(QString, route);
        QFETCH(int, view);
        const std::set<QString> listed = listedOn(route);
        PressWorld w("owner", kRouteViews[view].config);
        w.window().resize(kRouteViews[view].width, w.window().height());
        // The board is open beneath every route.
        if (route != QLatin1String("/home"))
            QVERIFY(pos::RouteStack::instance().push(route, pos::test::openerArgument(route, 40)));
        QVERIFY(openingSettled());
        w.clock.advance(kPause);
        pos::test::closeOverlays();
        checkListed(w.window(), listed, route);
    }
};

POS_TEST(SendingButtonsTest)
POS_TEST(SendingButtonsInDialogsTest)
POS_TEST(SendingButtonsListedTest)
#include "sending_buttons_test.moc"
