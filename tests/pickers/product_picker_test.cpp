/*
 * Checks the controller that searches products, looks up barcodes and hands the chosen product to
 * its host. Starting it loads the categories and then the branches; the category, branch and text
 * chosen after that shape each search. Searches replace one another, so only the newest reply
 * counts, while barcode lookups stand alone and are each answered. StartedPicker covers the start
 * for tests that begin after it, and the tests of the start itself build a bare controller.
 */
#include "app/modules/pickers/search_products_controller.h"
#include "picker_world.h"
#include "platform/core/task_launcher.h"
#include "support/core/await.h"
#include "support/core/picker_paths.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using pickers::PickerWorld;
using pos::test::ScriptedReply;

using namespace picker_paths;

namespace {

// The ids 4 and 5 are the categories the tests choose, and products(4) and products(5) are the
// paths of their searches.
const QByteArray kCategoryList = R"([{"id":4,"name":"Drinks"},{"id":5,"name":"Food"}])";
const QByteArray kOneBranch = R"({"data":[{"id":2,"name":"B"}]})";

// The id is enough, as it is what the search puts in its path and query.
CategoryModel category(qint64 id) {
    CategoryModel c;
    c.id = id;
    return c;
}

// product(3) is one row with id 3 and the name "P3", so the id tells which reply the rows came
// from.
QByteArray product(int id) {
    return QStringLiteral(R"([{"id":%1,"name":"P%1"}])").arg(id).toUtf8();
}

// -1 marks a product without an id, which keeps the length and order of the rows visible.
std::vector<qint64> ids(const std::vector<MealModel>& meals) {
    std::vector<qint64> result;
    for (const MealModel& meal : meals)
        result.push_back(meal.id.value_or(-1));
    return result;
}

// A picker whose start has run against the given branches.
struct StartedPicker {
    // Runs the start to its end and then forgets its requests, so that world.sent() begins with
    // the test's own. Pass other branches to begin without one.
    explicit StartedPicker(PickerWorld& world, QByteArray branches = kOneBranch) {
        world.backend.reply("GET", kCategories, 200, kCategoryList);
        world.backend.reply("GET", kBranches, 200, std::move(branches));
        pos::test::await(picker.start());
        world.backend.clearRequests();
    }

    // Declared ahead of the picker because its callback appends here; it must exist first and go
    // last.
    std::vector<MealModel> picked;
    SearchProductsController picker{[this](const MealModel& meal) { picked.push_back(meal); }};
};

} // namespace

class ProductPickerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startReadsCategoriesThenBranchesAndNoProduct() {
        PickerWorld world;
        world.backend.reply("GET", kCategories, 200, kCategoryList);
        // Two branches, the second without a name: the start takes the first one, id 2.
        world.backend.reply("GET", kBranches, 200, R"({"data":[{"id":2,"name":"B"},{"id":3}]})");
        SearchProductsController picker([](const MealModel&) {});
        // Watches for the search box asking for the focus, which has to happen once in the whole
        // start.
        QSignalSpy focus(&picker.searchFocus, &pos::FocusNode::focusRequested);

