/*
 * Runs the stock controller without a view: the tests launch its loads and check the rows, the
 * page number, the loading flags and the queries that reach the fake back-end. Each test gets a
 * fresh world with standing replies for branches, categories and a first page, and most start from
 * opened(), where that page is in and the request log is empty. Replies queued for one use come
 * before the standing ones, while delays and dropped connections stage late and failed loads.
 * Cleanup lets the last replies finish before the world goes.
 */
#include "app/modules/stock/stock_controller.h"
#include "platform/core/installation_settings.h"
#include "platform/core/task_launcher.h"
#include "stock_fixture.h"
#include "support/core/controller_world.h"
#include "support/core/recording_url_opener.h"
#include "support/core/requests_in_flight.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"

#include <QTest>

using pos::test::FakeBackend;
using namespace stock_fixture;

namespace {

// Keeps the query undecoded, so that a bare "key", an empty "key=" and percent-encoded text remain
// distinguishable. Requests to other paths are left out.
QStringList stockQueries(const FakeBackend& backend) {
    QStringList queries;
    for (const auto& request : backend.requests())
        if (request.path == kStockPath)
            queries << QString::fromUtf8(request.rawQuery);
    return queries;
}

// A product without an id is listed as 0, so it shows up as a mismatch in the comparison.
std::vector<qint64> listedIds(const StockController& stock) {
    std::vector<qint64> ids;
    for (const MealModel& product : stock.products())
        ids.push_back(product.id.value_or(0));
    return ids;
}

} // namespace

// The stock list's loads, filters, pages and report against the fake back-end.
class StockControllerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<pos::test::ControllerWorld> world_;
    // Points into world_, as dialogs_ below does; both are set by init and are valid only until
    // cleanup resets the world.
    FakeBackend* backend_ = nullptr;
    pos::test::RecordingDialogs* dialogs_ = nullptr;

    // A list opened on its first page (products 1 and 2), its requests forgotten.
    std::unique_ptr<StockController> opened() {
        // Held by pointer so that a test can destroy the controller early, while requests are
        // still on their way.
        auto stock = std::make_unique<StockController>();
        stock->onInit();
        // Waits for the rows and also for the end of the requests, so that nothing of the opening
        // is logged after the clear below. A failure stops the whole run, because the callers go
        // on to use the controller without checking.
        if (!QTest::qWaitFor([&] { return stock->products().size() == 2; }) ||
            !pos::test::waitForRequestsToEnd())
            qFatal("the first stock page did not load");
        backend_->clearRequests();
        return stock;
    }

