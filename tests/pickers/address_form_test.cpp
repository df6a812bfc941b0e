/*
 * Checks the controller behind the form for a customer's new address: what it fills in, what it
 * posts, and what it tells its host. Zones are loaded first, a chosen zone sets the delivery
 * price, and save posts the inputs as form parts. On success the host hears of it twice, through
 * the callback given to the constructor and through the saved signal; on failure both stay silent
 * and an alert is shown. The PickerWorld of each test is created before the controller and
 * outlives it, since it holds the scripted replies and the alerts.
 */
#include "app/modules/pickers/create_client_address_controller.h"
#include "picker_world.h"
#include "platform/core/task_launcher.h"
#include "support/core/await.h"
#include "support/core/picker_paths.h"
#include "support/core/readable_json.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using pickers::PickerWorld;

using namespace picker_paths;

namespace {

// The id becomes user_id in the post, while the name and phone fill the recipient and contact
// inputs.
CustomerSearchModel ali() {
    return CustomerSearchModel::fromJson(
        pos::test::parsed(R"({"id":5,"f_name":"Ali","phone":"01012345678"})"));
}

// Takes JSON so that a test can give a charge that is null, which reads differently from a number.
ZoneModel zone(const char* json) {
    return ZoneModel::fromJson(pos::test::parsed(json));
}

// Keeps the parts in the order they were sent, so comparing the list also catches a part that is
// added, missing or moved.
QStringList fields(const pos::test::RecordedRequest& request) {
    QStringList lines;
    for (const auto& part : request.parts)
        lines << part.name + QLatin1Char('=') + part.value;
    return lines;
}

// The form of the customer above, filled as a cashier would, zones loaded.
struct Form {
    // Scripts the zones itself, so a test has to script only the POST. The members are ready
    // before this body runs, and the zones are awaited because front() needs at least one.
    explicit Form(PickerWorld& world) {
        world.backend.reply("GET", kZones, 200,
                            R"({"data":[{"id":1,"name":"Z","minimum_shipping_charge":25}]})");
        pos::test::await(form.loadZones());
        // Sets the delivery price to the zone's 25; no line here types it.
        form.chooseZone(form.zones().front());
        form.buildingNumber.setText(QStringLiteral("12"));
        form.floor.setText(QStringLiteral("3"));
        form.apartment.setText(QStringLiteral("5"));
        form.landmark.setText(QStringLiteral("near mosque"));
        form.deliveryAddress.setText(QStringLiteral("Nile St"));
    }

    // Declared before the form so that it is built first and destroyed last: the callback writes
    // into it. The callback also holds this, so a Form must stay where it was created.
    std::vector<CustomerAddressModel> saved;
    CreateClientAddressController form{
        ali(), [this](const CustomerAddressModel& a) { saved.push_back(a); }};
};

} // namespace