        pos::test::await(picker.start());
        // The order matters as well as the paths: categories first, then branches. No product
        // request follows, as no category is chosen yet.
        QCOMPARE(world.sent(), (QStringList{"GET v1/vendor/categories?parent_id&key",
                                            "GET v1/vendor/pos/restaurants"}));
        QCOMPARE(picker.categories().size(), 2u);
        QCOMPARE(picker.selectedRestaurant()->id, 2);
        QVERIFY(!picker.selectedCategory());
        QCOMPARE(focus.count(), 1);
        QVERIFY(world.alerts().isEmpty());
    }

    void failedCategoriesStopTheStart() {
        PickerWorld world;
        world.backend.dropConnection("GET", kCategories);
        SearchProductsController picker([](const MealModel&) {});
        pos::test::await(picker.start());
        // Qt asks again once when a GET's connection closes; the branches are never asked.
        for (const QString& line : world.sent())
            QCOMPARE(line, QStringLiteral("GET v1/vendor/categories?parent_id&key"));
        // Without categories the start goes no further, and one alert speaks for both lists.
        QVERIFY(picker.restaurants().empty());
        QCOMPARE(world.alerts(), QStringList{"فشلت العملية!: تعذر تحميل الفئات والفروع"});
    }

    // The text typed stays the key of every later search, although a search empties the input.
    void searchesCarryCategoryBranchAndText() {
        PickerWorld world;
        StartedPicker started(world);
        auto& picker = started.picker;
        world.backend.reply("GET", products(4), 200, product(1));
        world.backend.reply("GET", products(5), 200, product(2));

        picker.chooseCategory(category(4));
        // Choosing a category starts the search by itself, and the loading shows before any reply.
        QVERIFY(picker.isLoading());
        QTRY_VERIFY(!picker.isLoading());
        picker.searchInput.setText(QStringLiteral("abc"));
        picker.setSearchText(QStringLiteral("abc"));
        pos::test::await(picker.search());
        // A search that succeeds empties the box; the next request still carries key=abc.
        QCOMPARE(picker.searchInput.text(), QString());
        picker.chooseCategory(category(5));
        QTRY_VERIFY(!picker.isLoading());

        // The part shared by the three queries. arg(4) turns it into category_id=4, the same id as
        // in the path; names without a value are sent bare.
        const QString tail =
            QStringLiteral("&barcoded&category_id=%1&status=1&stock_intiated&page=1");
        QCOMPARE(world.sent(),
                 (QStringList{"GET " + products(4) + "?key&restaurant_id=2" + tail.arg(4),
                              "GET " + products(4) + "?key=abc&restaurant_id=2" + tail.arg(4),
                              "GET " + products(5) + "?key=abc&restaurant_id=2" + tail.arg(5)}));
        // The rows of the newest search replace the earlier ones; they are not added to them.
        QCOMPARE(ids(picker.meals()), std::vector<qint64>{2});
    }

    // With no branch to choose, a search sends restaurant_id without a value, but a barcode lookup
    // sends 1. With no category chosen, 0 stands in both the path and the query.
    void withoutBranchesSearchesSendNoneAndLookupsTheFirst() {
        PickerWorld world;
        StartedPicker started(world, R"({"data":[]})");
        world.backend.reply("GET", products(0), 200, "[]");
        world.backend.reply("GET", kBarcode, 200, R"({"status":false})");
        pos::test::await(started.picker.search());
        pos::test::await(started.picker.lookUpBarcode(QStringLiteral("6221")));
        QCOMPARE(world.sent(),
                 (QStringList{"GET " + products(0) +
                                  "?key&restaurant_id&barcoded&category_id=0&status=1&"
                                  "stock_intiated&page=1",
                              "GET v1/categories/barcode-product?barcode=6221&restaurant_id=1"}));
    }

    // Replies that come back out of order: only the latest search's rows are shown, and only it
    // ends the loading.
    void theLatestSearchWins() {
        PickerWorld world;
        StartedPicker started(world);
        auto& picker = started.picker;
        // Replies are used up for each path in turn. In the first round category 4 answers at once
        // and category 5 after 300 ms; in the second, category 4 takes 600 ms and category 5
        // answers at once.
        world.backend.replyOnce("GET", products(4), {.status = 200, .body = product(1)});
        world.backend.replyOnce("GET", products(5),
                                {.status = 200, .body = product(2), .delayMs = 300});
        world.backend.replyOnce("GET", products(4),
                                {.status = 200, .body = product(3), .delayMs = 600});
        world.backend.replyOnce("GET", products(5), {.status = 200, .body = product(5)});

        picker.chooseCategory(category(4));
        picker.chooseCategory(category(5));
        QVERIFY(world.backend.waitForRequests(2));
        QVERIFY(pos::test::waitForRequestsLeft(1)); // the first reply is in and dropped
        // The first reply belongs to a search already replaced, so it neither fills the rows nor
        // ends the loading.
        QVERIFY(picker.meals().empty());
        QVERIFY(picker.isLoading());
        QTRY_VERIFY(!picker.isLoading());
        QCOMPARE(ids(picker.meals()), std::vector<qint64>{2});

        // Answered in reverse order: the newer one's rows stay.
        picker.chooseCategory(category(4));
        picker.chooseCategory(category(5));
        // The rows of the first round, id 2, give way to id 5 while category 4 is still being
        // answered.
        QTRY_COMPARE(ids(picker.meals()), std::vector<qint64>{5});
        // Waits for the 600 ms reply with id 3, without which the next check could not show that
        // it is dropped.
        QVERIFY(world.backend.waitUntilAnswered());
        QCOMPARE(ids(picker.meals()), std::vector<qint64>{5});
        QVERIFY(!picker.isLoading());
        QVERIFY(world.alerts().isEmpty());
    }

    // A failed search ends the loading, keeps the rows and the typed text, and is told each
    // time: a search tried again that fails again must not pass for one that found the same.
    void aFailedSearchKeepsTheRows() {
        PickerWorld world;
        StartedPicker started(world);
        auto& picker = started.picker;
        world.backend.replyOnce("GET", products(4), {.status = 200, .body = product(1)});
        pos::test::await(picker.search()); // category 0: unscripted, fails
        picker.chooseCategory(category(4));
        // A search that works after a failed one fills the rows; these are the ones the next
        // failures must keep.
        QTRY_COMPARE(ids(picker.meals()), std::vector<qint64>{1});
        world.backend.dropConnection("GET", products(4));
        picker.searchInput.setText(QStringLiteral("milk"));
        // Awaited one after the other, so the second is a new failure and not a replacement of the
        // first.
        pos::test::await(picker.search());
        pos::test::await(picker.search());
        QVERIFY(!picker.isLoading());
        QCOMPARE(ids(picker.meals()), std::vector<qint64>{1});
        // The box is emptied by success alone, so the text is still there for another try.
        QCOMPARE(picker.searchInput.text(), QStringLiteral("milk"));
        // Three failures, three equal alerts: the unscripted category 0 and the two dropped
        // searches.
        QCOMPARE(world.alerts(), QStringList(3, "فشلت العملية!: تعذر تحميل المنتجات"));
    }

    void aScanGoesToTheHostOnce() {
        PickerWorld world;
        StartedPicker started(world);
        auto& picker = started.picker;
        // Fills the rows first, so it can be seen that a scan leaves them as they are.
        world.backend.reply("GET", products(4), 200, product(1));
        picker.chooseCategory(category(4));
        QTRY_VERIFY(!picker.isLoading());

        world.backend.replyOnce("GET", kBarcode,
                                {200, R"({"status":true,"data":{"id":9,"name":"Milk"}})"});
        picker.barcodeInput.setText(QStringLiteral("6221000000036"));
        pos::test::await(picker.lookUpBarcode(QStringLiteral("6221000000036")));
        QCOMPARE(started.picked.size(), 1u);
        QCOMPARE(started.picked[0].name, QStringLiteral("Milk"));
        // The scanned product, id 9, goes straight to the host: it does not enter the rows and is
        // not selected.
        QCOMPARE(ids(picker.meals()), std::vector<qint64>{1});
        QVERIFY(!picker.selectedMeal());
        QCOMPARE(picker.barcodeInput.text(), QString());
        // The lookup carries the branch taken at the start, id 2.
        QCOMPARE(world.backend.last().rawQuery,
                 QByteArray("barcode=6221000000036&restaurant_id=2"));

        // Nothing found: the box empties and nothing is handed over or shown.
        world.backend.replyOnce("GET", kBarcode, {200, R"({"status":false})"});
        picker.barcodeInput.setText(QStringLiteral("1"));
        pos::test::await(picker.lookUpBarcode(QStringLiteral("1")));
        QCOMPARE(picker.barcodeInput.text(), QString());

        // A lost lookup keeps the code for another try.
        world.backend.dropConnection("GET", kBarcode);
        picker.barcodeInput.setText(QStringLiteral("2"));
        pos::test::await(picker.lookUpBarcode(QStringLiteral("2")));
        QCOMPARE(picker.barcodeInput.text(), QStringLiteral("2"));
        // Still the one product from the first scan; neither later lookup handed anything over.
        QCOMPARE(started.picked.size(), 1u);
        // One alert, for the lost lookup; a code that is not found is no error.
        QCOMPARE(world.alerts(), QStringList{"فشلت العملية!: تعذر البحث بالباركود"});
    }

    // Two scans in flight at once are both answered, each once.
    void lookupsAreNeverDropped() {
        PickerWorld world;
        StartedPicker started(world);
        // The first scan is answered after 200 ms and the second without delay, so they finish in
        // reverse.
        world.backend.replyOnce(
            "GET", kBarcode,
            {.status = 200, .body = R"({"status":true,"data":{"id":7}})", .delayMs = 200});
        world.backend.replyOnce("GET", kBarcode, {200, R"({"status":true,"data":{"id":8}})"});
        // Both tasks are started before either is awaited, which puts the two lookups in flight
        // together.
        auto first = started.picker.lookUpBarcode(QStringLiteral("7"));
        auto second = started.picker.lookUpBarcode(QStringLiteral("8"));
        pos::test::await(std::move(second));
        pos::test::await(std::move(first));
        // The host gets the products in the order of the replies, 8 before 7, and a newer lookup
        // does not cancel an older one as a search would.
        QCOMPARE(ids(started.picked), (std::vector<qint64>{8, 7}));
    }

    void pickingARowHandsItOver() {
        PickerWorld world;
        StartedPicker started(world);
        world.backend.reply("GET", products(4), 200, R"([{"id":1},{"id":2}])");
        started.picker.chooseCategory(category(4));
        QTRY_VERIFY(!started.picker.isLoading());
        // pick takes a position, not an id: row 1 is the product with id 2.
        started.picker.pick(1);
        started.picker.pick(5); // not a row
        QCOMPARE(ids(started.picked), std::vector<qint64>{2});
        // The pick outside the rows is ignored and leaves the earlier selection in place.
        QCOMPARE(started.picker.selectedMeal()->id, 2);
    }

    // The picker goes while each of its requests is under way; the late replies find nobody.
    void closedWithRequestsInFlight() {
        PickerWorld world;
        // The three delayed replies cover the start, a search without a category, and a lookup
        // whose product would be handed over if anyone were left.
        world.backend.reply("GET", kCategories,
                            {.status = 200, .body = kCategoryList, .delayMs = 100});
        world.backend.reply("GET", products(0), {.status = 200, .body = "[]", .delayMs = 100});
        world.backend.reply(
            "GET", kBarcode,
            {.status = 200, .body = R"({"status":true,"data":{"id":9}})", .delayMs = 100});
        // Lives outside the picker, so a callback after the delete would still be counted.
        int handed = 0;
        auto* picker = new SearchProductsController([&](const MealModel&) { ++handed; });
        pos::launch(picker->start(), "start");
        pos::launch(picker->search(), "search");
        pos::launch(picker->lookUpBarcode(QStringLiteral("9")), "lookup");
        // Deleting any earlier could leave a request unsent, and its late reply untested.
        QVERIFY(world.backend.waitForRequests(3));
        delete picker;
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
        QCOMPARE(handed, 0);
        // Still three: the start does not go on to ask for the branches once its picker is gone.
        QCOMPARE(world.sent().size(), 3);
        QVERIFY(world.alerts().isEmpty());
    }
};

// As Q_OBJECT is used in a source file, the moc output has to be included below the class.
POS_TEST(ProductPickerTest)
#include "product_picker_test.moc"
