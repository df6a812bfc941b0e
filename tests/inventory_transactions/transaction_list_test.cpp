/*
 * Exercises the transaction list controller and the transaction page's state without building
 * their screens: a fake back-end answers the requests, and a dialog recorder keeps alerts and
 * questions so that a test can press "نعم" by calling the stored callback. init() builds both
 * afresh for each test and data row, and cleanup() takes them down once the last request has
 * ended. List tests start from loaded(), which lets the two filter lists arrive and then forgets
 * their requests, so later request counts start from zero. The work is asynchronous, so results
 * are polled for with QTRY_ macros, while a plain comparison states what must already hold at that
 * moment.
 */
#include "app/data/online/api_request.h"
#include "app/modules/inventory_transaction/inventory_transaction_controller.h"
#include "app/modules/inventory_transaction/inventory_transaction_details_state.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/task_launcher.h"
#include "support/core/fake_backend.h"
#include "support/core/recording_dialogs.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "transaction_fixture.h"

#include <QTest>

using pos::test::FakeBackend;
using pos::test::RecordingDialogs;
using namespace transactions;

namespace {

// The id 15 is that of the first row in the list reply: cancelling records()[0] must reach this
// path and leave row 16.
const QString kCancel15 = QStringLiteral("v1/vendor/inventory/cancel/15");
const QString kShow15 = QStringLiteral("v1/vendor/inventory/show/15");

// The id is enough here because the filters go into the query as ids, such as stock_id=4 for
// entry(4).
MasterCodeModel entry(qint64 id) {
    MasterCodeModel code;
    code.id = id;
    return code;
}

} // namespace