// Tests of a whole save use Form, with its zone and inputs filled. Tests of zones and prices build
// a bare controller, so that the price comes from the case they set up.
class AddressFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The back-end keeps the building number as "road", the floor as "house" and the apartment as
    // "floor"; landmark and address travel joined.
    void postsTheAddressAndWaits() {
        PickerWorld world;
        // The 100 ms keep the first save running while the second press and the checks before the
        // reply take place.
        world.backend.reply("POST", kAddAddress,
                            {.status = 200, .body = R"({"status":true})", .delayMs = 100});
        Form f(world);
        QCOMPARE(f.form.contactNumber.text(), QStringLiteral("01012345678"));
        QCOMPARE(f.form.recipientName.text(), QStringLiteral("Ali"));
        QCOMPARE(f.form.deliveryPrice.text(), QStringLiteral("25"));
        QSignalSpy closed(&f.form, &CreateClientAddressController::saved);

        // The task runs up to its request without being awaited, so saving() is already true on
        // the next line.
        auto saving = f.form.save();
        QVERIFY(f.form.saving());
        pos::test::await(f.form.save()); // pressed again while it runs: nothing more is sent
        // The host must not hear of the address before the reply is in.
        QVERIFY(f.saved.empty());
        pos::test::await(std::move(saving));

        // Inputs 12, 3 and 5 for building, floor and apartment arrive as road=12, house=3 and
        // floor=5. The price text 25 is posted as 25.0, and the parts without a value are still
        // sent.
        QCOMPARE(fields(world.backend.last()),
                 (QStringList{"id=", "user_id=5", "contact_person_number=01012345678",
                              "otherPhone=", "address=near mosque , Nile St",
                              "lat=", "lng=", "contact_person_name=Ali", "floor=5", "road=12",
                              "house=3", "deliveryFee=25.0"}));
        // One POST for two presses, after the zones request made by Form.
        QCOMPARE(world.sent(), (QStringList{"GET " + kZones, "POST " + kAddAddress}));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(f.saved.size(), 1u);
        const CustomerAddressModel& a = f.saved[0];
        // The host gets the delivery address alone; the landmark is joined to it only in the post.
        // The other fields keep the back-end's meaning, so floor is the apartment here too.
        QCOMPARE(a.address, QStringLiteral("Nile St"));
        QCOMPARE(a.userId, 5);
        QCOMPARE(a.road, QStringLiteral("12"));
        QCOMPARE(a.house, QStringLiteral("3"));
        QCOMPARE(a.floor, QStringLiteral("5"));
        QCOMPARE(a.deliveryFee, Number(25.0));
        QVERIFY(world.alerts().isEmpty());
    }

    // The separator is written even when nothing follows it, so the address ends in a comma and a
    // space. The same post shows that an edited contact number replaces the customer's own.
    void anEmptyDeliveryAddressEndsTheLandmark() {
        PickerWorld world;
        world.backend.reply("POST", kAddAddress, 200, R"({"status":true})");
        Form f(world);
        f.form.deliveryAddress.clear();
        f.form.contactNumber.setText(QStringLiteral("01199999999"));
        pos::test::await(f.form.save());
        const QStringList sent = fields(world.backend.last());
        // Positions follow the order of the full list above: 4 is the address, 2 the contact
        // number.
        QCOMPARE(sent.at(4), QStringLiteral("address=near mosque , "));
        QCOMPARE(sent.at(2), QStringLiteral("contact_person_number=01199999999"));
    }

    // A refused or lost save is told; the form stays with every input and may be saved again.
    void aFailedSaveKeepsTheForm_data() {
        // Both rows run the same checks, because a lost connection and a 422 must look alike to
        // the cashier.
        QTest::addColumn<bool>("drop");
        QTest::newRow("connection dropped") << true;
        QTest::newRow("refused") << false;
    }
    void aFailedSaveKeepsTheForm() {
        QFETCH(bool, drop);
        PickerWorld world;
        if (drop)
            world.backend.dropConnection("POST", kAddAddress);
        else
            world.backend.reply("POST", kAddAddress, 422, R"({"message":"العميل غير موجود"})");
        Form f(world);
        // The signal and the callback are watched separately, as either could fire without the
        // other.
        QSignalSpy closed(&f.form, &CreateClientAddressController::saved);
        pos::test::await(f.form.save());
        QCOMPARE(closed.count(), 0);
        QVERIFY(f.saved.empty());
        // If the flag stayed set after a failure, a later press would be ignored as a second one.
        QVERIFY(!f.form.saving());
        QCOMPARE(f.form.landmark.text(), QStringLiteral("near mosque"));
        QCOMPARE(f.form.deliveryAddress.text(), QStringLiteral("Nile St"));
        // The alert carries the form's own text; the message in the 422 body is not shown.
        QCOMPARE(world.alerts(), QStringList{"فشلت العملية!: تعذر حفظ العنوان"});
        // Sent once: a POST is never repeated on a closed connection.
        QCOMPARE(world.sent().count("POST " + kAddAddress), 1);
    }

    // A zone without a charge gives the vendor's delivery charge.
    void aZoneWithoutChargeTakesTheDeliveryCharge_data() {
        // Each row pairs a configuration with the price it must give. One that lacks the key
        // counts as 0, which differs from the 30 used when there is no configuration.
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("price");
        QTest::newRow("configuration without the key") << "{}"
                                                       << "0";
        QTest::newRow("configured") << R"({"minimum_shipping_charge":40})"
                                    << "40";
        QTest::newRow("no configuration") << ""
                                          << "30";
    }
    void aZoneWithoutChargeTakesTheDeliveryCharge() {
        QFETCH(QString, config);
        QFETCH(QString, price);
        // The world opens the board with this configuration, so it has to come before the
        // controller.
        PickerWorld world(config);
        CreateClientAddressController form(ali(), [](const CustomerAddressModel&) {});
        // Choosing a zone sets the price at once, so this test needs neither a request nor an
        // await.
        form.chooseZone(zone(R"({"id":2,"name":"Y","minimum_shipping_charge":null})"));
        QCOMPARE(form.deliveryPrice.text(), price);
    }

    // Without zones the price is typed; a text that is no number posts the delivery charge.
    void aTypedPriceThatIsNoNumber() {
        PickerWorld world;
        world.backend.reply("GET", kZones, 200, R"({"data":[]})");
        world.backend.reply("POST", kAddAddress, 200, R"({"status":true})");
        CreateClientAddressController form(ali(), [](const CustomerAddressModel&) {});
        pos::test::await(form.loadZones());
        QVERIFY(form.zones().empty());
        form.deliveryPrice.setText(QStringLiteral("abc"));
        pos::test::await(form.save());
        // The price is the last part; "abc" is replaced by the delivery charge of 30 and still
        // written with a decimal.
        QCOMPARE(fields(world.backend.last()).last(), QStringLiteral("deliveryFee=30.0"));
    }

    // Matching is by part of the name and respects case. The third zone has no name, so it never
    // matches, not even an empty text.
    void zonesMatchPartOfTheirName() {
        PickerWorld world;
        world.backend.reply("GET", kZones, 200,
                            R"({"data":[{"id":1,"name":"Nasr City"},{"id":2,"name":"Maadi"},)"
                            R"({"id":3}]})");
        CreateClientAddressController form(ali(), [](const CustomerAddressModel&) {});
        pos::test::await(form.loadZones());
        // Reads the ids without a check, which holds because each zone scripted above has one.
        const auto named = [&](const QString& text) {
            std::vector<qint64> ids;
            for (const ZoneModel& z : form.zonesMatching(text))
                ids.push_back(*z.id);
            return ids;
        };
        // Both "Nasr City" and "Maadi" contain a small a.
        QCOMPARE(named(QStringLiteral("a")), (std::vector<qint64>{1, 2}));
        QCOMPARE(named(QStringLiteral("City")), std::vector<qint64>{1});
        QCOMPARE(named(QStringLiteral("city")), std::vector<qint64>{});
        QCOMPARE(named(QString()), (std::vector<qint64>{1, 2}));
    }

    // The reply arrives with HTTP 200, but its one zone has a charge of 12.5 and neither id nor
    // name. The load ends with no zones and an alert, instead of a partly read list.
    void unreadableZonesLeaveThePriceTyped() {
        PickerWorld world;
        world.backend.reply("GET", kZones, 200, R"({"data":[{"minimum_shipping_charge":12.5}]})");
        CreateClientAddressController form(ali(), [](const CustomerAddressModel&) {});
        pos::test::await(form.loadZones());
        QVERIFY(form.zones().empty());
        QCOMPARE(world.alerts(), QStringList{"فشلت العملية!: تعذر تحميل المناطق"});
    }

    void closedWithRequestsInFlight() {
        PickerWorld world;
        world.backend.reply("GET", kZones,
                            {.status = 200, .body = R"({"data":[]})", .delayMs = 100});
        world.backend.reply("POST", kAddAddress,
                            {.status = 200, .body = R"({"status":true})", .delayMs = 100});
        // Declared outside the controller, so a late callback could still be counted after the
        // delete.
        int saved = 0;
        auto* form = new CreateClientAddressController(ali(), [&](const auto&) { ++saved; });
        // Filled so that the save gets as far as its request, which the wait for two requests
        // depends on. The price is typed because no zone is chosen, and the delivery address may
        // stay empty.
        for (auto* input : {&form->buildingNumber, &form->floor, &form->apartment,
                            &form->deliveryPrice, &form->landmark})
            input->setText(QStringLiteral("1"));
        pos::launch(form->loadZones(), "zones");
        pos::launch(form->save(), "save");
        // Both requests must be out before the delete, otherwise the replies would not be late.
        QVERIFY(world.backend.waitForRequests(2));
        delete form;
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Lets events already queued run before the callback count is read.
        QTest::qWait(50);
        QCOMPARE(saved, 0);
    }
};

POS_TEST(AddressFormTest)
#include "address_form_test.moc"
