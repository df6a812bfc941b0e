/*
 * Drives the settings form through its widgets against scripted replies, then reads the outcome
 * from the fields, the posted form lines and the recorded alerts. The replies are registered
 * before the screen is opened, because opening it sends the first three requests: branches, stores
 * and configuration. Later request counts build on those three. Delayed replies hold a load or a
 * save open long enough to look at the screen, or to leave it, in the meantime.
 */
#include "app/core/functions/number_input.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/form_text_field.h"
#include "app/core/widgets/switch_button.h"
#include "app/data/config/settings.h"
#include "app/modules/setting/setting_controller.h"
#include "app/modules/setting/widgets/setting_form.h"
#include "setting_world.h"
#include "support/core/test_registry.h"
#include "support/ui/screenshots.h"
#include "support/ui/typing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace setting_test;

namespace setting_test {

// The keys the record writes, in its order.
const QStringList kWrittenKeys =
    QStringLiteral(
        "name phone email logo color_code latitude longitude address footer_text minimum_order "
        "comission schedule_order opening_time closeing_time status vendor_id delivery take_away "
        "food_section tax zone_id reviews_section active self_delivery_system pos_system "
        "minimum_shipping_charge delivery_time veg non_veg order_count total_order "
        "restaurant_model "
        "slug order_subscription_active cutlery meta_description announcement taxes "
        "added_percentage_on_dinning is_restaurant is_stock_automatic "
        "is_customer_info_required_in_takeaway is_takeaway_can_be_edited "
        "is_additional_discount_available_for_callcenter stock_id damage_stock_id")
        .split(QLatin1Char(' '));

// The value of one field of the form sent, or nothing when it was not sent.
std::optional<QString> sentField(const QStringList& lines, const QString& key) {
    // The equals sign is part of the match, so "tax" does not find the line "taxes=14". For
    // "tax=14" the value starts at index 4, just after the sign.
    for (const QString& line : lines)
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    // Keeps a key that was not sent apart from one sent with an empty value.
    return std::nullopt;
}

} // namespace setting_test

