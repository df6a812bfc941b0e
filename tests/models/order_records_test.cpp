/*
 * Checks how JSON from fixtures or inline text becomes order, payment, log and shift records, what
 * the computed methods make of them, and how a payment is written back. The table tests start from
 * a record that reads well, replace one value and compare a short outcome: "ok", or "fail" with
 * the path of the rejected field. In those tests the _data slot fills the rows, the slot of the
 * same name fetches the outcome, and variantOutcome fetches the other two columns and does the
 * reading. The remaining tests check exact values, empty optionals and thrown errors.
 */
#include "app/models/order/order_details_model.h"
#include "app/models/order/order_model.h"
#include "app/models/order/order_payment.h"
#include "fixture.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <cmath>
#include <nlohmann/json.hpp>

using namespace std::chrono_literals;

namespace {

// QTest needs the columns before the first row, and addOutcome streams its values in this same
// order. The names must match the QFETCH variables in variantOutcome and in the test slots.
void outcomeColumns() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("outcome");
}

// Path and raw go in as arguments of the format, so a percent sign in them stays plain text. The
// row name then shows the changed field and its new value when a row fails.
void addOutcome(const char* path, const char* raw, const char* outcome) {
    QTest::addRow("%s = %s", path, raw) << QString(path) << QString(raw) << QString(outcome);
}

// QFETCH reads the current table row, so this works only when called from a slot whose _data
// partner used outcomeColumns. Raw is JSON text, which is why strings carry their own quotes; the
// bare word absent is not JSON and stands for a missing key.
template <class T> QString variantOutcome(const nlohmann::json& base) {
    QFETCH(QString, path);
    QFETCH(QString, raw);
    return fixture::outcome<T>(
        fixture::with(base, path.toUtf8().constData(), raw.toUtf8().constData()));
}

} // namespace

// QTest runs the private slots and pairs a test with its table by name, so listFormVariants and
// listFormVariants_data must be renamed together. As the Q_OBJECT class lives in a .cpp, its moc
// output has to be included after it.
class OrderRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listFormReadsEveryKind() {
        const auto list = fixture::load("order_list.json");
        const OrderModel order = OrderModel::fromJson(pos::test::readable(list[0]));
        QCOMPARE(order.id, 100245);
        QCOMPARE(order.orderCode, QStringLiteral("5012"));
        QCOMPARE(order.orderAmount, 245.5);
        QCOMPARE(order.totalTaxAmount, 34.37);
        QCOMPARE(order.table->name, QStringLiteral("طاولة 4"));
        QCOMPARE(order.table->isAvailable, false);
        QVERIFY(!order.waiter->isAvailable);
        // QDateTime compares moments, so a schedule read as UTC would fail here on a machine whose
        // local zone has another offset.
        QCOMPARE(order.scheduleAt, QDateTime(QDate(2024, 5, 1), QTime(15, 0), Qt::LocalTime));
        QCOMPARE(order.address->deliveryFee, 30.0);
        QCOMPARE(order.distance, QStringLiteral("2.4"));
        QCOMPARE(order.taxPercentage, QStringLiteral("14.0"));
        QCOMPARE(order.customer->zoneId, QStringLiteral("2"));
        QCOMPARE(order.payment(), PaymentMethod::cashOnDelivery);
        QCOMPARE(order.type(), OrderTypes::delivery);
        QCOMPARE(order.details->size(), std::size_t(2));
        const OrderListDetails& first = order.details->at(0);
        QCOMPARE(first.quantity, Number(2));
        QCOMPARE(first.price, 95.0);
        QCOMPARE(first.food->tax, 14.0);
        QCOMPARE(first.discountOnFood, Number(0));
        const OrderListDetails& second = order.details->at(1);
        // Number holds whole and fractional amounts alike: the first line has 2, this one 2.5.
        QCOMPARE(second.quantity, Number(2.5));
        QCOMPARE(second.taxAmount, 3.57);
        // A line may come without food, so the optional has to be tested before it is
        // dereferenced.
        QVERIFY(!second.food);

