/*
 * Sets up what the settings tests stand on: scripted replies, a signed-in world that serves them,
 * and a window showing the settings screen above that world's board. The route stack, the registry
 * and the installed dialogs are shared by the whole process, so construction and destruction
 * follow a strict nesting: the world first, then the window, and the window gone before the world.
 * The free functions find widgets by object name, act on them as a user would, and wait for the
 * screen to catch up.
 */
#include "setting_world.h"

#include "app/core/widgets/form_text_field.h"
#include "app/data/online/api_request.h"
#include "app/modules/setting/setting_binding.h"
#include "app/modules/setting/setting_controller.h"
#include "app/modules/setting/setting_view.h"
#include "app/modules/setting/widgets/setting_form.h"
#include "app/my_app.h"
#include "app/services/session/signed_in_state.h"
#include "platform/core/dialog_service.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "support/core/board_fixture.h"
#include "support/core/flush.h"
#include "support/core/order_details_fixture.h"
#include "support/core/requests_in_flight.h"
#include "support/core/sent_lines.h"
#include "support/ui/app_window.h"
#include "support/ui/typing.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <nlohmann/json.hpp>

namespace setting_test {

// Parses the full record, then merges the patch over it by key:
// {"stock_id":null,"minimum_shipping_charge":12.5} drops stock_id, turns the 25 into 12.5 and
// leaves the other keys alone. Text that is not valid JSON makes the parse throw.
QByteArray configReply(const char* patch) {
    nlohmann::json data = nlohmann::json::parse(R"({
        "name": "مطعم التجربة", "phone": "0225551234", "email": "info@demo.example",
        "logo": "https://cdn.example/logo.png", "color_code": "#2e7d32",
        "latitude": "29.96", "longitude": "31.25", "address": "المعادي",
        "footer_text": "شكرا", "minimum_order": 0, "comission": 10.0, "schedule_order": true,
        "opening_time": "10:00:00", "closeing_time": "23:59:00", "status": 1, "vendor_id": 1,
        "created_at": "2024-01-01T09:00:00.000000Z", "updated_at": "2024-01-01T09:00:00.000000Z",
        "free_delivery": false, "cover_photo": null, "delivery": true, "take_away": true,
        "food_section": true, "tax": 14, "zone_id": 1, "reviews_section": true, "active": true,
        "self_delivery_system": 1, "pos_system": true, "minimum_shipping_charge": 25,
        "delivery_time": "30-45 min", "veg": 1, "non_veg": 1, "order_count": 1520,
        "total_order": 1600, "restaurant_model": "commission", "slug": "demo",
        "order_subscription_active": false, "cutlery": true, "meta_description": "أطيب أكل",
        "announcement": 0, "additional_documents": null, "gst_status": false, "gst_code": null,
        "free_delivery_distance_status": false, "free_delivery_distance_value": null,
        "taxes": 14, "added_percentage_on_dinning": 12, "is_restaurant": 1,
        "is_stock_automatic": 0, "is_customer_info_required_in_takeaway": 0,
        "is_takeaway_can_be_edited": 1, "stock_id": 10, "damage_stock_id": 11,
        "is_additional_discount_available_for_callcenter": 1})");
    data.merge_patch(nlohmann::json::parse(patch));
    // The dumped string lives until the end of this statement, and QByteArray copies the
    // characters before then.
    return nlohmann::json{{"status", true}, {"data", data}}.dump().c_str();
}

QByteArray branchesReply() {
    return R"({"status":true,"data":[)"
           R"({"id":3,"name":"فرع المعادي","stock_id":10,"damage_stock_id":11},)"
           R"({"id":4,"name":"فرع الزمالك","stock_id":12,"damage_stock_id":11}]})";
}

QByteArray storesReply() {
    return R"({"status":true,"data":[)"
           R"({"id":10,"type":"store","code":"S1","name":"المخزن الرئيسي","active":1,"parent_id":0,"value":"1"},)"
           R"({"id":11,"type":"store","code":"S2","name":"مخزن الهالك","active":1,"parent_id":0,"value":"1"},)"
           R"({"id":12,"type":"store","code":"S3","name":"مخزن الماركت","active":1,"parent_id":0,"value":"1"}]})";
}

