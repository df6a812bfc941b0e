/*
 * Checks the controller that finds a customer, adds one, and picks one of the customer's
 * addresses. Typing starts a search at once, picking a customer loads its addresses, and picking
 * an address hands it to the host. Customers and addresses are each requested again before the
 * earlier reply is in, so the tests delay chosen replies to make an old one arrive last. The host
 * is reached through two callbacks, whose calls Picker collects.
 */
#include "app/modules/pickers/select_client_controller.h"
#include "picker_world.h"
#include "platform/core/task_launcher.h"
#include "support/core/await.h"
#include "support/core/picker_paths.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QTest>

using pickers::PickerWorld;

using namespace picker_paths;

namespace {

// The ids 5 and 6 come back as user_id in the address requests, and the rows are picked by
// position, 0 and 1.
const QByteArray kTwoCustomers =
    R"([{"id":5,"f_name":"A","phone":"01000000005"},{"id":6,"f_name":"B","phone":"01000000006"}])";

// Each %1 is replaced, so addresses(50) is one address with id 50 and the text "street 50". The id
// alone then tells which reply is shown.
QByteArray addresses(int id) {
    return QStringLiteral(R"([{"id":%1,"address":"street %1"}])").arg(id).toUtf8();
}

// A record without an id becomes -1, so it shows up in a comparison instead of being skipped or
// read while empty.
std::vector<qint64> ids(const auto& records) {
    std::vector<qint64> result;
    for (const auto& record : records)
        result.push_back(record.id.value_or(-1));
    return result;
}

// The lists stand before the controller so that they exist first and go last, as its callbacks
// write into them. Those callbacks hold this, so a Picker must not be moved.
struct Picker {
    std::vector<CustomerSearchModel> clients;
    std::vector<CustomerAddressModel> picked;
    SelectClientController controller{
        [this](const CustomerSearchModel& c) { clients.push_back(c); },
        [this](const CustomerAddressModel& a) { picked.push_back(a); }};
};

} // namespace

class ClientPickerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One search a keystroke, with the text as typed; the latest keystroke's reply is shown.
    void everyKeystrokeSearches() {
        PickerWorld world;
        // Replies are used up in order: the search for "0" gets id 1 after 300 ms, the one for
        // "01" gets id 2 without delay. The older reply is therefore the last to arrive.
        world.backend.replyOnce("GET", kCustomers,
                                {.status = 200, .body = R"([{"id":1}])", .delayMs = 300});
        world.backend.replyOnce("GET", kCustomers, {200, R"([{"id":2}])"});
        world.backend.reply("GET", kCustomers, 200, "[]");
        Picker p;
        p.controller.searchByPhone(QStringLiteral("0"));
        p.controller.searchByPhone(QStringLiteral("01"));
        QTRY_COMPARE(ids(p.controller.customers()), std::vector<qint64>{2});
        // Without this wait the second comparison would run before the old reply is in, and prove
        // nothing.
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(ids(p.controller.customers()), std::vector<qint64>{2});
        // An emptied input searches too, with an empty search value.
        p.controller.searchByPhone(QString());
        p.controller.searchByName(QStringLiteral("Ali"));
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(
            world.sent(),
            (QStringList{"GET " + kCustomers + "?search=0", "GET " + kCustomers + "?search=01",
                         "GET " + kCustomers + "?search=", "GET " + kCustomers + "?search=Ali"}));
    }

    // The new customer is looked up by its phone, not picked.
    void addingACustomerSearchesItsPhone() {
        PickerWorld world;
        world.backend.reply("POST", kAddCustomer,
                            {.status = 200, .body = R"({"data":{"id":11}})", .delayMs = 100});
        world.backend.reply("GET", kCustomers, 200, R"([{"id":11,"f_name":"Ali"}])");
        Picker p;
        // Each of these lines sends a search and also leaves the name and phone that addCustomer
        // posts.
        p.controller.searchByName(QStringLiteral("Ali"));
        p.controller.searchByPhone(QStringLiteral("01012345678"));
        QVERIFY(world.backend.waitForRequests(2));
        // Drops the two searches, so that index 0 below is the POST.
        world.backend.clearRequests();

        auto adding = p.controller.addCustomer();
        // True before the reply, which the 100 ms delay holds back; the second press depends on
        // it.
        QVERIFY(p.controller.addingCustomer());
        pos::test::await(p.controller.addCustomer()); // a second press while it runs sends nothing
        pos::test::await(std::move(adding));
        QVERIFY(!p.controller.addingCustomer());
        // The POST and the search that follows it.
        QVERIFY(world.backend.waitForRequests(2));
        QCOMPARE(world.backend.requests()[0].path, kAddCustomer);
        QCOMPARE(world.backend.requests()[0].parts.size(), 2u);
        QCOMPARE(world.backend.requests()[0].parts[0].value, QStringLiteral("Ali"));
        QCOMPARE(world.backend.requests()[0].parts[1].value, QStringLiteral("01012345678"));
        QCOMPARE(world.sent().at(1), "GET " + kCustomers + "?search=01012345678");
        QTRY_COMPARE(ids(p.controller.customers()), std::vector<qint64>{11});
        // The search finds customer 11, yet it is neither selected nor handed to the host.
        QVERIFY(!p.controller.selectedCustomer());
        QVERIFY(p.clients.empty());
        QVERIFY(world.alerts().isEmpty());
    }

    // A refusal is told and the search still shows whoever holds the phone; a lost request is
    // told and searches nothing.
    void aCustomerNotAddedIsTold() {
        PickerWorld world;
        world.backend.replyOnce("POST", kAddCustomer, {422, R"({"status":false,"data":{}})"});
        world.backend.reply("GET", kCustomers, 200, "[]");
        Picker p;
        p.controller.searchByPhone(QStringLiteral("01012345678"));
        QVERIFY(world.backend.waitForRequests(1));
        pos::test::await(p.controller.addCustomer());
        // The typed search, the refused POST and the search after it make three.
        QVERIFY(world.backend.waitForRequests(3));
        QCOMPARE(world.sent().at(2), "GET " + kCustomers + "?search=01012345678");

        world.backend.dropConnection("POST", kAddCustomer);
        pos::test::await(p.controller.addCustomer());
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Only the lost POST is added to the three before: no search follows it, and it is not
        // sent again.
        QCOMPARE(world.sent().size(), 4);
        QCOMPARE(world.alerts(), (QStringList{"فشلت العملية!: تعذر اضافة العميل",
                                              "فشلت العملية!: تعذر اضافة العميل"}));
        QVERIFY(!p.controller.addingCustomer());
    }

    // Picking another customer drops the picked address and the list until the new list comes;
    // the latest pick's list wins over a slower one.
    void theLatestPicksAddressesWin() {
        PickerWorld world;
        // The address replies are used in the order of the picks: 50 for the first pick of A, 51
        // after 300 ms for the second, 60 for B.
        world.backend.reply("GET", kCustomers, 200, kTwoCustomers);
        world.backend.replyOnce("GET", kAddresses, {200, addresses(50)});
        world.backend.replyOnce("GET", kAddresses,
                                {.status = 200, .body = addresses(51), .delayMs = 300});
        world.backend.replyOnce("GET", kAddresses, {200, addresses(60)});
        Picker p;
        auto& c = p.controller;
        c.searchByPhone(QStringLiteral("010"));
        QTRY_COMPARE(c.customers().size(), 2u);

        c.pickCustomer(0);
        // The host hears of the customer at once, without waiting for the addresses.
        QCOMPARE(ids(p.clients), std::vector<qint64>{5});
        QTRY_COMPARE(ids(c.addresses()), std::vector<qint64>{50});
        c.pickAddress(0);
        QCOMPARE(ids(p.picked), std::vector<qint64>{50});
        QCOMPARE(c.selectedAddress()->id, 50);

        c.pickCustomer(0); // A again: the address stays
        // Picking the same customer again loads the list anew and tells the host again, but keeps
        // the chosen address.
        QCOMPARE(c.selectedAddress()->id, 50);
        c.pickCustomer(1); // then B, while A's list is still on its way
        // Checked before control returns to the event loop, so the clearing is done by the pick
        // itself and not by a reply.
        QVERIFY(!c.selectedAddress());
        QVERIFY(c.addresses().empty());
        QTRY_COMPARE(ids(c.addresses()), std::vector<qint64>{60});
        // A's slow list with id 51 comes in during this wait and must be dropped.
        QVERIFY(pos::test::waitForRequestsToEnd());
        QCOMPARE(ids(c.addresses()), std::vector<qint64>{60});
        QCOMPARE(ids(p.clients), (std::vector<qint64>{5, 5, 6}));
        // mid(1) skips the customer search that opened the test.
        QCOMPARE(world.sent().mid(1), (QStringList{"GET " + kAddresses + "?user_id=5",
                                                   "GET " + kAddresses + "?user_id=5",
                                                   "GET " + kAddresses + "?user_id=6"}));
    }

    void closedWithRequestsInFlight() {
        PickerWorld world;
        world.backend.reply("GET", kCustomers, {.status = 200, .body = kTwoCustomers});
        // This picker serves just to get a real customer list, which the one to be deleted takes
        // over.
        Picker first;
        first.controller.searchByPhone(QStringLiteral("010"));
        QTRY_COMPARE(first.controller.customers().size(), 2u);
        // The delays are scripted after that list is in, so the first search is not slowed.
        world.backend.reply("GET", kCustomers, {.status = 200, .body = "[]", .delayMs = 100});
        world.backend.reply("GET", kAddresses,
                            {.status = 200, .body = addresses(1), .delayMs = 100});
        world.backend.reply("POST", kAddCustomer,
                            {.status = 200, .body = R"({"data":{"id":1}})", .delayMs = 100});

        auto* picker = new SelectClientController([](const auto&) {}, [](const auto&) {});
        // Puts the rows in place without a search; pickCustomer needs one, and another request
        // would change the count.
        picker->customers.set(first.controller.customers());
        picker->pickCustomer(0);
        picker->searchByName(QStringLiteral("A"));
        pos::launch(picker->addCustomer(), "adding");
        // The first picker's search, then the addresses, the name search and the POST.
        QVERIFY(world.backend.waitForRequests(4));
        delete picker;
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
        // Still four: after the delete, the POST's reply no longer starts the search by phone.
        QCOMPARE(world.sent().size(), 4);
        QVERIFY(world.alerts().isEmpty());
    }
};

POS_TEST(ClientPickerTest)
#include "client_picker_test.moc"
