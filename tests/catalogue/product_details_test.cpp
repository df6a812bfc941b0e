/*
 * Checks how the product details controller loads its data and which units it offers for a sale
 * product. Opening the route sends the units request first, then the daily sales and the recipe
 * lines, so a test sets its replies before it calls openLoaded. A fixed clock makes the requested
 * dates predictable. The last test leaves during the first request to show that the later two are
 * then not sent.
 */
#include "app/modules/product_details/product_details_binding.h"
#include "app/modules/product_details/product_details_controller.h"
#include "support/core/await.h"
#include "support/core/catalogue_paths.h"
#include "support/core/catalogue_world.h"
#include "support/core/fake_clock.h"
#include "support/core/readable_json.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QPointer>
#include <QTest>

using namespace catalogue_paths;
using pos::test::CatalogueWorld;

namespace {

// Kilo and litre are bases with parent 0. The gram belongs to the kilo, id 3, and counts 0.001 of
// it.
const QByteArray kUnits =
    R"({"data":[{"id":3,"code":"K","name":"كيلو","active":1,"parent_id":0,"value":"1"},)"
    R"({"id":5,"code":"L","name":"لتر","active":1,"parent_id":0,"value":"1"},)"
    R"({"id":8,"code":"G","name":"جرام","active":1,"parent_id":3,"value":"0.001"}]})";

// Has the one route, with no screen to build, so only the controller is at work.
struct DetailsWorld : CatalogueWorld {
    DetailsWorld()
        : CatalogueWorld({{QStringLiteral("/product-details"),
                           std::make_shared<ProductDetailsBinding>(clock),
                           {}}}) {}

    // Waits for the third request before waiting for the traffic to end, since there may be a
    // moment after the units' answer when nothing is under way. It ends the run with qFatal
    // because QVERIFY cannot return from a function that gives back a reference.
    ProductDetailsController& openLoaded() {
        auto& screen = open<ProductDetailsController>(QStringLiteral("/product-details"), 42);
        if (!backend.waitForRequests(3) || !pos::test::waitForRequestsToEnd())
            qFatal("the details did not load");
        return screen;
    }

    // Static, because the base class is constructed before any ordinary member and its route table
    // already uses the clock.
    static inline pos::test::FakeClock clock{QDateTime(QDate(2026, 3, 10), QTime(9, 30))};
};

MealModel product(const char* json) {
    return MealModel::fromJson(pos::test::parsed(json));
}

} // namespace

class ProductDetailsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The units first; then the week up to today and the recipe lines.
    void loadsTheWeek() {
        DetailsWorld world;
        world.backend.reply("GET", kMasterGet, 200, kUnits);
        world.backend.reply("GET", kDailySales, 200,
                            R"({"data":[{"name":"x","date":"2026-03-09","total_quantity":"4"},)"
                            R"({"name":"y","date":"2026-03-09","total_quantity":"2.5"},)"
                            R"({"name":"z","date":"2026-03-10","total_quantity":"n/a"}]})");
        world.backend.reply("GET", kReceiptCosts, 200,
                            R"({"data":[{"pos_item_id":42,"inv_item_id":7,"unit_id":3,"qty":2}]})");
        auto& screen = world.openLoaded();
        const QStringList sent = world.sent();
        // Only the units request has a fixed place. The other two are looked for anywhere in the
        // list, as their order is not part of the rule.
        QCOMPARE(sent.at(0),
                 QStringLiteral("GET v1/vendor/master/get?type=unit&key&code&active&parent_id"));
        // The start is seven days before the clock's date, 10 March back to 3 March, and food_id
        // is the 42 given to the route.
        QVERIFY(sent.contains(QStringLiteral(
            "GET "
            "v1/vendor/reports/"
            "meal-sales-daily?start_date=2026-03-03&end_date=2026-03-10&food_id=42")));
        QVERIFY(sent.contains(QStringLiteral("GET v1/vendor/receipt-cost/list")));
        QCOMPARE(screen.units().size(), size_t(3));
        QCOMPARE(screen.receiptCosts().size(), size_t(1));
        const auto bars = screen.chartBars();
        // Entries of the same day are not added up: 4 and 2.5 on 9 March stay two bars.
        QCOMPARE(bars.size(), size_t(3));
        QCOMPARE(bars[0].label, QStringLiteral("2026-03-09"));
        QCOMPARE(bars[1].label, QStringLiteral("2026-03-09"));
        QCOMPARE(bars[1].value, 2.5);
        // The quantity "n/a" is no number and counts as 0, but its day keeps a bar.
        QCOMPARE(bars[2].value, 0.0);
    }

    // Any failure of the consumption or the recipe lines leaves them empty.
    void failuresLeaveTheListsEmpty() {
        DetailsWorld world;
        // The failed units do not hold back the other two requests, or openLoaded would never see
        // three.
        world.backend.reply("GET", kMasterGet, 500, "{}");
        world.backend.reply("GET", kDailySales, 500, "{}");
        // This answer succeeds but has an object where a list belongs, which must also end in an
        // empty list.
        world.backend.reply("GET", kReceiptCosts, 200, R"({"data":{}})");
        auto& screen = world.openLoaded();
        QVERIFY(screen.units().empty());
        QVERIFY(screen.dailyConsumption().empty());
        QVERIFY(screen.receiptCosts().empty());
    }

    // The unit choice offers the sale product's unit and sub-unit only.
    void offersTheSaleProductsUnits() {
        DetailsWorld world;
        world.backend.reply("GET", kMasterGet, 200, kUnits);
        // Answers the daily sales and the recipe lines, which do not matter here.
        world.backend.setDefaultReply({200, R"({"data":[]})"});
        auto& screen = world.openLoaded();
        QVERIFY(screen.saleUnits().empty());
        // Units 3 and 8 are picked out of the three loaded; the litre, id 5, is left out.
        screen.chooseSaleProduct(product(R"({"id":1,"name":"شاي","unit_id":3,"sub_unit_id":8})"));
        QStringList offered;
        for (const MasterCodeModel& unit : screen.saleUnits())
            offered << unit.name;
        QCOMPARE(offered, (QStringList{"كيلو", "جرام"}));
        // A unit is chosen first so that there is something to drop: the next product names no
        // units, which must clear both the offer and the choice.
        screen.chooseUnit(screen.saleUnits().back());
        screen.chooseSaleProduct(product(R"({"id":2,"name":"قهوة"})"));
        QVERIFY(screen.saleUnits().empty());
        QVERIFY(!screen.selectedUnit());
    }

    void leaveWhileLoading() {
        DetailsWorld world;
        // The delay keeps the units' answer outstanding while the screen is left.
        world.backend.reply("GET", kMasterGet, {.status = 200, .body = kUnits, .delayMs = 100});
        QPointer<ProductDetailsController> screen =
            &world.open<ProductDetailsController>(QStringLiteral("/product-details"), 42);
        QVERIFY(world.backend.waitForRequests(1));
        world.leave();
        // The controller is destroyed by leaving, not when the answer arrives.
        QVERIFY(screen.isNull());
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Still one request: the sales and recipe lines that would follow the units were not asked
        // for.
        QCOMPARE(world.backend.requests().size(), size_t(1));
    }
};

POS_TEST(ProductDetailsTest)
#include "product_details_test.moc"
