/*
 * Tests the till's cart through its controller, without a view: which picks and quantity changes
 * the stock and wholesale rules refuse, what a new line holds, which model signals an operation
 * sends, and when the order counts as ready. Each test opens the till in the world made by init,
 * with the config it needs, and works on the cart directly. Refusals are read from the recorded
 * alerts, and changes from the cart's lines or from a log of its signals.
 */
#include "support/core/test_registry.h"
#include "till_world.h"

#include <QAbstractItemModelTester>
#include <QTest>

using till::TillWorld;

namespace {

// What the cart told its views, one entry a signal: "+2" a row inserted at 2, "-0" one removed
// at 0, "~1" one changed at 1, "reset" a reload.
QStringList& tillRowLog(const CartRows& cart, QStringList& log) {
    // Inserts and changes are written as a range when one signal covers several rows, so rows 0 to
    // 2 added at once read "+0..2" and fail a comparison that expects single rows.
    QObject::connect(&cart, &QAbstractItemModel::rowsInserted, &cart,
                     [&log](const QModelIndex&, int first, int last) {
                         log << QStringLiteral("+%1").arg(first) +
                                    (last != first ? QStringLiteral("..%1").arg(last) : QString());
                     });
    // A removal is logged by its first row alone.
    QObject::connect(
        &cart, &QAbstractItemModel::rowsRemoved, &cart,
        [&log](const QModelIndex&, int first) { log << QStringLiteral("-%1").arg(first); });
    QObject::connect(&cart, &QAbstractItemModel::dataChanged, &cart,
                     [&log](const QModelIndex& top, const QModelIndex& bottom) {
                         log << QStringLiteral("~%1").arg(top.row()) +
                                    (bottom.row() != top.row()
                                         ? QStringLiteral("..%1").arg(bottom.row())
                                         : QString());
                     });
    QObject::connect(&cart, &QAbstractItemModel::modelReset, &cart,
                     [&log] { log << QStringLiteral("reset"); });
    return log;
}

// Stock is enforced here, so the quantities of a product's lines together may not pass its
// available_qty.
const char* const kTillStockConfig = R"({"is_restaurant": 0, "is_stock_automatic": 1})";

} // namespace

// The market lines: stock and wholesale refusals, units, and lines that never merge.
class TillCartTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TillWorld> world_;

