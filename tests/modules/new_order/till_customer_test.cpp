/*
 * Drives the till's customer and address step through its controller, with a test backend that
 * holds prepared replies and records requests, and dialogs that are recorded for the test to read.
 * A test opens a settled till, prepares the replies, calls an operation and then checks the
 * controller's fields, the requests sent and the alerts. Replies must be prepared before the
 * operation that asks for them. Requests left from the setup are cleared where a test counts those
 * that follow. The last tests cover the zones and what each order type needs before the forward
 * arrow opens the next page.
 */
#include "platform/core/navigation/route_stack.h"
#include "platform/core/task_launcher.h"
#include "support/core/await.h"
#include "support/core/test_registry.h"
#include "till_world.h"

#include <QTest>
#include <nlohmann/json.hpp>

using till::TillWorld;

namespace {

// The order matters: the last entry is the one the till chooses, so id 3 carries the fee of 45 and
// the full set of contact fields that the editing test reads back. The second entry has no fee.
const char* const kTillThreeAddresses = R"([
    {"id": 1, "address": "First", "deliveryFee": 10, "user_id": 8},
    {"id": 2, "address": "Second", "user_id": 8},
    {"id": 3, "address": "Third", "road": "12", "house": "3", "floor": "5",
     "contact_person_number": "01000000001", "contact_person_number_2": "01000000002",
     "contact_person_name": "Ali", "deliveryFee": 45, "user_id": 8}])";

// The id 8 is the same as the addresses' user_id, and it comes back in the address query as
// user_id=8.
CustomerSearchModel tillCustomerAli() {
    return {.id = 8,
            .text = QStringLiteral("Ali (01012345678)"),
            .fName = QStringLiteral("Ali"),
            .phone = QStringLiteral("01012345678")};
}

} // namespace