private Q_SLOTS:
    void init() {
        world_ = std::make_unique<pos::test::ControllerWorld>();
        backend_ = &world_->backend;
        dialogs_ = &world_->dialogs;
        backend_->reply("GET", kBranchesPath, 200, kBranchesReply);
        backend_->reply("GET", kCategoriesPath, 200, kCategoriesReply);
        // The standing answer to stock requests; it stays in force until a test replaces it or
        // queues others ahead of it.
        backend_->reply("GET", kStockPath, 200, page({1, 2}));
    }

    void cleanup() {
        QVERIFY(pos::test::waitForRequestsToEnd());
        world_.reset();
    }

    // The branches, the categories, then page 1 of the first branch by quantity; the table
    // waits until that page is in.
    void opening() {
        StockController stock;
        // Both flags are already set on construction, before onInit has sent anything.
        QVERIFY(stock.isLoading() && stock.isWaitingForFirstPage());
        stock.onInit();
        QTRY_COMPARE(stock.products().size(), size_t(2));
        QVERIFY(!stock.isLoading() && !stock.isWaitingForFirstPage());
        QStringList sent;
        for (const auto& request : backend_->requests())
            sent << request.path + QLatin1Char('?') + QString::fromUtf8(request.rawQuery);
        // The exact list also fixes the order: the stock request comes last because it carries the
        // id of the first branch, 5, which only the branches reply supplies. Filters that are not
        // set go out as bare names without an equals sign.
        QCOMPARE(sent, (QStringList{
                           "v1/vendor/pos/restaurants?",
                           "v1/vendor/categories?parent_id&key",
                           "v1/vendor/inventory/stock?restaurant_id=5&category_id&key&page=1&"
                           "order_by_qty=true",
                       }));
        QCOMPARE(stock.selectedBranch()->id, OptInt(5));
        QCOMPARE(stock.categories().size(), size_t(2));
        QCOMPARE(stock.page, 1);
    }

    // Filters go out with the next "بحث" only.
    void searchQuery_data() {
        // The number picks the case of the switch in searchQuery, so rows and cases have to be
        // changed together.
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("query");
        QTest::newRow("all branches")
            << 0 << QStringLiteral("restaurant_id&category_id&key&page=1&order_by_qty=true");
        // Text typed and then erased is an empty string and not an unset one, so it goes out as
        // "key=", where an untouched filter sends a bare "key".
        QTest::newRow("typed and erased")
            << 1 << QStringLiteral("restaurant_id=5&category_id&key=&page=1&order_by_qty=true");
        QTest::newRow("unordered")
            << 2 << QStringLiteral("restaurant_id=5&category_id&key&page=1&order_by_qty=false");
        // The 8 is the id of the second category, and the Arabic letter travels as its two UTF-8
        // bytes, percent-encoded.
        QTest::newRow("category and text")
            << 3
            << QStringLiteral("restaurant_id=5&category_id=8&key=%D8%B3&page=1&order_by_qty=true");
    }

    void searchQuery() {
        QFETCH(int, change);
        QFETCH(QString, query);
        auto stock = opened();
        switch (change) {
        case 0:
            stock->setBranch(std::nullopt);
            break;
        case 1:
            stock->setKey(QStringLiteral("a"));
            stock->setKey(QString());
            break;
        case 2:
            stock->setOrderByQty(false);
            break;
        default:
            stock->setCategory(stock->categories()[1]);
            stock->setKey(QStringLiteral("س"));
        }
        // Gives a setter that sent a request by itself time to be noticed; checked at once, the
        // log could be empty merely because the request had not arrived.
        QTest::qWait(20);
        QVERIFY(backend_->requests().empty());
        pos::launch(stock->getProducts(), "search");
        QVERIFY(backend_->waitForRequests(1));
        QCOMPARE(stockQueries(*backend_), QStringList{query});
    }

    // Three "المزيد", a "بحث", then "المزيد" asks for page 2 of the new search; a page repeating
    // listed products adds only the new ones, and one with none new leaves the rows alone.
    void pages() {
        auto stock = opened();
        backend_->replyOnce("GET", kStockPath, {200, page({3, 4})});
        backend_->replyOnce("GET", kStockPath, {200, page({4, 2, 5, 5})});
        backend_->replyOnce("GET", kStockPath, {200, page({1, 5})});
        // Starting from {1,2}: the first page adds 3 and 4, making 4 rows. The second, {4,2,5,5},
        // adds a single 5, since repeats within a page are dropped as well, making 5. The third,
        // {1,5}, adds nothing.
        for (size_t rows : {4, 5, 5}) {
            pos::launch(stock->getMoreProducts(), "more");
            QTRY_VERIFY(!stock->isLoadingMore());
            QCOMPARE(stock->products().size(), rows);
        }
        QCOMPARE(listedIds(*stock), (std::vector<qint64>{1, 2, 3, 4, 5}));
        // The page number counts the pages received and not the rows gained: 1 plus three loads is
        // 4, although the last one brought nothing new.
        QCOMPARE(stock->page, 4);
        backend_->replyOnce("GET", kStockPath, {200, page({9})});
        pos::launch(stock->getProducts(), "search");
        // A search replaces the rows where a further page is merged into them. Product 1 is
        // therefore new again in the load that follows, and makes the second row.
        QTRY_COMPARE(listedIds(*stock), std::vector<qint64>{9});
        QCOMPARE(stock->page, 1);
        backend_->replyOnce("GET", kStockPath, {200, page({1})});
        pos::launch(stock->getMoreProducts(), "more");
        QTRY_COMPARE(stock->products().size(), size_t(2));
        const QStringList queries = stockQueries(*backend_);
        QCOMPARE(queries.size(), 5);
        // The three further pages asked for 2, 3 and 4. The ampersand after the number keeps page
        // 2 from matching a page such as 20.
        for (int i = 0; i < 3; ++i)
            QVERIFY(queries[i].contains(QStringLiteral("&page=%1&").arg(i + 2)));
        QVERIFY(queries[3].contains(QLatin1String("&page=1&")));
        QVERIFY(queries[4].contains(QLatin1String("&page=2&")));
    }

    // A failed further page keeps the rows, is told once and is asked for again; a press while a
    // page is on its way sends nothing.
    void failedAndRepeatedMore() {
        auto stock = opened();
        backend_->dropConnection("GET", kStockPath);
        pos::launch(stock->getMoreProducts(), "more");
        QTRY_COMPARE(dialogs_->alerts.size(), 1);
        QCOMPARE(dialogs_->alerts[0].message, QStringLiteral("تعذر تحميل المزيد من المنتجات"));
        QVERIFY(!stock->isLoadingMore());
        QCOMPARE(stock->products().size(), size_t(2));
        // The page number moves only when a page has come in, which is why the next press asks for
        // page 2 again.
        QCOMPARE(stock->page, 1);

        // Replaces the dropped connection, and the delay keeps the first press unanswered while
        // the second is made.
        backend_->reply("GET", kStockPath, {.status = 200, .body = page({3}), .delayMs = 200});
        backend_->clearRequests();
        pos::launch(stock->getMoreProducts(), "more");
        // Checked before the event loop turns again: the flag has to be up as soon as the load is
        // launched, or the second press could not see it.
        QVERIFY(stock->isLoadingMore());
        pos::launch(stock->getMoreProducts(), "more again");
        QTRY_COMPARE(stock->products().size(), size_t(3));
        const QStringList queries = stockQueries(*backend_);
        QCOMPARE(queries.size(), 1);
        QVERIFY(queries[0].contains(QLatin1String("&page=2&")));
        QCOMPARE(stock->page, 2);
    }

    // A new "بحث" drops what earlier presses bring, a page of "المزيد" included; a failed
    // search keeps the rows.
    void latestSearchWins() {
        auto stock = opened();
        // The three queued replies are taken in the order of the presses: {7} for the further
        // page, {8} for the slow search and {9} for the last one, which has no delay and so
        // arrives first.
        backend_->replyOnce("GET", kStockPath, {.status = 200, .body = page({7}), .delayMs = 300});
        pos::launch(stock->getMoreProducts(), "more");
        backend_->replyOnce("GET", kStockPath, {.status = 200, .body = page({8}), .delayMs = 300});
        pos::launch(stock->getProducts(), "slow search");
        // The search clears this flag straight away, though the reply with product 7 is still due.
        QVERIFY(!stock->isLoadingMore());
        backend_->replyOnce("GET", kStockPath, {200, page({9})});
        pos::launch(stock->getProducts(), "search");
        QTRY_COMPARE(listedIds(*stock), std::vector<qint64>{9});
        // The rows are right already, but 7 and 8 are still to come. They are awaited, with 50 ms
        // more for their handling, and the rows are then checked again.
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
        QCOMPARE(listedIds(*stock), std::vector<qint64>{9});
        QCOMPARE(stock->page, 1);

        backend_->dropConnection("GET", kStockPath);
        pos::launch(stock->getProducts(), "failing search");
        QTRY_COMPARE(dialogs_->alerts.size(), 1);
        QCOMPARE(dialogs_->alerts[0].message, QStringLiteral("تعذر تحميل المخزون"));
        QCOMPARE(listedIds(*stock), std::vector<qint64>{9});
        QVERIFY(!stock->isSearching());
    }

    // Failed filter lists are told and end the loading, with no page asked for.
    void failedFilters() {
        // Only one of the two lists fails; the branches are still served as usual.
        backend_->dropConnection("GET", kCategoriesPath);
        StockController stock;
        stock.onInit();
        QTRY_COMPARE(dialogs_->alerts.size(), 1);
        QVERIFY(!stock.isLoading() && !stock.isWaitingForFirstPage());
        // Without this wait, a stock request sent late could be missed by the check below.
        QVERIFY(pos::test::waitForRequestsToEnd());
        QVERIFY(stockQueries(*backend_).isEmpty());
    }

    // "استخراج" opens the first branch's report, whichever branch the filter shows; without
    // branches it opens nothing.
    void report() {
        pos::test::ScopedInstallationSettings restore;
        auto settings = pos::installationSettings();
        // Ends with a slash, and the address expected below has just one before "stock-report".
        settings.website = QStringLiteral("https://office.example/");
        pos::setInstallationSettings(settings);
        pos::test::RecordingUrlOpener browser;
        auto stock = opened();
        // The filter now shows the second branch, yet the address opened must carry 5, the id of
        // the first.
        stock->setBranch(stock->branches()[1]);
        stock->exportToExcel();
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral(
                                     "https://office.example/stock-report?restaurant_id=5"))});
        // With the list emptied, the count of opened addresses has to stay at the 1 from before.
        stock->branches.set({});
        stock->exportToExcel();
        QCOMPARE(browser.opened.size(), 1);
    }

    // A list that goes while its page is on its way lets the late reply land on nothing.
    void leavingWhileLoading() {
        auto stock = opened();
        backend_->reply("GET", kStockPath, {.status = 200, .body = page({3}), .delayMs = 200});
        pos::launch(stock->getMoreProducts(), "more");
        pos::launch(stock->getProducts(), "search");
        // Both requests have reached the back-end but are held for 200 ms, so the reset below
        // destroys the controller with two replies due: that of a page already superseded and that
        // of the current search.
        QVERIFY(backend_->waitForRequests(2));
        stock.reset();
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Leaves time for the handling of the late replies; an alert raised by either would be
        // recorded by now.
        QTest::qWait(50);
        QVERIFY(dialogs_->alerts.isEmpty());
    }
};

POS_TEST(StockControllerTest)
#include "stock_controller_test.moc"
