/*
 * Pins down the money arithmetic of a cart: the total of one line, the sum and count over lines,
 * and the receipt with service, tax, delivery and discount. The data tables feed calculateTotal
 * and the receipt form that takes its terms as an argument, so these run with no screen open. The
 * last two tests use the other receipt form, which needs a registered NewOrderController: one
 * opens the screen and fills it, the other expects an exception without it. Receipts are compared
 * as JSON text, so key order and number format count too.
 */
#include "app/core/functions/cart_totals.h"
#include "app/modules/new_order/new_order_binding.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/order_totals.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/signed_in_fixture.h"
#include "support/core/test_registry.h"

#include <QTest>

// QTest keeps column values as metatypes, so these types must be declared before addColumn and
// QFETCH use them.
Q_DECLARE_METATYPE(std::vector<AddOns>)
Q_DECLARE_METATYPE(std::vector<std::optional<Values>>)
Q_DECLARE_METATYPE(OrderTypes)

namespace {

// Builds a cart line around an empty meal. The constructor takes the quantity before the price,
// the reverse of this helper: line(10, 2) means two units at 10.
SelectedMealModel line(double price, Number quantity, std::vector<AddOns> addOns = {},
                       std::vector<std::optional<Values>> values = {}) {
    return SelectedMealModel(MealModel{}, quantity, price, std::nullopt, std::move(addOns),
                             std::move(values), std::nullopt);
}

// Either field may be empty: the rows below show that a missing price adds nothing and a missing
// count is taken as one.
AddOns addOn(OptDecimal price, OptInt qty) {
    AddOns a;
    a.price = price;
    a.qty = qty;
    return a;
}

// The surcharge stays text, because turning it into a number is part of what calculateTotal is
// tested for.
std::optional<Values> value(OptText optionPrice) {
    Values v;
    v.optionPrice = std::move(optionPrice);
    return v;
}

// Carts of lines priced at their sub-total, quantity 1 each.
std::vector<SelectedMealModel> cartOf(double subTotal) {
    // No lines at all rather than lines priced 0, so that the receipt is also tried on an empty
    // cart.
    if (subTotal == 0)
        return {};
    // Two units at a quarter and one at a half: 100 gives 2 x 25 + 1 x 50. Halving is exact in
    // binary floating point, so even 33.3 adds up to itself again.
    return {line(subTotal * 0.25, 2), line(subTotal * 0.5, 1)};
}

} // namespace

class CartTotalsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test function and data row, so the screen that one test opens is gone before
    // receiptNeedsThePointOfSale runs.
    void cleanup() { signed_in::signOut(); }

    void lineTotal_data() {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<std::vector<AddOns>>("addOns");
        QTest::addColumn<std::vector<std::optional<Values>>>("values");
        QTest::addColumn<double>("total");
        const std::vector<std::optional<Values>> chosen{value(QStringLiteral("2.5"))};
        // 10 x 3 for the meal, 4 x 2 for the add-on and 2.5 x 3 for the value make 45.5. The
        // add-on follows its own count and is not multiplied by the three units.
        QTest::newRow("add-ons counted once, values per unit")
            << 10.0 << 3.0 << std::vector{addOn(4.0, 2)} << chosen << 45.5;
        QTest::newRow("add-on without a count counts one")
            << 10.0 << 3.0 << std::vector{addOn(4.0, std::nullopt)} << chosen << 41.5;
        // The slot without a value adds nothing, which leaves 30 + 8.
        QTest::newRow("empty value slot")
            << 10.0 << 3.0 << std::vector{addOn(4.0, 2)}
            << std::vector<std::optional<Values>>{std::nullopt} << 38.0;
        QTest::newRow("surcharge that is no number, add-on without a price")
            << 10.0 << 3.0 << std::vector{addOn(std::nullopt, 2)}
            << std::vector{value(QStringLiteral("abc")), value(std::nullopt)} << 30.0;
        // Some number parsers accept these texts. One nan or infinity would spoil the whole cart's
        // sum, so they have to count as 0 and leave the bare 10.
        QTest::newRow("surcharges that are no finite number")
            << 10.0 << 1.0 << std::vector<AddOns>{}
            << std::vector{value(QStringLiteral("nan")), value(QStringLiteral("inf")),
                           value(QStringLiteral("-Infinity")), value(QStringLiteral("1e999")),
                           value(QStringLiteral("0x10"))}
            << 10.0;
        // The exponent form is read as 10 and joins the unit price: (10 + 10) x 2 = 40.
        QTest::newRow("surcharge in plain notation, blanks around it")
            << 10.0 << 2.0 << std::vector<AddOns>{} << std::vector{value(QStringLiteral(" 1e1 "))}
            << 40.0;
        // A weighed quantity scales the value as well: 8 x 1.5 + 2.5 x 1.5 = 15.75.
        QTest::newRow("decimal quantity") << 8.0 << 1.5 << std::vector<AddOns>{} << chosen << 15.75;
    }

    void lineTotal() {
        QFETCH(double, price);
        QFETCH(double, quantity);
        QFETCH(std::vector<AddOns>, addOns);
        QFETCH(std::vector<std::optional<Values>>, values);
        QFETCH(double, total);
        QCOMPARE(calculateTotal(line(price, quantity, addOns, values)), total);
    }

    void cartSumAndCount() {
        const std::vector<SelectedMealModel> whole{line(10, 2), line(5, 1)};
        QCOMPARE(calculateTotalCart(whole), 25.0);
        QVERIFY(calculateTotalQTY(whole).isInteger());
        QCOMPARE(calculateTotalQTY(whole).toInteger(), 3);

        // One fractional quantity turns the whole count into a decimal, 2 + 0.25 + 1 = 3.25, while
        // the sum is 20 + 1 + 1.
        const std::vector<SelectedMealModel> weighed{line(10, 2), line(4, 0.25), line(1, 1)};
        QCOMPARE(calculateTotalCart(weighed), 22.0);
        QVERIFY(!calculateTotalQTY(weighed).isInteger());
        QCOMPARE(calculateTotalQTY(weighed).toDouble(), 3.25);

        // An empty cart counts as the integer 0, not as 0.0.
        QCOMPARE(calculateTotalCart({}), 0.0);
        QVERIFY(calculateTotalQTY({}).isInteger());
        QCOMPARE(calculateTotalQTY({}).toInteger(), 0);
    }

    void receipt_data() {
        QTest::addColumn<OrderTypes>("type");
        QTest::addColumn<QString>("discountType");
        QTest::addColumn<double>("discount");
        QTest::addColumn<QString>("config");
        QTest::addColumn<double>("subTotal");
        QTest::addColumn<double>("delivery");
        QTest::addColumn<bool>("withDelivery");
        QTest::addColumn<QString>("totals");

        const QString service12tax14 =
            QStringLiteral(R"({"taxes": 14, "added_percentage_on_dinning": 12})");
        // Service is 12 % of 100. Tax and discount both start from the 112 that result: 14 % is
        // 15.68 and 25 % is 28, so the discount doesn't lower the tax. The total is 112 + 15.68 -
        // 28 = 99.68.
        QTest::newRow("dine-in, service, tax, 25 % off")
            << OrderTypes::pos << "percentage" << 25.0 << service12tax14 << 100.0 << 0.0 << false
            << R"({"sub_total":"100.00","taxes":"15.68","service":"12.00","total":"99.68",)"
               R"("delivery":"0.00","discount":28.0})";
        // The delivery fee is taxed with the goods, 10 % of 130, and the service percentage is
        // ignored for this order type: 130 + 13 - 5 = 138.
        QTest::newRow("delivery with a fee, amount off")
            << OrderTypes::delivery << "amount" << 5.0
            << R"({"taxes": 10, "added_percentage_on_dinning": 12})" << 100.0 << 30.0 << true
            << R"({"sub_total":"100.00","taxes":"13.00","service":"0.00","total":"138.00",)"
               R"("delivery":"30.00","discount":5.0})";
        // A fee of 30 is passed in, but withDelivery is false, so it stays out of the tax, the
        // total and the delivery text.
        QTest::newRow("take-away never carries service")
            << OrderTypes::takeaway << "percentage" << 10.0 << service12tax14 << 50.0 << 30.0
            << false
            << R"({"sub_total":"50.00","taxes":"7.00","service":"0.00","total":"52.00",)"
               R"("delivery":"0.00","discount":5.0})";
        QTest::newRow("empty cart")
            << OrderTypes::takeaway << "amount" << 0.0 << service12tax14 << 0.0 << 30.0 << false
            << R"({"sub_total":"0.00","taxes":"0.00","service":"0.00",)"
               R"("total":"0.00","delivery":"0.00","discount":0.0})";
        // With no goods the fee alone is taxed: 14 % of 30 is 4.20.
        QTest::newRow("empty cart, delivery taxed")
            << OrderTypes::delivery << "amount" << 0.0 << service12tax14 << 0.0 << 30.0 << true
            << R"({"sub_total":"0.00","taxes":"4.20","service":"0.00","total":"34.20",)"
               R"("delivery":"30.00","discount":0.0})";
        // The total isn't held at zero: 50 - 70 comes out as -20.00. Settings missing from the
        // configuration count as 0.
        QTest::newRow("discount above the total, unknown type is an amount")
            << OrderTypes::takeaway << "" << 70.0 << QStringLiteral("{}") << 50.0 << 0.0 << false
            << R"({"sub_total":"50.00","taxes":"0.00","service":"0.00","total":"-20.00",)"
               R"("delivery":"0.00","discount":70.0})";
        // 0.125 of 33.3 is 4.1625: the discount goes out unrounded, only the texts round.
        QTest::newRow("unrounded percentage discount")
            << OrderTypes::takeaway << "percentage" << 12.5 << QStringLiteral("{}") << 33.3 << 0.0
            << false
            << R"({"sub_total":"33.30","taxes":"0.00","service":"0.00","total":"29.14",)"
               R"("delivery":"0.00","discount":4.1625})";
    }

    void receipt() {
        QFETCH(OrderTypes, type);
        QFETCH(QString, discountType);
        QFETCH(double, discount);
        QFETCH(QString, config);
        QFETCH(double, subTotal);
        QFETCH(double, delivery);
        QFETCH(bool, withDelivery);
        QFETCH(QString, totals);

        // The totals answer from their inputs alone: no screen, no sign-in.
        const ConfigModel vendor = signed_in::config(config.toUtf8().constData());
        const ReceiptTerms terms{.orderType = type,
                                 .discountType = discountType,
                                 .discount = discount,
                                 .addedPercentageOnDinning =
                                     vendor.addedPercentageOnDinning.toDouble(),
                                 .taxes = vendor.taxes.toDouble()};
        const nlohmann::ordered_json result =
            calculateTotalReceipt(delivery, withDelivery, cartOf(subTotal), terms);
        // ordered_json keeps the order in which keys were added, so the text comparison is stable.
        // The amounts are texts with two decimals, the discount is a plain number.
        QCOMPARE(QString::fromStdString(result.dump()), totals);
    }

    // The point-of-sale form reads the open screen's order and the signed-in vendor's settings,
    // with no board on the stack.
    void receiptOfThePointOfSale() {
        signed_in::open(QStringLiteral(R"({"taxes": 14, "added_percentage_on_dinning": 12})"));
        auto& stack = pos::RouteStack::instance();
        // The page's binding has to be known before the push, since pushing the page is what
        // registers the controller found below.
        stack.setPages({{QStringLiteral("/new-order"), std::make_shared<NewOrderBinding>(), {}}});
        QVERIFY(stack.push(QStringLiteral("/new-order")));
        auto* order = pos::Registry::find<NewOrderController>();
        order->orderType.set(OrderTypes::pos);
        order->discountType.set(QStringLiteral("percentage"));
        order->discount.set(25);

        // Same inputs as the dine-in row of the table, so both forms must give the same receipt.
        const nlohmann::ordered_json result = calculateTotalReceipt(0, false, cartOf(100));
        QCOMPARE(QString::fromStdString(result.dump()),
                 QStringLiteral(R"({"sub_total":"100.00","taxes":"15.68","service":"12.00",)"
                                R"("total":"99.68","delivery":"0.00","discount":28.0})"));
    }

    void receiptNeedsThePointOfSale() {
        QVERIFY_THROWS_EXCEPTION(pos::NotRegistered, calculateTotalReceipt(0, false, {}));
    }
};

POS_TEST(CartTotalsTest)
#include "cart_totals_test.moc"