// The transaction list's filters, search and cancellation, and the transaction page's state,
// against the fake back-end.
class TransactionListTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeBackend> backend_;
    // Declared after the back-end and so destroyed before it, the same order cleanup() uses.
    std::unique_ptr<RecordingDialogs> dialogs_;

    // A list with its filter lists in and their requests forgotten.
    std::unique_ptr<InventoryTransactionController> loaded(InvTransactionTypes kind) {
        // onInit() starts the reads and returns at once. The stores are read second, so two stores
        // mean the client types have been answered too. QVERIFY cannot be used in a function that
        // returns a value, hence the qFatal, which ends the whole run.
        auto list = std::make_unique<InventoryTransactionController>(kind);
        list->onInit();
        if (!QTest::qWaitFor([&] { return list->stores().size() == 2; }) ||
            !pos::test::waitForRequestsToEnd())
            qFatal("the filter lists did not load");
        // Tests compare whole request lists and wait for request counts, so the two filter reads
        // must not be among them.
        backend_->clearRequests();
        return list;
    }

    // Both lists come from the same method and path, so the queued replies are told apart by order
    // alone: client types first, then stores, as the controller asks for them. Swapping the two
    // lines would hand each list the other's data.
    void serveFilters() {
        backend_->replyOnce("GET", kMasterPath, {200, kClientTypesReply});
        backend_->replyOnce("GET", kMasterPath, {200, kStoresReply});
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so replies set
    // by one row do not reach the next. The single pair of filter replies queued at the end serves
    // one list per test.
    void init() {
        backend_ = std::make_unique<FakeBackend>();
        backend_->useAsApi();
        backend_->reply("GET", kListPath, 200, kListReply);
        ApiRequest::createSignedInClient(QStringLiteral("token"));
        dialogs_ = std::make_unique<RecordingDialogs>();
        serveFilters();
    }

    // The order matters. Requests end first, while the back-end and the recorder they may still
    // use exist; then the routes go, since the stack is shared by the whole process and would
    // carry pages into the next test; the back-end goes last, after the client that talks to it.
    void cleanup() {
        QVERIFY(pos::test::waitForRequestsToEnd());
        pos::RouteStack::instance().clear();
        dialogs_.reset();
        ApiRequest::dropSignedInClient();
        backend_.reset();
    }

    // Opening reads the client types, then the stores, and no transaction until "بحث".
    void opensWithTheFilterListsOnly() {
        InventoryTransactionController list(InvTransactionTypes::add);
        list.onInit();
        // The second list to arrive marks the end of opening; the wait below then makes sure that
        // no further request, such as an early search, is still to come.
        QTRY_COMPARE(list.stores().size(), size_t(2));
        QVERIFY(pos::test::waitForRequestsToEnd());
        // An unset parameter is sent as a bare key without an equals sign, so the strings also fix
        // how empty values are written.
        QCOMPARE(sent(*backend_),
                 (QStringList{"GET v1/vendor/master/get?type=clientType&key&code&active&parent_id",
                              "GET v1/vendor/master/get?type=store&key&code&active&parent_id"}));
        QCOMPARE(list.clientTypes().size(), size_t(1));
        QVERIFY(list.records().empty());
    }

    // Each row pairs a set of filter bits with the exact query expected. All the keys stay in the
    // query in a fixed order, and a filter only adds a value to its own key.
    void searchQuery_data() {
        QTest::addColumn<int>("filters");
        QTest::addColumn<QByteArray>("query");
        // searchQuery() tests these bits as plain numbers, so a changed value must be changed
        // there too.
        enum { none = 0, dates = 1, client = 2, store = 4, clientType = 8, all = 16 };
        QTest::newRow("unfiltered") << int(none)
                                    << QByteArray("Type=ADD&fromDate&toDate&Customer_Code&"
                                                  "CustomerType_Code&stock_id");
        QTest::newRow("dates") << int(dates)
                               << QByteArray("Type=ADD&fromDate=2024-03-01&toDate=2024-03-31&"
                                             "Customer_Code&CustomerType_Code&stock_id");
        QTest::newRow("client") << int(client)
                                << QByteArray("Type=ADD&fromDate&toDate&Customer_Code=3&"
                                              "CustomerType_Code&stock_id");
        QTest::newRow("store") << int(store)
                               << QByteArray("Type=ADD&fromDate&toDate&Customer_Code&"
                                             "CustomerType_Code&stock_id=4");
        QTest::newRow("client type") << int(clientType)
                                     << QByteArray("Type=ADD&fromDate&toDate&Customer_Code&"
                                                   "CustomerType_Code=6&stock_id");
        // 8 | 16 = 24 sets client type 6 and then clears it again, so the query must equal the
        // unfiltered one.
        QTest::newRow("back to all") << int(clientType | all)
                                     << QByteArray("Type=ADD&fromDate&toDate&Customer_Code&"
                                                   "CustomerType_Code&stock_id");
    }

    void searchQuery() {
        QFETCH(int, filters);
        QFETCH(QByteArray, query);
        auto list = loaded(InvTransactionTypes::add);
        // Bits are tested one by one, in an order that lets a row set a client type and clear it
        // afterwards.
        if (filters & 1) {
            list->setFromDate(QDate(2024, 3, 1));
            list->setToDate(QDate(2024, 3, 31));
        }
        if (filters & 2) {
            CustomerSearchModel supplier;
            supplier.id = 3;
            list->setClient(supplier);
        }
        if (filters & 4)
            list->setStore(entry(4));
        if (filters & 8)
            list->setClientType(entry(6));
        // An empty optional is the "all" choice; it must remove the earlier code and not send an
        // empty or zero one.
        if (filters & 16)
            list->setClientType(std::nullopt);
        // Changing filters must not search by itself: nothing has been sent and no row has arrived
        // before getRecords().
        QCOMPARE(sent(*backend_), QStringList{});
        QCOMPARE(list->records().size(), size_t(0));
        // The search is launched and not awaited, so the rows are polled for below.
        pos::launch(list->getRecords(), "search");
        QTRY_COMPARE(list->records().size(), size_t(2));
        QCOMPARE(backend_->last().path, kListPath);
        QCOMPARE(backend_->last().rawQuery, query);
        QVERIFY(!list->isLoading());
        // One row with a detail and one without: the second must read as an empty list and still
        // be kept as a row.
        QCOMPARE(list->records()[0].details.size(), size_t(1));
        QVERIFY(list->records()[1].details.empty());
    }

    // A kind chosen in the menu goes out with the next search; the rows stay until then, and
    // the point of sale's own kind offers no form.
    void kindChoice() {
        auto list = loaded(InvTransactionTypes::pos);
        QVERIFY(!list->canCreate());
        pos::launch(list->getRecords(), "load");
        QTRY_COMPARE(list->records().size(), size_t(2));
        QVERIFY(backend_->last().rawQuery.startsWith("Type=POS&"));
        // Choosing a kind changes canCreate() at once but leaves the two rows of the earlier kind
        // in place.
        list->setType(InvTransactionTypes::damage);
        QVERIFY(list->canCreate());
        QCOMPARE(list->records().size(), size_t(2));
        pos::launch(list->getRecords(), "load");
        // loaded() cleared the log, so the first search is request one and this is request two.
        // Waiting on the row count would prove nothing, since it is 2 before and after.
        QVERIFY(backend_->waitForRequests(2));
        QVERIFY(backend_->last().rawQuery.startsWith("Type=DAMAGE&"));
    }

    // A failed search ends the indicator, keeps the rows and tells the user once.
    void failedSearchKeepsTheRows() {
        auto list = loaded(InvTransactionTypes::add);
        pos::launch(list->getRecords(), "load");
        QTRY_COMPARE(list->records().size(), size_t(2));
        // Replaces the good reply from init(), so the first search fills the list and the second
        // one fails.
        backend_->dropConnection("GET", kListPath);
        pos::launch(list->getRecords(), "load");
        // The alert is the sign that the failure has been handled, so the checks after it see the
        // final state.
        QTRY_COMPARE(dialogs_->alerts.size(), 1);
        QVERIFY(!list->isLoading());
        QCOMPARE(list->records().size(), size_t(2));
        QCOMPARE(dialogs_->alerts.first().message, QStringLiteral("تعذر تحميل الحركات"));
    }

    // "لا" sends nothing; "نعم" closes the question and cancels: an agreeing reply drops the
    // row, a refusing one shows its message and keeps it.
    void cancelling_data() {
        // Both replies arrive with HTTP status 200; the refusal is told by the status field in the
        // body. rowsLeft also chooses which checks cancelling() makes at its end.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("rowsLeft");
        QTest::newRow("agreed") << QByteArray(R"({"status":true,"message":""})") << 1;
        QTest::newRow("refused") << QByteArray(R"({"status":false,"message":"مرحل"})") << 2;
    }

    void cancelling() {
        QFETCH(QByteArray, reply);
        QFETCH(int, rowsLeft);
        backend_->reply("DELETE", kCancel15, 200, reply);
        auto list = loaded(InvTransactionTypes::add);
        pos::launch(list->getRecords(), "load");
        QTRY_COMPARE(list->records().size(), size_t(2));
        // Forgets the search, so that zero requests after the question and one after "نعم" can be
        // counted.
        backend_->clearRequests();

        // This only asks. The recorder keeps the question with its onYes callback, and the
        // deletion waits for that call.
        list->confirmDelete(list->records()[0]);
        QCOMPARE(dialogs_->confirmations.size(), 1);
        QCOMPARE(dialogs_->confirmations[0].title, QStringLiteral("تنبيه!"));
        QCOMPARE(dialogs_->confirmations[0].message,
                 QStringLiteral("هل أنت متأكد من رغبتك في حذف التسجيل, سيتسبب في تغيير "
                                "الكميات الموجودة!"));
        QTest::qWait(50); // "لا": the question closes and nothing goes out
        QCOMPARE(backend_->requests().size(), size_t(0));

        dialogs_->confirmations[0].onYes();
        // The list closes its question at once, before the reply; the transaction page keeps its
        // own open until the reply is in.
        QCOMPARE(dialogs_->closedDialogs, 1);
        QVERIFY(backend_->waitForRequests(1));
        QCOMPARE(backend_->last().method, QByteArray("DELETE"));
        QCOMPARE(backend_->last().path, kCancel15);
        // A refused cancel has two rows from the start, so this passes at once there; the wait for
        // requests to end is what makes the alert checks below meaningful.
        QTRY_COMPARE(list->records().size(), size_t(rowsLeft));
        QVERIFY(pos::test::waitForRequestsToEnd());
        if (rowsLeft == 1) {
            QCOMPARE(list->records()[0].id, qint64(16));
            QVERIFY(dialogs_->alerts.isEmpty());
        } else {
            QCOMPARE(dialogs_->alerts.size(), 1);
            QCOMPARE(dialogs_->alerts[0].title, QStringLiteral("فشلت العملية!"));
            QCOMPARE(dialogs_->alerts[0].message, QStringLiteral("مرحل"));
        }
    }

    // The screen goes while its search and its lists are on their way; the late replies find
    // nobody.
    void leavingWhileLoading() {
        // The delay leaves time to destroy the list between the request and its reply.
        backend_->reply("GET", kListPath, {.status = 200, .body = kListReply, .delayMs = 200});
        auto list = loaded(InvTransactionTypes::add);
        pos::launch(list->getRecords(), "load");
        // The request must have reached the back-end before the list goes, or the test would cover
        // a search that was never sent.
        QVERIFY(backend_->waitForRequests(1));
        // loaded() has already waited for the filter lists, so the search is what is in flight
        // when the controller is destroyed here. Its reply must then touch nothing and raise no
        // alert.
        list.reset();
        QVERIFY(pos::test::waitForRequestsToEnd());
        QVERIFY(dialogs_->alerts.isEmpty());
    }

    // The page reads its transaction once; the kind's label follows its code, an unknown code
    // reading as an issue voucher.
    void pageReadsItsTransaction() {
        // The reply has no details on purpose: the page must still get its item, with an empty
        // list of lines.
        backend_->reply("GET", kShow15, 200,
                        R"({"status":true,"data":{"id":15,"Code":"T-1","Type":"ADD"}})");
        InventoryTransactionDetailsState page(15);
        pos::launch(page.initData(), "load");
        QTRY_VERIFY(!page.isLoading());
        QCOMPARE(backend_->last().method + ' ' + backend_->last().path.toUtf8(),
                 QByteArray("GET v1/vendor/inventory/show/15"));
        QVERIFY(backend_->last().rawQuery.isEmpty());
        QVERIFY(page.item());
        QCOMPARE(invTransactionLabel(page.item()->transType()), QStringLiteral("فاتورة شراء"));
        QVERIFY(page.item()->details.empty());
        QCOMPARE(invTransactionLabel(getInvTransactionType(QStringLiteral("xyz"))),
                 QStringLiteral("اذن صرف"));
    }

    void pageLoadFails() {
        backend_->dropConnection("GET", kShow15);
        InventoryTransactionDetailsState page(15);
        pos::launch(page.initData(), "load");
        QTRY_VERIFY(!page.isLoading());
        // A failed load is a state of its own, with no item and one alert, so a page can tell it
        // from one still loading.
        QVERIFY(page.failed());
        QVERIFY(!page.item());
        QCOMPARE(dialogs_->alerts.size(), 1);
    }

    // "نعم" on the page waits for the reply with the question open: agreed, the question and
    // then the page close; refused, the question closes and the message shows.
    void cancellingOnThePage_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("pageCloses");
        QTest::newRow("agreed") << QByteArray(R"({"status":true,"message":"تم"})") << true;
        QTest::newRow("refused") << QByteArray(R"({"status":false,"message":"مرحل"})") << false;
    }

    void cancellingOnThePage() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, pageCloses);
        // The delay holds the reply back long enough to press "نعم" twice and see the question
        // still open.
        backend_->reply("DELETE", kCancel15, {.status = 200, .body = reply, .delayMs = 100});
        auto& stack = pos::RouteStack::instance();
        // Plain QObjects stand in for the pages, because only the number of stack entries matters:
        // the list's route below and the transaction's page above it.
        stack.setPages({{QStringLiteral("/inventory-transaction"), nullptr,
                         []() -> QObject* { return new QObject; }}});
        stack.clearAndPush(QStringLiteral("/inventory-transaction"));
        stack.pushPage([]() -> QObject* { return new QObject; },
                       [](pos::Registrar& registrar) {
                           // The state is registered with the pushed route, as the code under test
                           // closes that route and is then looked up through the registry rather
                           // than owned by the test.
                           registrar.lazyPut<InventoryTransactionDetailsState>(
                               [](const pos::RouteArgument&) {
                                   return std::make_unique<InventoryTransactionDetailsState>(15);
                               });
                       });
        auto* page = pos::Registry::find<InventoryTransactionDetailsState>();
        // initData() was never called: cancelling needs just the id given to the constructor.
        page->confirmCancel();
        QCOMPARE(dialogs_->confirmations.size(), 1);
        dialogs_->confirmations[0].onYes();
        dialogs_->confirmations[0].onYes(); // a second "نعم" while waiting
        QVERIFY(backend_->waitForRequests(1));
        // The request is out but its reply is not, so the question must still be open.
        QCOMPARE(dialogs_->closedDialogs, 0);
        QTRY_COMPARE(dialogs_->closedDialogs, 1);
        // The second "نعم" must have sent nothing, although it came before the first was answered.
        QCOMPARE(backend_->requests().size(), size_t(1));
        // Two entries were pushed; an agreed cancel removes the page and leaves the list's, and a
        // refused one leaves both.
        QCOMPARE(stack.entries().size(), size_t(pageCloses ? 1 : 2));
        QCOMPARE(dialogs_->alerts.size(), pageCloses ? 0 : 1);
        if (!pageCloses)
            QCOMPARE(dialogs_->alerts[0].message, QStringLiteral("مرحل"));
    }
};

POS_TEST(TransactionListTest)
#include "transaction_list_test.moc"