private Q_SLOTS:
    // Qt Test calls init and cleanup around each data row as well, so the lines and alerts of one
    // row do not reach the next.
    void init() { world_ = std::make_unique<TillWorld>(); }
    void cleanup() { world_.reset(); }

    void selectMeal_data() {
        // inCart is how many retail lines go in before the pick under test. An empty refusal means
        // that this pick is accepted.
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<bool>("wholesale");
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<int>("inCart");
        QTest::addColumn<QString>("refusal");
        const QByteArray stock = kTillStockConfig;
        QTest::newRow("nothing in stock") << stock << false << QByteArray(R"({"available_qty": 0})")
                                          << 0 << "الكمية غير موجودة في المخزن";
        // With 5 in the cart and 5 in stock, one more would make 6. The next row starts from 4, so
        // its pick makes exactly 5 and goes in.
        QTest::newRow("the stock already in the cart")
            << stock << false << QByteArray(R"({"available_qty": 5})") << 5
            << "الكمية غير موجودة في المخزن";
        QTest::newRow("one more fits")
            << stock << false << QByteArray(R"({"available_qty": 5})") << 4 << "";
        // The config does not turn the stock check on, so a stock of 0 does not stop the pick.
        QTest::newRow("stock not kept") << QByteArray(R"({"is_restaurant": 0})") << false
                                        << QByteArray(R"({"available_qty": 0})") << 0 << "";
        // The pick takes 12 at once, well within the stock of 50.
        QTest::newRow("wholesale")
            << stock << true << QByteArray(R"({"available_qty": 50, "whole_sale_qty": 12,
                                                     "whole_sale_price": 100, "sub_unit_id": 2})")
            << 0 << "";
        // A wholesale quantity of 0 counts as none. The row after it has a quantity but no price
        // and is refused with a message of its own.
        QTest::newRow("no wholesale quantity")
            << stock << true << QByteArray(R"({"whole_sale_qty": 0, "whole_sale_price": 100})") << 0
            << "العنصر غير متاح لبيع الجملة: يرجي ادخال اقل كمية لبيع الجملة";
        QTest::newRow("no wholesale price")
            << stock << true << QByteArray(R"({"whole_sale_qty": 12})") << 0
            << "العنصر غير متاح لبيع الجملة: يرجي ادخال سعر بيع الجملة";
    }
    void selectMeal() {
        QFETCH(QByteArray, config);
        QFETCH(bool, wholesale);
        QFETCH(QByteArray, product);
        QFETCH(int, inCart);
        QFETCH(QString, refusal);
        // Registered before the till opens, since the units are read while it loads. Their ids 1
        // and 2 are what the unit of the new line is compared with.
        world_->backend.reply("GET", till::kUnits, 200,
                              R"({"data": [
                                  {"id": 1, "name": "Piece", "value": "1", "active": 1, "parent_id": 0},
                                  {"id": 2, "name": "Box", "value": "12", "active": 1, "parent_id": 1}]})");
        NewOrderController& till =
            world_->openSettled(QStringLiteral("cashier"), std::nullopt, config.constData());
        const MealModel meal = TillWorld::meal(product.constData());
        for (int i = 0; i < inCart; ++i)
            till.selectMeal(meal);
        // Makes sure that the lines before the pick went in without a refusal; otherwise the alert
        // compared below could be an earlier one.
        QCOMPARE(int(till.cart.rows().size()), inCart);
        QVERIFY(world_->dialogs.alerts.isEmpty());
        // Switched on after the first lines, which are therefore retail lines of 1 in each row.
        till.isWholesale.set(wholesale);
        till.selectMeal(meal);
        if (!refusal.isEmpty()) {
            QCOMPARE(world_->dialogs.alertLines(), QStringList{"فشلت العملية!: " + refusal});
            QCOMPARE(int(till.cart.rows().size()), inCart);
            return;
        }
        QVERIFY(world_->dialogs.alerts.isEmpty());
        QCOMPARE(int(till.cart.rows().size()), inCart + 1);
        const SelectedMealModel& added = *till.cart.rows().back();
        // Wholesale adds 12 at the price of 100 in unit 2, the product's sub-unit. Retail adds 1
        // in unit 1 at 20.0, a price that the rows' own JSON does not set.
        QCOMPARE(added.quantity.toDouble(), wholesale ? 12.0 : 1.0);
        QCOMPARE(added.price, wholesale ? 100.0 : 20.0);
        QVERIFY(added.unit);
        QCOMPARE(added.unit->id, qint64(wholesale ? 2 : 1));
    }

    // A quantity beyond the stock is put back; lines of one product stay apart and go by
    // identity.
    void changesAndRemovesLines() {
        NewOrderController& till =
            world_->openSettled(QStringLiteral("cashier"), std::nullopt, kTillStockConfig);
        const MealModel meal = TillWorld::meal(R"({"available_qty": 5})");
        till.selectMeal(meal);
        till.selectMeal(meal);
        QCOMPARE(till.cart.rows().size(), size_t(2));
        const CartLine first = till.cart.rows().front();
        // The other line holds 1, so 5 here would make 6 with 5 in stock, and the line is back at
        // 1 after the alert. With 4 the sum is exactly 5, which is allowed.
        till.changeItemQty(first, Number(5));
        QCOMPARE(world_->dialogs.alertLines(),
                 QStringList{"فشلت العملية!: الكمية غير متاحة في المخزن"});
        QCOMPARE(first->quantity, Number(1));
        till.changeItemQty(first, Number(4));
        QCOMPARE(first->quantity, Number(4));
        till.removeMealFromCart(first);
        QCOMPARE(till.cart.rows().size(), size_t(1));
        // Compares pointers: the two lines describe the same product, so their content could not
        // tell whether the right one was removed.
        QVERIFY(till.cart.rows().front() != first);
    }

    // Every operation tells the views the one row it touched; a refusal touches none, and only
    // emptying the cart resets it.
    void operationsNameTheirRows() {
        NewOrderController& till =
            world_->openSettled(QStringLiteral("cashier"), std::nullopt, kTillStockConfig);
        // The cart is itself the item model, so the tester and the log listen to it directly, both
        // from before the first line.
        QAbstractItemModelTester tester(&till.cart,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList log;
        tillRowLog(till.cart, log);
        const MealModel meal = TillWorld::meal(R"({"available_qty": 5})");
        till.selectMeal(meal);
        till.selectMeal(meal);
        till.addMealToCart(std::make_shared<SelectedMealModel>(
            TillWorld::meal(), 1, 20, std::nullopt, std::vector<AddOns>{},
            std::vector<std::optional<Values>>{}, std::nullopt));
        // Row 1 takes 3 and logs "~1"; 9 is beyond the stock of 5 and logs nothing. Removing row 0
        // logs "-0". The last removal is given a copy, equal in content but not the line in the
        // cart, so nothing goes and nothing is logged.
        till.changeItemQty(till.cart.at(1), Number(3));
        till.changeItemQty(till.cart.at(1), Number(9));
        till.removeMealFromCart(till.cart.at(0));
        till.removeMealFromCart(std::make_shared<SelectedMealModel>(*till.cart.at(0)));
        QCOMPARE(log, (QStringList{"+0", "+1", "+2", "~1", "-0"}));
        // The line that was at row 1 moved up when row 0 went, so the 3 set above is found here.
        QCOMPARE(till.cart.at(0)->quantity, Number(3));
        // Picked first, so that unsetData has a pick to let go of together with the lines.
        till.pickLine(till.cart.at(0));
        till.unsetData();
        QCOMPARE(log.last(), QStringLiteral("reset"));
        QVERIFY(till.cart.empty());
        QVERIFY(!till.selectedLine());
    }

    void orderIsReady_data() {
        // chosen is a list of words that the test looks for, each standing for one step taken
        // before the question is asked; an empty one takes none.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("ready");
        QTest::newRow("dine-in, no table chosen") << "pos"
                                                  << "" << false;
        QTest::newRow("dine-in, table and waiter") << "pos"
                                                   << "table,waiter" << true;
        // Empty lists leave nothing to choose from, so dine-in is ready without a table and a
        // waiter.
        QTest::newRow("dine-in, no tables or waiters defined") << "pos"
                                                               << "no lists" << true;
        // An order being edited is ready although no table is picked.
        QTest::newRow("dine-in edit") << "pos"
                                      << "edit" << true;
        QTest::newRow("delivery, no address") << "delivery"
                                              << "client" << false;
        QTest::newRow("delivery") << "delivery"
                                  << "client,address" << true;
        QTest::newRow("take-away") << "take_away"
                                   << "" << true;
    }
    void orderIsReady() {
        QFETCH(QString, type);
        QFETCH(QString, chosen);
        QFETCH(bool, ready);
        NewOrderController& till = world_->openSettled();
        // A line is in the cart in each row, so the answer depends on the order type and the
        // choices alone.
        till.selectMeal(TillWorld::meal());
        till.orderType.set(orderTypeFromWire(type));
        if (chosen.contains(QLatin1String("table")))
            till.selectedTable.set(till.tables().front());
        if (chosen.contains(QLatin1String("waiter")))
            till.selectedWaiter.set(till.waiters().front());
        if (chosen.contains(QLatin1String("no lists"))) {
            till.tables.set({});
            till.waiters.set({});
        }
        // A set orderId is what makes this an edit of a stored order.
        if (chosen.contains(QLatin1String("edit")))
            till.orderId = 40;
        // A default-built client or address is enough: what counts is that one is chosen, not what
        // it holds.
        if (chosen.contains(QLatin1String("client")))
            till.selectedCustomer.set(CustomerSearchModel{});
        if (chosen.contains(QLatin1String("address")))
            till.selectedAddress.set(CustomerAddressModel{});
        QCOMPARE(till.orderIsReady(), ready);
    }
};

POS_TEST(TillCartTest)

#include "till_cart_test.moc"
