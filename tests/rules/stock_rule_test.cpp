/*
 * Checks when a product is refused because the cart already holds more of it than is in stock.
 * Each test opens a board with or without the automatic stock setting, builds a cart from small
 * helper objects and asks isNotAvailableStock. The rule adds up the cart lines with the product's
 * id and refuses only a sum above the available quantity, and only when stock is automatic. It
 * needs an open board and throws without one.
 */
#include "app/core/functions/permissions.h"
#include "platform/core/navigation/route_argument.h"
#include "support/core/signed_in_fixture.h"
#include "support/core/test_registry.h"

#include <QTest>

namespace {

MealModel meal(OptInt id, Number available) {
    MealModel m;
    m.id = id;
    m.availableQty = available;
    return m;
}

// The meal inside the line has 0 available. Rows that expect no refusal thus show that the stock
// figure is taken from the meal asked about, not from the cart.
SelectedMealModel line(OptInt id, Number quantity) {
    return SelectedMealModel(meal(id, 0), quantity, 10, std::nullopt, {}, {}, std::nullopt);
}

} // namespace

class StockRuleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { signed_in::signOut(); }

    void refusal_data() {
        QTest::addColumn<QString>("config"); // empty: none loaded
        QTest::addColumn<double>("available");
        QTest::addColumn<double>("ordered"); // of this product, over two lines
        QTest::addColumn<bool>("refused");

        const char* automatic = R"({"is_stock_automatic": 1})";
        const char* manual = R"({"is_stock_automatic": 0})";
        QTest::newRow("automatic, at the quantity") << automatic << 5.0 << 5.0 << false;
        QTest::newRow("automatic, below") << automatic << 5.0 << 4.0 << false;
        QTest::newRow("automatic, above") << automatic << 5.0 << 6.0 << true;
        QTest::newRow("automatic, fraction above") << automatic << 5.0 << 5.5 << true;
        QTest::newRow("automatic, nothing in stock") << automatic << 0.0 << 1.0 << true;
        QTest::newRow("manual, above") << manual << 5.0 << 6.0 << false;
        QTest::newRow("no configuration, above") << "" << 5.0 << 6.0 << false;
    }

    void refusal() {
        QFETCH(QString, config);
        QFETCH(double, available);
        QFETCH(double, ordered);
        QFETCH(bool, refused);

        // With 6 ordered, the cart below holds 5 and 1 of product 7, which is more than the 5
        // available. With 5 ordered it holds 4 and 1, which is just enough.
        signed_in::open(config);
        // Lines of other products do not count.
        const std::vector<SelectedMealModel> cart{line(7, ordered - 1), line(8, 100), line(7, 1)};
        QCOMPARE(isNotAvailableStock(meal(7, available), cart), refused);
    }

    void productsWithoutIdCountTogether() {
        SignedInState& state = signed_in::open();
        state.config = signed_in::config(R"({"is_stock_automatic": 1})");
        const std::vector<SelectedMealModel> cart{line(std::nullopt, 2), line(std::nullopt, 2),
                                                  line(3, 9)};
        // The two lines without an id add up to 4, which exceeds 3 but not 4. The 9 of product 3
        // stay out of the sum.
        QVERIFY(isNotAvailableStock(meal(std::nullopt, 3), cart));
        QVERIFY(!isNotAvailableStock(meal(std::nullopt, 4), cart));
        // Product 5 has no line in the cart, so its sum is 0 and even an empty stock does not
        // refuse it.
        QVERIFY(!isNotAvailableStock(meal(5, 0), cart));
    }

    void withoutBoard() {
        // The cart is empty, yet the call must throw: the board is needed even when there is
        // nothing to add up.
        signed_in::signOut();
        QVERIFY_THROWS_EXCEPTION(pos::NotRegistered, isNotAvailableStock(meal(1, 0), {}));
    }
};

POS_TEST(StockRuleTest)
#include "stock_rule_test.moc"