        const OrderModel sparse = OrderModel::fromJson(pos::test::readable(list[1]));
        QCOMPARE(sparse.orderCode, QStringLiteral("A-77"));
        QCOMPARE(sparse.active, 0);
        QCOMPARE(sparse.couponDiscountAmount, 0.0);
        QCOMPARE(sparse.payment(), PaymentMethod::cash);
        QCOMPARE(sparse.type(), OrderTypes::takeaway);
        // An empty list and no list are different results: here details is set but has no
        // elements, while a null in the JSON, tried below, leaves the optional unset.
        QVERIFY(sparse.details && sparse.details->empty());
        QVERIFY(!sparse.customer);
        // A missing code turns into the four-letter text "null", not an empty string, so an
        // isEmpty() check would not notice it.
        const OrderModel noCode = OrderModel::fromJson(
            pos::test::readable(fixture::with(list[1], "/order_code", "absent")));
        QCOMPARE(noCode.orderCode, QStringLiteral("null"));
        QVERIFY(
            !OrderModel::fromJson(pos::test::readable(fixture::with(list[1], "/details", "null")))
                 .details);
        // Without an order type, type() falls back to pos instead of throwing.
        QCOMPARE(OrderModel::fromJson(
                     pos::test::readable(fixture::with(list[1], "/order_type", "absent")))
                     .type(),
                 OrderTypes::pos);
    }

    void listFormVariants_data() {
        outcomeColumns();
        // This amount may arrive as quoted text as long as it parses: "150.50" passes, while "abc"
        // fails under the field's own name.
        addOutcome("/order_amount", R"("150.50")", "ok");
        addOutcome("/order_amount", "absent", "fail order_amount");
        addOutcome("/order_amount", R"("abc")", "fail order_amount");
        addOutcome("/total_tax_amount", "null", "fail total_tax_amount");
        // Only whole numbers fit this charge: 10 passes and 10.5 is rejected, not rounded.
        addOutcome("/delivery_charge", "10.5", "fail delivery_charge");
        addOutcome("/delivery_charge", "10", "ok");
        addOutcome("/id", R"("100245")", "fail id");
        addOutcome("/otp", "4821", "fail otp");
        addOutcome("/cutlery", "0", "fail cutlery");
        addOutcome("/schedule_at", "5", "fail schedule_at");
        // Text that is no date still lets the order through; only a wrong JSON kind, such as the 5
        // above, stops it.
        addOutcome("/schedule_at", R"("tomorrow")", "ok");
        addOutcome("/address/deliveryFee", R"("free")", "ok");
        addOutcome("/table", "[]", "fail table");
        addOutcome("/waiter/is_available", "1", "fail waiter.is_available");
        addOutcome("/customer/zone_id", "absent", "ok");
        addOutcome("/details", "{}", "fail details");
        // List positions appear in brackets and nested keys after a dot, so /details/0 is reported
        // as details[0].
        addOutcome("/details/0", "5", "fail details[0]");
        addOutcome("/details/0/quantity", "absent", "fail details[0].quantity");
        addOutcome("/details/0/quantity", R"("two")", "fail details[0].quantity");
        addOutcome("/details/1/tax_amount", "absent", "fail details[1].tax_amount");
        addOutcome("/details/1/discount_on_food", R"("2.5")", "fail details[1].discount_on_food");
        // Unreadable price text inside food is tolerated, unlike order_amount, but a fractional
        // discount in the same object still fails the whole order.
        addOutcome("/details/0/food/price", R"("abc")", "ok");
        addOutcome("/details/0/food/discount", "0.5", "fail details[0].food.discount");
    }
    void listFormVariants() {
        QFETCH(QString, outcome);
        QCOMPARE(variantOutcome<OrderModel>(fixture::load("order_list.json")[0]), outcome);
    }

    void minutesSincePlaced() {
        const auto list = fixture::load("order_list.json");
        const QDateTime utcNow(QDate(2024, 5, 1), QTime(14, 35), Qt::UTC);
        // The current time is passed in, which keeps the result fixed. 14:35 UTC less 30 minutes
        // puts this order at 14:05 UTC, whereas the second order is measured against local time:
        // 14:45 less 15 minutes is 14:30.
        QCOMPARE(OrderModel::fromJson(pos::test::readable(list[0])).timeDifference(utcNow), 30min);
        const QDateTime localNow(QDate(2024, 5, 1), QTime(14, 45), Qt::LocalTime);
        QCOMPARE(OrderModel::fromJson(pos::test::readable(list[1])).timeDifference(localNow),
                 15min);
        // Reading succeeds without a creation time; the ReadError comes only when the difference
        // is asked for. Keeping fromJson outside the macro proves that split.
        const auto undated = OrderModel::fromJson(
            pos::test::readable(fixture::with(list[1], "/created_at", "absent")));
        QVERIFY_THROWS_EXCEPTION(reading::ReadError, (void)undated.timeDifference(localNow));
    }

    void fullFormReadsEveryKind() {
        const auto reply =
            OrderDetailsModel::fromJson(pos::test::readable(fixture::load("order_details.json")));
        // The reference points into reply, so reply has to stay a named local for as long as order
        // is used.
        const Order& order = *reply.order;
        QCOMPARE(order.orderAmount, 245.5);
        QCOMPARE(order.zoneId, QStringLiteral("2"));
        QCOMPARE(order.processingTime, QStringLiteral("20"));
        QCOMPARE(order.dmTips, 5.0);
        QCOMPARE(order.type(), OrderTypes::delivery);
        QCOMPARE(order.deliveryMan->name(), QStringLiteral("كريم حسن"));
        QCOMPARE(order.deliveryMan->latitude, 30.05);
        // The two latitudes differ in type: a double on the delivery man, text on the track.
        QCOMPARE(order.track->latitude, QStringLiteral("30.0444"));
        const OrderDetailsLine& line = order.details->at(0);
        QCOMPARE(line.foodDetails->name, QStringLiteral("شاورما فراخ"));
        QCOMPARE(line.foodDetails->availableQty, Number(12));
        QCOMPARE(line.unit->name, QStringLiteral("قطعة"));
        QCOMPARE(line.variation.size(), std::size_t(1));
        // The empty default makes a missing key show up as a failed comparison instead of an
        // exception.
        QCOMPARE(line.variation[0].value("optionPrice", ""), std::string("10"));
        QCOMPARE(line.addOns->at(0).qty, 2);
        QCOMPARE(line.quantity, Number(2));
        QCOMPARE(line.totalAddOnPrice, 10.0);
        QCOMPARE(order.stamp(TrailStamp::pickedUp), QStringLiteral("2024-05-01 14:30:00"));
        QCOMPARE(order.stamp(TrailStamp::delivered), QStringLiteral("2024-05-01 15:00:00"));
        // A stage that was not reached gives an empty optional, so callers must test it before
        // use.
        QVERIFY(!order.stamp(TrailStamp::canceled));
        QCOMPARE(order.formatedTime(), QStringLiteral("2:5 PM"));
        QCOMPARE(order.formatedDate(), QStringLiteral("2024-05-01"));

        // A reply without an order is no error; it leaves the optional empty, and callers have to
        // check before dereferencing as done above.
        QVERIFY(!OrderDetailsModel::fromJson(pos::test::parsed(R"({"message":"x"})")).order);
    }

    void fullFormVariants_data() {
        outcomeColumns();
        // The full form accepts a missing order amount, while the list form rejects the same gap.
        addOutcome("/order/order_amount", "absent", "ok");
        addOutcome("/order/coupon_discount_amount", "2.5", "fail order.coupon_discount_amount");
        addOutcome("/order/details/0/variation", R"("[]")", "ok");
        addOutcome("/order/details/0/variation", "[5]", "ok");
        addOutcome("/order/details/0/food_details", "[]", "ok");
        addOutcome("/order/details/0/food_details/id", R"("15")", "ok");
        addOutcome("/order/details/0/unit/name", "null", "ok");
        addOutcome("/order/details/0/add_ons/0/name", "5", "fail order.details[0].add_ons[0].name");
        addOutcome("/order/details/0/quantity", R"("2")", "fail order.details[0].quantity");
        // A whole number is refused as well as quoted text: the coordinate must be written with a
        // fraction, like 30.05.
        addOutcome("/order/delivery_man/latitude", "30", "fail order.delivery_man.latitude");
        addOutcome("/order/delivery_man/latitude", R"("30.05")",
                   "fail order.delivery_man.latitude");
        addOutcome("/order/track", R"("x")", "fail order.track");
        addOutcome("/order/canceled", "5", "fail order.canceled");
        addOutcome("/order", "null", "ok");
    }
    void fullFormVariants() {
        QFETCH(QString, outcome);
        QCOMPARE(variantOutcome<OrderDetailsModel>(fixture::load("order_details.json")), outcome);
    }

    void fullFormTolerantLinesDropOnlyTheirPart() {
        auto json = fixture::with(fixture::load("order_details.json"),
                                  "/order/details/0/food_details", "[]");
        // The second patch works on the result of the first, so both faults sit in one line. The
        // good first element is not kept: one bad entry empties the whole variation list, yet unit
        // is still read.
        json = fixture::with(json, "/order/details/0/variation", R"([{"label":"x"},3])");
        // The line is copied out because the reply is a temporary that ends with this statement; a
        // reference into it would dangle.
        const OrderDetailsLine line =
            OrderDetailsModel::fromJson(pos::test::readable(json)).order->details->at(0);
        QVERIFY(!line.foodDetails);
        QVERIFY(line.variation.empty());
        QCOMPARE(line.unit->id, 1);
    }

    void creationTimeAsShown_data() {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        // The clock time is shown as written, with no shift to the machine's zone. Hour and minute
        // carry no leading zero, so 14:05 becomes 2:5 PM.
        QTest::newRow("utc stays utc") << "2024-05-01T14:05:00Z"
                                       << "2:5 PM"
                                       << "2024-05-01";
        QTest::newRow("local morning") << "2024-05-01 09:07:00"
                                       << "9:7 AM"
                                       << "2024-05-01";
        // Hour 0 has to show as 12 AM: 00:00 gives 12:0 AM.
        QTest::newRow("midnight") << "2024-12-31T00:00:00.000000Z"
                                  << "12:0 AM"
                                  << "2024-12-31";
    }
    void creationTimeAsShown() {
        QFETCH(QString, createdAt);
        QFETCH(QString, time);
        QFETCH(QString, date);
        Order order;
        order.createdAt = createdAt;
        QCOMPARE(order.formatedTime(), time);
        QCOMPARE(order.formatedDate(), date);
        // A date in another layout and a missing one both throw ReadError instead of giving empty
        // text.
        order.createdAt = QStringLiteral("01/05/2024");
        QVERIFY_THROWS_EXCEPTION(reading::ReadError, (void)order.formatedTime());
        order.createdAt.reset();
        QVERIFY_THROWS_EXCEPTION(reading::ReadError, (void)order.formatedDate());
    }

    void paymentReadsAndWritesBack() {
        const auto json = fixture::load("payments.json")["data"][0];
        OrderPayment payment = OrderPayment::fromJson(pos::test::readable(json));
        QCOMPARE(payment.amount, Number(250));
        QCOMPARE(payment.order->orderAmount, 1000.0);
        // The ratio is a percentage of the order amount: 250 / 1000 * 100 = 25.
        QCOMPARE(payment.paymentRatio(), 25.0);
        payment.paymentId = QString::number(payment.id);
        // The exact text pins key order and nulls. The payment has an order at this point, yet
        // only its order_id is written, and 250 stays without a decimal point.
        QCOMPARE(fixture::text(payment.toJson()),
                 QStringLiteral(R"({"id":41,"order_id":100245,"transaction_ref":null,)"
                                R"("amount":250,"payment_status":"paid","payment_method":"cash",)"
                                R"("date":"2024-06-01","admin_id":3,"payment_id":"41"})"));

        // With no order the amount is divided by 1, so 2.0 gives 200. The fraction kind survives
        // writing too: 2.0 does not become 2.
        payment.order.reset();
        payment.amount = 2.0;
        QCOMPARE(payment.paymentRatio(), 200.0);
        QVERIFY(fixture::text(payment.toJson()).contains(QStringLiteral(R"("amount":2.0,)")));
        // A default order gives a ratio that is not finite rather than an exception, so code that
        // shows it must be ready for that.
        payment.order = OrderModel{};
        QVERIFY(!std::isfinite(payment.paymentRatio()));
    }

    void paymentVariants_data() {
        outcomeColumns();
        addOutcome("/amount", R"("100")", "fail amount");
        addOutcome("/amount", "100.5", "ok");
        addOutcome("/id", "absent", "fail id");
        addOutcome("/payment_status", "null", "fail payment_status");
        addOutcome("/date", "absent", "fail date");
        addOutcome("/transaction_ref", "absent", "ok");
        addOutcome("/updated_at", "5", "fail updated_at");
        addOutcome("/admin/firebase_token", R"("token")", "fail admin.firebase_token");
        // The embedded order is an OrderModel, so it follows the strict list form, and its failure
        // rejects the whole payment.
        addOutcome("/order/order_amount", "absent", "fail order.order_amount");
        addOutcome("/payment_id", "7", "ok");
    }
    void paymentVariants() {
        QFETCH(QString, outcome);
        QCOMPARE(variantOutcome<OrderPayment>(fixture::load("payments.json")["data"][0]), outcome);
    }

    void logEntries() {
        // Inside the raw string the doubled backslashes are JSON escapes, each pair giving one
        // backslash in logable_type.
        const auto json = nlohmann::json::parse(
            R"({"id":5,"logable_id":3,"logable_type":"App\\Models\\Admin","action_type":"update",)"
            R"("model":"Order","model_id":100245,"action_details":"status","ip_address":"10.0.0.1",)"
            R"("before_state":"{}","after_state":"{}","restaurant_id":1,)"
            R"("created_at":"2024-05-01T14:05:00.000000Z","updated_at":null,)"
            R"("logable":{"id":3,"f_name":"منى","l_name":"سعيد"}})");
        const LogModel log = LogModel::fromJson(pos::test::readable(json));
        QCOMPARE(log.logable->fName, QStringLiteral("منى"));
        QCOMPARE(log.modelId, 100245);
        QVERIFY(!LogModel::fromJson(pos::test::readable(fixture::with(json, "/logable", "absent")))
                     .logable);
        QCOMPARE(fixture::outcome<LogModel>(fixture::with(json, "/model_id", R"("1")")),
                 QStringLiteral("fail model_id"));
    }

    void closeShiftSummary_data() {
        outcomeColumns();
        addOutcome("/settlement", R"("12.5")", "ok");
        addOutcome("/settlement", "absent", "fail settlement");
        addOutcome("/total", R"("abc")", "fail total");
        addOutcome("/vendor_id", "absent", "fail vendor_id");
        // 1.0 is refused although its value is whole, because the number is written as a fraction.
        addOutcome("/admin_id", "1.0", "fail admin_id");
        addOutcome("/total_order_amount", "null", "fail total_order_amount");
        addOutcome("/total_delivery_amount", R"("0")", "ok");
    }
    void closeShiftSummary() {
        QFETCH(QString, outcome);
        // The sample mixes a whole number, quoted text and a negative fraction, so the three
        // Number checks below each cover another input kind.
        const auto json = nlohmann::json::parse(
            R"({"total":1500,"in_hand":"1450.5","settlement":-49.5,"admin_id":3,)"
            R"("restaurant_id":1,"vendor_id":1,"total_order_amount":1400,)"
            R"("total_delivery_amount":100.0})");
        QCOMPARE(variantOutcome<CloseShiftModel>(json), outcome);
        const CloseShiftModel shift = CloseShiftModel::fromJson(pos::test::readable(json));
        QCOMPARE(shift.total, Number(1500));
        QCOMPARE(shift.inHand, Number(1450.5));
        QCOMPARE(shift.settlement, Number(-49.5));
    }
};

POS_TEST(OrderRecordsTest)
#include "order_records_test.moc"
