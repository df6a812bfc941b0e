#include "app/models/inventory/product_detail_model.h"
#include "fixture.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <nlohmann/json.hpp>

namespace inventory_records_test {

void addOutcome(const char* path, const char* raw, const char* outcome) {
    QTest::addRow("%s = %s", path, raw) << QString(path) << QString(raw) << QString(outcome);
}

template <class T> void compareOutcome(const nlohmann::json& base) {
    QFETCH(QString, path);
    QFETCH(QString, raw);
    QFETCH(QString, outcome);
    QCOMPARE(fixture::outcome<T>(
                 fixture::with(base, path.toUtf8().constData(), raw.toUtf8().constData())),
             outcome);
}

void outcomeColumns() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("outcome");
}

const char* unitJson = R"({"id":2,"code":"BOX","name":"كرتونة","active":1,"parent_id":1,
                           "value":"12"})";

class InventoryRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void masterCodes_data() {
        outcomeColumns();
        addOutcome("/code", "absent", "ok");
        addOutcome("/value", "absent", "fail value");
        addOutcome("/name", "null", "fail name");
        addOutcome("/active", "null", "fail active");
        addOutcome("/parent_id", "absent", "fail parent_id");
        addOutcome("/parent_id", "1.0", "fail parent_id");
        addOutcome("/value", "12", "fail value");
        addOutcome("/id", R"("2")", "fail id");
    }
    void masterCodes() { compareOutcome<MasterCodeModel>(nlohmann::json::parse(unitJson)); }

    void masterCodeValues() {
        const MasterCodeModel unit = MasterCodeModel::fromJson(pos::test::parsed(unitJson));
        QCOMPARE(unit.value, QStringLiteral("12"));
        QCOMPARE(unit.parentId, 1);
        const auto noCode = fixture::with(nlohmann::json::parse(unitJson), "/code", "null");
        QCOMPARE(MasterCodeModel::fromJson(pos::test::readable(noCode)).code, QString());
    }

    void transactionReadsHeaderLinesAndNestedHeader() {
        const auto tx = InventoryTransactionModel::fromJson(
            pos::test::readable(fixture::load("inventory_transaction.json")));
        QCOMPARE(tx.code, QStringLiteral("ADD-0055"));
        QCOMPARE(tx.billAddress, QString());
        QCOMPARE(tx.transType(), InvTransactionTypes::add);
        QCOMPARE(tx.user->text, QStringLiteral("مورد الخضار (0100)"));
        QVERIFY(tx.isVIP);
        QVERIFY(!tx.isForeigner);
        QVERIFY(!tx.isGoCheers);
        const InventoryTransactionDetailModel& line = tx.details.at(0);
        QCOMPARE(line.cost, Number(12.75));
        QCOMPARE(line.unitQty, 10.0);
        QCOMPARE(line.qtyStart, 4.5);
        QCOMPARE(line.qtyEndManual, 0.0);
        QCOMPARE(line.qtyEnd, 14.5);
        QCOMPARE(line.product->availableQty, Number(14.5));
        QCOMPARE(line.unit->name, QStringLiteral("كيلو"));
        QCOMPARE((*line.head)->transType(), InvTransactionTypes::add);
        QVERIFY((*line.head)->details.empty());

        const auto copy = line;
        QCOMPARE((*copy.head)->code, QStringLiteral("ADD-0055"));
    }

    void transactionVariants_data() {
        outcomeColumns();
        addOutcome("/details", "absent", "ok");
        addOutcome("/details/0/UnitQty", "2.5", "fail details[0].UnitQty");
        addOutcome("/details/0/UnitQty", R"("2.5")", "ok");
        addOutcome("/details/0/UnitQty", "absent", "ok");
        addOutcome("/details/0/Qty_Added", R"("ten")", "fail details[0].Qty_Added");
        addOutcome("/details/0/Cost", "absent", "ok");
        addOutcome("/details/0/Cost", R"("abc")", "fail details[0].Cost");
        addOutcome("/details/0/Total", R"("x")", "fail details[0].Total");
        addOutcome("/details/0/Discount_Value", R"("0")", "fail details[0].Discount_Value");
        addOutcome("/details/0/Taxes_Type", "0", "fail details[0].Taxes_Type");
        addOutcome("/details/0/head/Type", "5", "fail details[0].head.Type");
        addOutcome("/details/0/product/id", R"("15")", "fail details[0].product.id");
        addOutcome("/user/id", "12.5", "fail user.id");
        addOutcome("/Customer_Code", R"("12")", "fail Customer_Code");
        addOutcome("/isVIP", R"("yes")", "ok");
        addOutcome("/Notes", "absent", "ok");
    }
    void transactionVariants() {
        compareOutcome<InventoryTransactionModel>(fixture::load("inventory_transaction.json"));
    }

    void transactionDefaults() {
        const auto tx = InventoryTransactionModel::fromJson(
            pos::test::parsed(R"({"Type":"damage","details":null,"isVIP":2})"));
        QVERIFY(tx.details.empty());
        QCOMPARE(tx.transType(), InvTransactionTypes::issue);
        QVERIFY(!tx.isVIP);
        QCOMPARE(tx.customerCode, 0);
        const auto line = InventoryTransactionDetailModel::fromJson(
            pos::test::readable(nlohmann::json::object()));
        QCOMPARE(line.cost, Number(0));
        QCOMPARE(line.unitQty, 0.0);
        QVERIFY(!line.head && !line.product);
    }

    void productMovements_data() {
        outcomeColumns();
        addOutcome("/sales", "absent", "fail sales");
        addOutcome("/stock", "null", "fail stock");
        addOutcome("/stock/0", "1", "fail stock[0]");
        addOutcome("/product", "absent", "fail product");
        addOutcome("/product", "[]", "fail product");
        addOutcome("/sales/0/quantity", R"("1")", "fail sales[0].quantity");
        addOutcome("/today_sales", "absent", "ok");
    }
    void productMovements() { compareOutcome<ProductDetailModel>(movements()); }

    void productMovementValues() {
        const auto detail = ProductDetailModel::fromJson(pos::test::readable(movements()));
        QCOMPARE(detail.product.name, QStringLiteral("طماطم"));
        QCOMPARE(detail.stock.size(), std::size_t(1));
        QCOMPARE(detail.stock[0].head.has_value(), true);
        QCOMPARE(detail.sales.at(0).quantity, Number(1.5));
        QCOMPARE(detail.totalSales, QStringLiteral("1500"));
        QCOMPARE(detail.periodSales, QStringLiteral("250.0"));
        QCOMPARE(detail.todaySales, QStringLiteral("12.5"));
        const auto noToday = ProductDetailModel::fromJson(
            pos::test::readable(fixture::with(movements(), "/today_sales", "absent")));
        QCOMPARE(noToday.todaySales, QStringLiteral("null"));
    }

    void recipeLines_data() {
        outcomeColumns();
        addOutcome("/created_at", R"("soon")", "fail created_at");
        addOutcome("/created_at", "absent", "ok");
        addOutcome("/updated_at", "0", "fail updated_at");
        addOutcome("/qty", R"("2")", "fail qty");
        addOutcome("/cost", R"("n/a")", "ok");
        addOutcome("/pos_product", "1", "fail pos_product");
        addOutcome("/id", "1.5", "fail id");
    }
    void recipeLines() { compareOutcome<ReceiptCostModel>(recipe()); }

    void recipeValues() {
        const auto line = ReceiptCostModel::fromJson(pos::test::readable(recipe()));
        QCOMPARE(line.posItemId, 15);
        QCOMPARE(line.invItemId, 40);
        QCOMPARE(line.qty, Number(0.25));
        QCOMPARE(ReceiptCostModel::fromJson(pos::test::readable(nlohmann::json::object())).qty,
                 Number(0));
    }

private:
    static nlohmann::json movements() {
        const auto tx = fixture::load("inventory_transaction.json");
        nlohmann::json json = nlohmann::json::parse(
            R"({"product":{"id":15,"name":"طماطم"},"sales":[{"id":1,"quantity":1.5}],)"
            R"("total_sales":1500,"period_sales":250.0,"today_sales":"12.5"})");
        json["stock"] = nlohmann::json::array({tx["details"][0]});
        return json;
    }
    static nlohmann::json recipe() {
        return nlohmann::json::parse(
            R"({"id":3,"pos_item_id":15,"inv_item_id":40,"pos_product":"شاورما",)"
            R"("inv_product":"فراخ","unit":"كيلو","unit_id":1,"qty":0.25,"cost":"30",)"
            R"("created_at":"2024-05-01T10:00:00.000000Z","updated_at":null})");
    }
};

POS_TEST(InventoryRecordsTest)

} // namespace inventory_records_test

#include "inventory_records_test.moc"
