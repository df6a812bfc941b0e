/*
 * Checks the reading and writing of products with their variations and add-ons, the independence
 * of copied cart lines, and the reading of categories. Most tests start from the first entry of
 * the product fixture and patch it where needed. A product treats faults in two ways: a wrong kind
 * in a strict field rejects it, while a fault in one of its lists only cuts that list short. The
 * table tests cover both sides, and listLength gives them one number to compare for whichever list
 * a row names.
 */
#include "app/models/menue/category_model.h"
#include "app/models/menue/selected_meal_model.h"
#include "fixture.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <nlohmann/json.hpp>

namespace {

// Returning by value gives each caller its own copy, so a patch in one test cannot reach another.
nlohmann::json product() {
    return fixture::load("products.json")[0];
}

// The length of one of a product's six tolerant lists, -1 when the list is none.
template <class T> int length(const std::optional<std::vector<T>>& list) {
    // The cast to a signed int makes room for -1 and matches the int column, since QCOMPARE wants
    // both sides of one type.
    return list ? int(list->size()) : -1;
}

// The lists have different element types, so the name is matched by hand. A name not listed above
// the last return is measured as translations, so a typo in a table row would not be reported as
// such.
int listLength(const MealModel& meal, const QString& list) {
    if (list == "category_ids")
        return length(meal.categoryIds);
    if (list == "variations")
        return length(meal.variations);
    if (list == "add_ons")
        return length(meal.addOns);
    if (list == "tags")
        return length(meal.tags);
    if (list == "cuisines")
        return length(meal.cuisines);
    return length(meal.translations);
}

} // namespace

class ProductRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void productReadsEveryKind() {
        const MealModel meal = MealModel::fromJson(pos::test::readable(product()));
        QCOMPARE(meal.availableQty, Number(7.5));
        QVERIFY(meal.stockInitiated);
        QCOMPARE(meal.wholeSalePrice, Number(900));
        QCOMPARE(meal.wholeSaleQty, Number(12.0));
        QCOMPARE(meal.price, 95.0);
        QCOMPARE(meal.cost, 60.0);
        QCOMPARE(meal.categoryIds->at(1).id, QStringLiteral("8"));
        const Variations& size = meal.variations->at(0);
        QCOMPARE(size.min, 1);
        QCOMPARE(size.max, 3);
        QCOMPARE(size.values->at(1).optionPrice, QStringLiteral("10"));
        const Variations& sauce = meal.variations->at(1);
        QCOMPARE(sauce.min, 0);
        // A missing upper limit stays unset instead of turning into 0, and values may be missing
        // as well, so both need a check before use.
        QVERIFY(!sauce.max);
        QVERIFY(!sauce.values);
        const AddOns& fries = meal.addOns->at(1);
        QCOMPARE(fries.id, 4);
        QCOMPARE(fries.qty, 2);
        QCOMPARE(fries.status, 1);
        QCOMPARE(fries.price, 12.5);
        // The quantity is optional per add-on: the second one has 2, this one has none.
        QVERIFY(!meal.addOns->at(0).qty);
        QCOMPARE(meal.translations->at(1).value, QStringLiteral("Chicken shawarma"));
        QCOMPARE(meal.tags->at(0).pivot->tagId, 1);
        QCOMPARE(meal.cuisines->at(0).name, QStringLiteral("شرقي"));
        // Several barcodes sit in one comma-separated string and are not split on reading.
        QCOMPARE(meal.barcode, QStringLiteral("6221234567890,6221234567891"));