SettingWorld::SettingWorld(bool withBoard, const QString& boardConfig) {
    backend.useAsApi();
    ApiRequest::createSignedInClient(QStringLiteral("t0k3n"));
    // A world without a board signs out explicitly, so that board() does not find a state left
    // over from an earlier test.
    if (withBoard)
        board::signInOwner(board::openIdle(boardConfig));
    else
        board::signOut();
}

// The body runs before the members are destroyed, so replies still on their way find both the
// back-end and the dialogs in place.
SettingWorld::~SettingWorld() {
    pos::test::waitForRequestsToEnd();
    board::signOut();
}

void SettingWorld::serveAll() {
    backend.reply("GET", kRestaurants, 200, branchesReply());
    backend.reply("GET", kMaster, 200, storesReply());
    backend.reply("GET", kConfigGet, 200, configReply());
}

QStringList SettingWorld::sent() const {
    return pos::test::sentLines(backend);
}

SignedInState* SettingWorld::board() {
    return SignedInState::tryCurrent();
}

SettingWindow::SettingWindow(SettingWorld& world, QSize size) {
    MyApp::applyTheme();
    // The world's board stays where it is, under the route table the window follows.
    const auto blank = []() -> QObject* { return new QWidget; };
    // Only "/setting" gets its real binding and view; the board and the login page are blank
    // widgets.
    pos::RouteStack::instance().setPages(
        {{QStringLiteral("/home"), std::make_shared<pos::test::IdleBoardBinding>(), blank},
         {QStringLiteral("/setting"), std::make_shared<SettingBinding>(),
          []() -> QObject* { return new SettingView; }},
         {QStringLiteral("/login"), nullptr, blank}});
    // Made before the install below, which has to come last for the world's dialogs to be the ones
    // in force.
    app_ = std::make_unique<pos::test::AppWindow>(size);
    // The alerts are read from the world's record, not from the window's overlays.
    pos::DialogService::install(&world.dialogs);
}

// The window goes last: the replies end first, then the pages are popped, and their deferred
// deletes run while the window still exists.
SettingWindow::~SettingWindow() {
    pos::test::waitForRequestsToEnd();
    // Back to the world's board, which the world releases.
    auto& stack = pos::RouteStack::instance();
    // Leaves the bottom entry, the board. After an open() this goes back once; after a back() it
    // does nothing.
    while (stack.entries().size() > 1)
        stack.back();
    pos::test::flushDeletes();
    app_.reset();
}

// Returns after a single turn of the event loop, so the page may not have its form yet; shownForm
// waits for it.
QWidget* SettingWindow::open() {
    pos::RouteStack::instance().push(QStringLiteral("/setting"));
    QWidget* page = app_->routes().currentPage();
    QTest::qWait(0);
    return page;
}

// Deferred deletes are run before returning, so the page and form pointers obtained from open()
// must not be used afterwards.
void SettingWindow::back() {
    pos::RouteStack::instance().back();
    pos::test::flushDeletes();
}

QWidget& SettingWindow::window() {
    return app_->window();
}

// Dereferences what the registry holds, so call it only while the settings screen is open.
SettingController& SettingWindow::controller() const {
    return *pos::Registry::find<SettingController>();
}

// Returns true at once when nothing is loading yet, so call it after the action that starts the
// load. A load that outlasts the wait gives false.
bool settled(const SettingController& controller) {
    return QTest::qWaitFor([&controller] { return !controller.isLoading(); });
}

// Searches again on each poll, because the screen can replace its form, as it does after a refused
// save. A form that exists but is hidden does not count.
SettingForm* shownForm(QWidget* page) {
    SettingForm* form = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        form = page->findChild<SettingForm*>();
        return form && form->isVisible();
    });
    return shown ? form : nullptr;
}

// The old text is removed with a key press and not by a setter, so the input reports an edit as it
// would for a user. With an empty text the deletion is the whole edit.
void typeIntoField(QWidget* form, const char* name, const QString& text) {
    QLineEdit* input = named<pos::formTextField>(form, name)->input();
    input->selectAll();
    QTest::keyClick(input, Qt::Key_Delete);
    pos::test::typeText(input, text);
}

void pressButton(QWidget* root, const char* name) {
    QTest::mouseClick(named<QPushButton>(root, name), Qt::LeftButton);
}

} // namespace setting_test