// The client and address step's operations and the forward arrow.
class TillCustomerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TillWorld> world_;

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no replies,
    // requests or dialogs carry over.
    void init() { world_ = std::make_unique<TillWorld>(); }
    void cleanup() { world_.reset(); }

    // Five characters search nothing; the sixth searches with all six.
    void searchesFromTheSixthCharacter() {
        NewOrderController& till = world_->openSettled();
        till.typeCustomerPhone(QStringLiteral("01234"));
        // Settling first gives a search time to go out, so the empty request list below means that
        // none was sent.
        QVERIFY(TillWorld::settle());
        QVERIFY(world_->backend.requests().empty());
        // The text is kept for a new client even when it is too short to search.
        QCOMPARE(till.newCustomerPhone, OptText(QStringLiteral("01234")));
        till.typeCustomerPhone(QStringLiteral("012345"));
        QVERIFY(world_->backend.waitForRequests(1));
        QCOMPARE(world_->backend.last().rawQuery, QByteArray("search=012345"));
    }

    void choosesAnAddress_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<OptInt>("selected");
        QTest::addColumn<QString>("fee");
        QTest::newRow("three addresses") << QByteArray(kTillThreeAddresses) << OptInt(3) << "45";
        // With no fee on the chosen address the field shows 30, not the 10 of the first address.
        QTest::newRow("the last without a fee")
            << QByteArray(R"([{"id": 1, "deliveryFee": 10}, {"id": 2}])") << OptInt(2) << "30";
        // An empty list chooses nothing and leaves the fee field empty.
        QTest::newRow("none") << QByteArray("[]") << OptInt() << "";
    }
    // The reply's last address comes first and is chosen, with its fee.
    void choosesAnAddress() {
        QFETCH(QByteArray, reply);
        QFETCH(OptInt, selected);
        QFETCH(QString, fee);
        NewOrderController& till = world_->openSettled();
        world_->backend.reply("GET", till::kAddresses, 200, reply);
        till.selectCustomer(tillCustomerAli());
        // The name and phone are checked before settling: they come from the client itself and do
        // not wait for the address reply.
        QCOMPARE(till.recipientNameController.text(), QStringLiteral("Ali"));
        QCOMPARE(till.contactPhoneController.text(), QStringLiteral("01012345678"));
        QVERIFY(TillWorld::settle());
        QCOMPARE(world_->backend.last().rawQuery, QByteArray("user_id=8"));
        // The optional is tested before it is read, because the "none" row has no chosen address.
        QCOMPARE(till.selectedAddress() ? till.selectedAddress()->id : OptInt(), selected);
        QCOMPARE(till.deliveryFeeController.text(), fee);
        // front() needs a non-empty list, so the "none" row skips this check.
        if (selected)
            QCOMPARE(till.addresses().front().id, selected);
    }

    // The form's twelve fields go out in order; the till waits for the reply and reloads.
    void storesAnEditedAddress() {
        NewOrderController& till = world_->openSettled();
        world_->backend.reply("GET", till::kAddresses, 200, kTillThreeAddresses);
        till.selectCustomer(tillCustomerAli());
        QVERIFY(TillWorld::settle());
        // This is a copy, so it stays valid when the reload replaces the list.
        const CustomerAddressModel third = till.addresses().front();
        till.selectAddressToEdit(third);
        QCOMPARE(till.landmarkController.text(), QStringLiteral("Third"));
        QCOMPARE(till.propertyNumberController.text(), QStringLiteral("12"));
        // The form's fields do not share the model's names: the property number shows road (12),
        // the floor field shows house (3) and the apartment field shows floor (5). Saving maps
        // them back the same way, as the form sent below shows.
        QCOMPARE(till.floorController.text(), QStringLiteral("3"));
        QCOMPARE(till.apartmentController.text(), QStringLiteral("5"));
        QCOMPARE(till.backupPhoneController.text(), QStringLiteral("01000000002"));
        world_->backend.clearRequests();
        // The last value delays the reply. The store and the reload are both slow enough for a
        // press to fall inside each of them.
        world_->backend.reply("POST", till::kAddAddress,
                              {200, R"({"status": true})", "application/json", 200});
        world_->backend.reply("GET", till::kAddresses,
                              {200, kTillThreeAddresses, "application/json", 300});
        // The task is started without waiting for its end, so the presses below come while it is
        // still running.
        pos::launch(till.addCustomerAddress(), "storing");
        QVERIFY(till.isSavingAddress());
        pos::launch(till.addCustomerAddress(), "a second press");
        // Stored: the list reloads, and a press while it does stores nothing.
        QVERIFY(world_->backend.waitForRequests(2));
        // Two requests seen means the store was answered and the reload has begun; the saving flag
        // must span both.
        QVERIFY(till.isSavingAddress());
        pos::launch(till.addCustomerAddress(), "a press during the reload");
        QTRY_VERIFY(!till.isSavingAddress());
        QVERIFY(TillWorld::settle());
        // Three presses, one stored address: the saving flag turns the other two away.
        QCOMPARE(world_->backend.requestsTo(till::kAddAddress).size(), size_t(1));
        // The address line joins the landmark with parts left empty here, which gives "Third , ".
        // The unset coordinates are still sent, as empty values, and the fee 45 goes out as 45.0.
        QCOMPARE(world_->lastForm(till::kAddAddress),
                 (QStringList{"id=3", "user_id=8", "contact_person_number=01000000001",
                              "otherPhone=01000000002", "address=Third , ",
                              "lat=", "lng=", "contact_person_name=Ali", "floor=5", "road=12",
                              "house=3", "deliveryFee=45.0"}));
        // Zero means that no address is being edited, and it is also the id sent for a new
        // address.
        QCOMPARE(till.editedAddressId, qint64(0));
        // The first load was cleared from the record, so the one request left is the reload.
        QCOMPARE(world_->backend.requestsTo(till::kAddresses).size(), size_t(1));
    }

    // A refused address is told and the form keeps its inputs.
    void refusedAddress() {
        NewOrderController& till = world_->openSettled();
        till.selectCustomer(tillCustomerAli());
        QVERIFY(TillWorld::settle());
        till.landmarkController.setText(QStringLiteral("Tower"));
        // The fee is not a number, yet the form is still sent; the alert below comes from the
        // refused reply.
        till.deliveryFeeController.setText(QStringLiteral("x"));
        world_->backend.reply("POST", till::kAddAddress, 500, R"({"message": "no"})");
        pos::test::await(till.addCustomerAddress());
        QCOMPARE(world_->dialogs.alertLines(), QStringList{"فشلت العملية!: تعذر حفظ العنوان"});
        QCOMPARE(till.landmarkController.text(), QStringLiteral("Tower"));
        QVERIFY(!till.isSavingAddress());
        // Nothing was chosen for editing, so the address goes out as a new one.
        QVERIFY(world_->lastForm(till::kAddAddress).contains("id=0"));
    }

    // Deleting asks first; "نعم" deletes, closes the question and reloads the list.
    void deletesAfterConfirmation() {
        NewOrderController& till = world_->openSettled();
        world_->backend.reply("GET", till::kAddresses, 200, kTillThreeAddresses);
        till.selectCustomer(tillCustomerAli());
        QVERIFY(TillWorld::settle());
        world_->backend.clearRequests();
        world_->backend.reply("GET", till::kDeleteAddress, 200, "{}");
        // This only records the question. The test answers it itself by calling onYes, and no
        // request may go out before that.
        till.confirmDeleteAddress(till.addresses().front());
        QCOMPARE(world_->dialogs.confirmations.size(), 1);
        QCOMPARE(world_->dialogs.confirmations.first().title, QStringLiteral("تنبيه"));
        QCOMPARE(world_->dialogs.confirmations.first().message,
                 QStringLiteral("هل أنت متأكد من رغبتك في حذف العنوان"));
        QVERIFY(world_->backend.requests().empty());
        world_->dialogs.confirmations.first().onYes();
        QVERIFY(TillWorld::settle());
        // The deletion must be the first request and the reload must follow it, or the list would
        // still hold the deleted address.
        QCOMPARE(world_->backend.requests().front().rawQuery, QByteArray("id=3"));
        QCOMPARE(world_->backend.requestsTo(till::kAddresses).size(), size_t(1));
        QCOMPARE(world_->dialogs.closedDialogs, 1);
    }

    // A new client is made from the form, chosen and listed.
    void addsAClient() {
        NewOrderController& till = world_->openSettled();
        till.newCustomerName = QStringLiteral("Mona");
        till.newCustomerPhone = QStringLiteral("01099999999");
        // The reply brings only the id. The client's text is built from the form, as "Mona
        // (01099999999)".
        world_->backend.reply("POST", till::kAddCustomer, 200,
                              R"({"status": true, "message": "ok", "data": {"id": 31}})");
        pos::test::await(till.addCustomer());
        QCOMPARE(world_->lastForm(till::kAddCustomer),
                 (QStringList{"name=Mona", "phone=01099999999"}));
        QVERIFY(till.selectedCustomer());
        QCOMPARE(till.selectedCustomer()->id, OptInt(31));
        QCOMPARE(till.selectedCustomer()->text, OptText(QStringLiteral("Mona (01099999999)")));
        QCOMPARE(till.customers().size(), size_t(1));
    }

    void zones() {
        NewOrderController& till = world_->openSettled();
        QCOMPARE(till.zonesMatching(QStringLiteral("maa")).size(), size_t(1));
        QCOMPARE(till.zonesMatching(QStringLiteral("A")).size(), size_t(2));
        // An empty search text matches no zone, rather than all of them.
        QVERIFY(till.zonesMatching(QString()).empty());
        // Choosing a zone writes its fee to the field, and a second choice replaces it: 25, then
        // 30.
        till.selectSearchResultAddress(till.zones()[0]);
        QCOMPARE(till.deliveryFeeController.text(), QStringLiteral("25"));
        till.selectSearchResultAddress(till.zones()[1]);
        QCOMPARE(till.deliveryFeeController.text(), QStringLiteral("30"));
    }

    void forwardArrow_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("client");
        QTest::addColumn<bool>("address");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("alert");
        const QString restaurant = till::kRestaurantConfig;
        // The same restaurant settings with the client made compulsory for take-away. The "pos"
        // row uses them too, to show that the rule does not reach that type.
        const QString required =
            R"({"is_restaurant": 1, "is_customer_info_required_in_takeaway": 1})";
        QTest::newRow("delivery, no client")
            << "delivery" << false << false << restaurant << "Error: ادخل بيانات العميل";
        QTest::newRow("delivery, no address")
            << "delivery" << true << false << restaurant << "Error: ادخل بيانات التوصيل";
        QTest::newRow("delivery, ready") << "delivery" << true << true << restaurant << "";
        QTest::newRow("take-away, client required")
            << "take_away" << false << false << required << "Error: ادخل بيانات العميل";
        QTest::newRow("take-away") << "take_away" << false << false << restaurant << "";
        QTest::newRow("pos") << "pos" << false << false << required << "";
    }
    // What is missing is told; otherwise the point-of-sale page goes above the step.
    void forwardArrow() {
        QFETCH(QString, type);
        QFETCH(bool, client);
        QFETCH(bool, address);
        QFETCH(QString, config);
        QFETCH(QString, alert);
        // The bytes need a name of their own: constData() points into them and must stay valid
        // during the call below.
        const QByteArray configText = config.toUtf8();
        NewOrderController& till =
            world_->openSettled(QStringLiteral("owner"), std::nullopt, configText.constData());
        till.orderType.set(orderTypeFromWire(type));
        if (client)
            till.selectedCustomer.set(tillCustomerAli());
        // An empty address is enough, because the arrow asks only whether one is chosen. Setting
        // the fields directly also avoids an address load that could choose one.
        if (address)
            till.selectedAddress.set(CustomerAddressModel{});
        till.goForward([] { return new QObject; });
        QCOMPARE(world_->dialogs.alertLines(),
                 alert.isEmpty() ? QStringList() : QStringList{alert});
        // Two routes are open at the step; a third means that the next page was pushed.
        QCOMPARE(TillWorld::routes().size(), alert.isEmpty() ? 3 : 2);
    }
};

POS_TEST(TillCustomerTest)

#include "till_customer_test.moc"