        const MealModel sparse =
            MealModel::fromJson(pos::test::readable(fixture::load("products.json")[1]));
        // The quantity is a plain Number that reads as 0 here, whereas price is an optional and
        // stays unset. Code that dereferences the price has to test it first.
        QCOMPARE(sparse.availableQty, Number(0));
        QVERIFY(!sparse.stockInitiated);
        QVERIFY(!sparse.price);
        QVERIFY(!sparse.variations && !sparse.addOns);
    }

    void productVariants_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("outcome");
        // Price and cost tolerate unusable values, but whole_sale_price does not even take quoted
        // digits. For stock, null is fine while text fails, and a fault inside it is reported with
        // a dot, as stock.UnitQty.
        const char* rows[][3] = {
            {"/available_qty", R"("abc")", "fail available_qty"},
            {"/available_qty", "null", "ok"},
            {"/id", R"("15")", "fail id"},
            {"/name", "5", "fail name"},
            {"/code", "5", "fail code"},
            {"/unit", "1", "fail unit"},
            {"/stock_initiated", "1", "fail stock_initiated"},
            {"/whole_sale_price", R"("900")", "fail whole_sale_price"},
            {"/price", R"("abc")", "ok"},
            {"/cost", "true", "ok"},
            {"/stock", R"("x")", "fail stock"},
            {"/stock/UnitQty", "10", "fail stock.UnitQty"},
            {"/stock", "null", "ok"},
            {"/add_ons", R"("x")", "ok"},
        };
        for (const auto& row : rows)
            QTest::addRow("%s = %s", row[0], row[1]) << row[0] << row[1] << row[2];
    }
    void productVariants() {
        QFETCH(QString, path);
        QFETCH(QString, raw);
        QFETCH(QString, outcome);
        QCOMPARE(fixture::outcome<MealModel>(
                     fixture::with(product(), path.toUtf8().constData(), raw.toUtf8().constData())),
                 outcome);
    }

    void tolerantListsStopAtTheFirstBadElement_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("length");
        // Reading a list ends at its first bad element, and good ones after it are lost. In the
        // first row the second add-on has no id and a numeric name, so only id 1 remains and id 3
        // is dropped: length 1. A fault deep inside an element spoils the whole element, so a bad
        // optionPrice in variation 0 gives length 0.
        const char* rows[][3] = {
            {"/add_ons", R"([{"id":1,"name":"a"},{"name":2},{"id":3,"name":"c"}])", "add_ons"},
            {"/variations/0/values/1/optionPrice", "5", "variations"},
            {"/variations/1/values", R"([{"label":1}])", "variations"},
            {"/variations/1", "7", "variations"},
            {"/translations/1/created_at", R"("2024-01-01T00:00:00Z")", "translations"},
            {"/translations/0/updated_at", "0", "translations"},
            {"/category_ids/1/id", "8", "category_ids"},
            {"/category_ids/0/id", "3", "category_ids"},
            {"/tags/0/pivot", "[]", "tags"},
            {"/cuisines", R"("x")", "cuisines"},
            {"/variations", "[]", "variations"},
            {"/variations", "absent", "variations"},
        };
        // Entry i belongs to row i, so a new row needs its length at the same position. A value
        // that is no list, such as "x", gives 0 like an empty list; only the absent key gives -1.
        const int lengths[] = {1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, -1};
        for (std::size_t i = 0; i < std::size(rows); ++i)
            QTest::addRow("%s = %s", rows[i][0], rows[i][1])
                << rows[i][0] << rows[i][1] << rows[i][2] << lengths[i];
    }
    void tolerantListsStopAtTheFirstBadElement() {
        QFETCH(QString, path);
        QFETCH(QString, raw);
        QFETCH(QString, list);
        // This variable hides the length function template within the slot, which is why the count
        // is taken through listLength.
        QFETCH(int, length);
        const MealModel meal = MealModel::fromJson(pos::test::readable(
            fixture::with(product(), path.toUtf8().constData(), raw.toUtf8().constData())));
        QCOMPARE(listLength(meal, list), length);
        // The rest of the product is read as usual.
        QCOMPARE(meal.attributes, QStringLiteral("[]"));
    }

    void writtenForms() {
        const MealModel meal = MealModel::fromJson(pos::test::readable(product()));
        QCOMPARE(fixture::text(meal.variations->at(0).toJson()),
                 QStringLiteral(R"({"name":"الحجم","type":"single","min":1,"max":3,)"
                                R"("required":"on","values":[{"label":"صغير","optionPrice":"0"},)"
                                R"({"label":"كبير","optionPrice":"10"}]})"));
        // Unset fields are not all written alike: max and required appear as null, but the values
        // key is left out.
        QCOMPARE(fixture::text(meal.variations->at(1).toJson()),
                 QStringLiteral(R"({"name":"الصوص","type":"multi","min":0,"max":null,)"
                                R"("required":null})"));
        // The add-on is copied because meal is const. Once set, the quantity is written between
        // restaurant_id and status.
        AddOns cheese = meal.addOns->at(0);
        cheese.qty = 2;
        QCOMPARE(fixture::text(cheese.toJson()),
                 QStringLiteral(R"({"id":3,"name":"جبنة","price":5.0,"created_at":null,)"
                                R"("updated_at":null,"restaurant_id":null,"qty":2,"status":1})"));
        QCOMPARE(fixture::text(Values{std::nullopt, QStringLiteral("2.5")}.toJson()),
                 QStringLiteral(R"({"label":null,"optionPrice":"2.5"})"));
    }

    void cartLinesOwnTheirAddOns() {
        const MealModel meal = MealModel::fromJson(pos::test::readable(product()));
        // Dereferencing the price relies on the fixture's first product having one. The braces
        // pass a list with a single chosen add-on, separate from the list inside the meal.
        SelectedMealModel first(meal, 1, *meal.price, std::nullopt, {meal.addOns->at(0)}, {},
                                std::nullopt);
        SelectedMealModel second = first;
        // Changing one cart line must reach neither the copied line nor the add-ons of the meal
        // inside it. Shared storage would turn the quantity 3 up in one of the two checks below.
        first.addOns[0].qty = 3;
        QCOMPARE(second.addOns[0].qty, std::nullopt);
        QCOMPARE(second.meal.addOns->at(0).qty, std::nullopt);
    }

    void categories() {
        const auto json = nlohmann::json::parse(
            R"({"id":8,"code":"C8","name":"ساندويتشات","image":"cat.png","parent_id":3,)"
            R"("vendor_id":1,"position":0,"status":1,"created_at":"2024-01-01T00:00:00Z",)"
            R"("updated_at":null,"priority":0,"slug":"sandwiches","is_inventory":0,"is_pos":1,)"
            R"("products_count":12,"childes_count":0})");
        const CategoryModel category = CategoryModel::fromJson(pos::test::readable(json));
        QCOMPARE(category.parentId, 3);
        QCOMPARE(category.isPos, 1);
        QCOMPARE(category.isInventory, 0);
        // A category with no parent is valid: null leaves parentId unset instead of giving 0.
        QVERIFY(
            !CategoryModel::fromJson(pos::test::readable(fixture::with(json, "/parent_id", "null")))
                 .parentId);
        // Each pair has the right value in the wrong kind or a plainly wrong one: 0.0 is refused
        // for a count although it equals 0, and true is not taken as 1.
        const char* broken[][2] = {{"/position", R"("0")"}, {"/slug", "5"},
                                   {"/is_pos", "true"},     {"/childes_count", "0.0"},
                                   {"/created_at", "1"},    {"/id", R"("8")"}};
        // Adding 1 to the pointer skips the leading slash, so /slug gives "fail slug". This suits
        // top-level keys only, because nested paths are reported with dots. A failed QCOMPARE
        // leaves the slot, so later pairs are then not tried.
        for (const auto& row : broken)
            QCOMPARE(fixture::outcome<CategoryModel>(fixture::with(json, row[0], row[1])),
                     QStringLiteral("fail ") + QString(row[0] + 1));
    }
};

POS_TEST(ProductRecordsTest)
#include "product_records_test.moc"