// The cases share no members: each builds its own world and then its window. Declared in that
// order, the window is destroyed first, while the back-end and the dialogs it uses still exist.
class SettingScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The whole body turns until a record has come; then the form shows the record's values and
    // a store the record does not name shows none.
    void loadedScreen() {
        SettingWorld world;
        world.serveAll();
        // Takes the place of the configuration that serveAll registered. The delay of 300 ms
        // leaves time to see the page before its form exists.
        world.backend.reply(
            "GET", kConfigGet,
            {.status = 200,
             .body = configReply(R"({"stock_id":null,"minimum_shipping_charge":12.5})"),
             .delayMs = 300});
        SettingWindow window(world);
        QWidget* page = window.open();
        // Must run right after opening: once the delayed record is in, the form is there and this
        // check would fail.
        QVERIFY(!page->findChild<SettingForm*>());
        SettingForm* form = shownForm(page);
        QVERIFY(form);
        const auto text = [form](const char* name) {
            return named<pos::formTextField>(form, name)->text();
        };
        QCOMPARE(text("nameField"), QStringLiteral("مطعم التجربة"));
        QCOMPARE(text("phoneField"), QStringLiteral("0225551234"));
        QCOMPARE(text("addressField"), QStringLiteral("المعادي"));
        QCOMPARE(text("sloganField"), QStringLiteral("أطيب أكل"));
        QCOMPARE(text("shippingField"), QStringLiteral("12.5"));
        // A whole number shows without a fraction, while the charge above keeps its 12.5.
        QCOMPARE(text("dinningField"), QStringLiteral("12"));
        // The four flags come as numbers in the record, 0, 1, 1 and 0 in the order checked here.
        QCOMPARE(named<pos::SwitchButton>(form, "stockAutomaticSwitch")->value(), false);
        QCOMPARE(named<pos::SwitchButton>(form, "takeawayEditSwitch")->value(), true);
        QCOMPARE(named<pos::SwitchButton>(form, "callcenterDiscountSwitch")->value(), true);
        QCOMPARE(named<pos::SwitchButton>(form, "takeawayInfoSwitch")->value(), false);
        // The patch removed stock_id, so the text expected here is none of the three store names
        // served. The damage box still finds store 11 by its id.
        QCOMPARE(named<pos::DropDownButtonBase>(form, "stockBox")->shownText(),
                 QStringLiteral("مخزن المواد"));
        QCOMPARE(named<pos::DropDownButtonBase>(form, "damageStockBox")->shownText(),
                 QStringLiteral("مخزن الهالك"));
        // All three stores are offered even though none is chosen; the 2 below are the branches
        // served.
        QCOMPARE(named<pos::DropDownButtonBase>(form, "stockBox")->comboBox()->count(), 3);
        QCOMPARE(named<pos::DropDownButtonBase>(page, "branchPicker")->comboBox()->count(), 2);
        QVERIFY(pos::test::screenshotIfAsked(&window.window(), QStringLiteral("setting-1400")));
    }

    // "حفظ" sends the whole record in its order: the edits as typed, the switches as 1 or 0, the
    // rest as loaded, and nothing the record does not keep.
    void saveSendsTheWholeRecord() {
        SettingWorld world;
        world.serveAll();
        world.backend.reply("POST", kConfigStore, 200, R"({"status":true})");
        SettingWindow window(world);
        SettingForm* form = shownForm(window.open());
        QVERIFY(form);
        typeIntoField(form, "shippingField", QStringLiteral("12.5"));
        typeIntoField(form, "nameField", QStringLiteral("مطعم جديد"));
        // The record loads with this flag at 0, so one click turns it on and a 1 is expected in
        // the post.
        QTest::mouseClick(named<pos::SwitchButton>(form, "stockAutomaticSwitch"), Qt::LeftButton);
        auto* stores = named<pos::DropDownButtonBase>(form, "damageStockBox")->comboBox();
        // Picks store 12 where the record had 11. The stock box is left alone, so stock_id must go
        // out as the loaded 10.
        Q_EMIT stores->activated(stores->findText(QStringLiteral("مخزن الماركت")));
        pressButton(form, "saveButton");
        // Three requests opened the screen, so the fourth is the save.
        QVERIFY(world.backend.waitForRequests(4));
        const auto posted = world.backend.requestsTo(kConfigStore);
        QCOMPARE(posted.size(), size_t(1));
        const QStringList lines = posted.front().formLines();
        QStringList keys;
        for (const QString& line : lines)
            keys << line.section(QLatin1Char('='), 0, 0);
        // Comparing whole lists catches a missing key, an extra one such as created_at, and a
        // change of order, all at once.
        QCOMPARE(keys, kWrittenKeys);
        QCOMPARE(sentField(lines, "name"), QStringLiteral("مطعم جديد"));
        QCOMPARE(sentField(lines, "minimum_shipping_charge"), QStringLiteral("12.5"));
        QCOMPARE(sentField(lines, "is_stock_automatic"), QStringLiteral("1"));
        QCOMPARE(sentField(lines, "is_customer_info_required_in_takeaway"), QStringLiteral("0"));
        QCOMPARE(sentField(lines, "is_takeaway_can_be_edited"), QStringLiteral("1"));
        QCOMPARE(sentField(lines, "is_additional_discount_available_for_callcenter"),
                 QStringLiteral("1"));
        QCOMPARE(sentField(lines, "opening_time"), QStringLiteral("10:00:00"));
        QCOMPARE(sentField(lines, "stock_id"), QStringLiteral("10"));
        QCOMPARE(sentField(lines, "damage_stock_id"), QStringLiteral("12"));
        QCOMPARE(sentField(lines, "added_percentage_on_dinning"), QStringLiteral("12"));
        // The same branch again, whose record the form then shows.
        QTRY_COMPARE(world.backend.requestsTo(kConfigGet).size(), size_t(2));
        // Only the loading flag is looked at here, so the second configuration request is awaited
        // first; otherwise a flag not yet raised could pass for a finished reload.
        QVERIFY(settled(window.controller()));
        QCOMPARE(world.alerts(),
                 QStringList{QStringLiteral("نجحت العملية!: تم حفظ الإعدادات بنجاح")});
    }

    // A null "stored" marks a row that must post nothing, which is different from the "0" expected
    // of an emptied field. The last row makes sure that a leading number is not enough: "12abc"
    // must not be saved as 12.
    void numberFields_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("error");
        QTest::newRow("whole") << "30"
                               << "30" << QString();
        QTest::newRow("decimal") << "12.5"
                                 << "12.5" << QString();
        QTest::newRow("emptied") << ""
                                 << "0" << QString();
        QTest::newRow("letters") << "abc" << QString() << pos::numberInputError();
        QTest::newRow("a number and letters") << "12abc" << QString() << pos::numberInputError();
    }

    // Text that is not a number shows the input's message and "حفظ" sends nothing; an emptied
    // field stores 0.
    void numberFields() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, error);
        SettingWorld world;
        world.serveAll();
        // The request itself succeeds with 200; it is the status in the body that refuses the
        // save.
        world.backend.reply("POST", kConfigStore, 200, R"({"status":false})");
        SettingWindow window(world);
        QWidget* page = window.open();
        SettingForm* form = shownForm(page);
        QVERIFY(form);
        typeIntoField(form, "dinningField", typed);
        pressButton(form, "saveButton");
        // In the rows with an error there is no post to wait for, only the requests of the
        // opening.
        QVERIFY(world.backend.waitUntilAnswered());
        // A refused save draws the form anew, from the record as edited.
        form = shownForm(page);
        // The valid rows expect an empty text, so this also checks that a good number leaves no
        // message.
        QCOMPARE(named<pos::formTextField>(form, "dinningField")->errorText(), error);
        const auto posted = world.backend.requestsTo(kConfigStore);
        // A failed comparison returns from the test, so front() below is reached only with exactly
        // one post.
        QCOMPARE(posted.size(), size_t(stored.isNull() ? 0 : 1));
        if (!stored.isNull())
            QCOMPARE(sentField(posted.front().formLines(), "added_percentage_on_dinning"), stored);
    }

    // Leaving the screen while its load, then its save, is on its way; each late reply finds
    // nobody, and the board keeps its record.
    void leavingWithRequestsInFlight() {
        SettingWorld world;
        world.serveAll();
        world.backend.reply("GET", kConfigGet,
                            {.status = 200,
                             .body = configReply(R"({"minimum_shipping_charge":40})"),
                             .delayMs = 300});
        {
            SettingWindow window(world);
            window.open();
            // All three opening requests have arrived, but the configuration is held back for 300
            // ms, so the screen is left in the middle of its load.
            QVERIFY(world.backend.waitForRequests(3));
            window.back();
            QVERIFY(world.backend.waitUntilAnswered());
            // The late record carried a charge of 40; still finding 25 shows that it was not
            // written to the board.
            QCOMPARE(Settings().deliveryCharge, 25.0);
        }
        // Replaces the delayed reply, so that the second window gets its form without the wait;
        // now it is the save that is slow.
        world.backend.reply("GET", kConfigGet, 200, configReply());
        world.backend.reply("POST", kConfigStore,
                            {.status = 200, .body = R"({"status":true})", .delayMs = 300});
        SettingWindow window(world);
        SettingForm* form = shownForm(window.open());
        QVERIFY(form);
        typeIntoField(form, "shippingField", QStringLiteral("50"));
        pressButton(form, "saveButton");
        // The count runs on from the first window: three requests for each opening, and the save
        // as the seventh.
        QVERIFY(world.backend.waitForRequests(7));
        window.back();
        QVERIFY(world.backend.waitUntilAnswered());
        // The late reply accepts the save, which would bring the success alert if the screen were
        // still there to take it.
        QVERIFY(world.alerts().isEmpty());
        QCOMPARE(Settings().deliveryCharge, 25.0);
    }
};

POS_TEST(SettingScreenTest)
#include "setting_screen_test.moc"
