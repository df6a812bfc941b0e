/*
 * Drives the product form in a real window against scripted replies, then checks the field texts,
 * the form's state, the requests sent and the alerts on top. A test queues its list replies with
 * answerLists, opens the form, types through the widgets and saves. The order matters: replies
 * must be in place before the form opens, because loading starts the requests. The form is an
 * overlay that can be deleted under the test, so the window watches it through a QPointer and
 * counts completed saves in a callback.
 */
#include "app/core/widgets/default_alert.h"
#include "app/modules/products/create_product_state.h"
#include "app/modules/products/widgets/create_product.h"
#include "platform/ui/barcode_listener.h"
#include "products_fixture.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"

#include <QCheckBox>
#include <QPushButton>

using namespace products_test;

namespace {

// Unit 4 is worth 12 of its parent, unit 3. Tests that open a new product expect unit 3 as the
// retail unit.
const QByteArray kRetailUnits =
    R"({"data":[{"id":3,"code":"P","name":"قطعة","active":1,"parent_id":0,"value":"1"},)"
    R"({"id":4,"code":"K","name":"كرتونة","active":1,"parent_id":3,"value":"12"}]})";
// Value 12 is the factor behind the expected numbers: a price of 10 gives 10 x 12 = 120 wholesale,
// and a wholesale cost of 30 gives 30 / 12 = 2.5 retail.
const QByteArray kWholesaleUnits =
    R"({"data":[{"id":9,"code":"W","name":"كرتونة","active":1,"parent_id":3,"value":"12"}]})";

// A form opened over the fake back-end once its lists are in.
struct FormWindow : ProductsWindow {
    explicit FormWindow(bool restaurant = true)
        : ProductsWindow(restaurant) {}

    // Call this before the form opens. Units and categories are each asked for more than once at
    // the same path, so the first request gets the one-time reply and later ones get the standing
    // reply: first the retail units, then the wholesale ones. A test can still replace a standing
    // reply afterwards by calling reply again for that path.
    void answerLists(const QByteArray& units = kRetailUnits,
                     const QByteArray& categories = R"([{"id":4,"name":"بقالة"}])",
                     const QByteArray& addOns = "[]") {
        world.backend.replyOnce("GET", kMasterGet, {200, units});
        world.backend.reply("GET", kMasterGet, 200, kWholesaleUnits);
        world.backend.replyOnce("GET", kCategories, {200, categories});
        world.backend.reply("GET", kCategories, 200, "[]");
        world.backend.reply("GET", kAddons, 200, addOns);
    }

    // Shows the form and returns once its state says it is loaded and the requests have ended. The
    // save callback captures this window, so the window has to outlive the form. A form that never
    // loads aborts the run, since no later step would mean anything.
    CreateProduct* openForm(std::optional<MealModel> meal = {}) {
        form = new CreateProduct(std::move(meal), [this] { ++saves; });
        showDefaultAlert(form);
        auto& s = form->state();
        if (!QTest::qWaitFor([&] { return !s.loading(); }))
            qFatal("the form did not load");
        // Loading can be over while follow-up requests, such as the one for wholesale units, are
        // still under way.
        pos::test::waitForRequestsToEnd();
        return form;
    }

    // Gives null when the form has no field of that name; the tests for a missing barcode box rely
    // on this.
    pos::formTextField* field(const char* name) const {
        return form->findChild<pos::formTextField*>(QString::fromLatin1(name));
    }

    void save() { QTest::mouseClick(form->findChild<QPushButton*>("saveProduct"), Qt::LeftButton); }

    // Turns null when the form is deleted, which is how a test sees that a successful save closed
    // it.
    QPointer<CreateProduct> form;
    int saves = 0;
};

// Reads the latest request to the store path as "name=value" lines in the order sent, or gives an
// empty list when nothing was posted.
QStringList storedFields(const pos::test::CatalogueWorld& world) {
    const auto sent = world.backend.requestsTo(kStore);
    return sent.empty() ? QStringList() : pos::test::CatalogueWorld::fields(sent.back());
}

// The add-on ids 70 to 73 differ on purpose from those in the back-end's list, so a match can only
// come from the names. The kind flags are absent from the JSON, which lets the edit test check
// their defaults.
MealModel productSeven() {
    return MealModel::fromJson(pos::test::parsed(R"({
        "id":7,"name":"قهوة","price":20.0,"category_id":4,"unit_id":3,"sub_unit_id":9,
        "cost":1.5,"translations":[{"locale":"ar","value":"قهوة"}],
        "add_ons":[{"id":70,"name":"حليب"},{"id":71,"name":"سكر"},{"id":72,"name":"قرفة"},
                   {"id":73,"name":"قديمة"}]})"));
}

} // namespace

class ProductFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this after each test function and each data row, also when a failed check
    // returned early, so an open overlay does not reach the next test.
    void cleanup() { pos::test::closeOverlays(); }

    // The wholesale price follows the price and the retail cost follows the wholesale cost; the
    // save posts the form in the back-end's order, a refusal keeps the form, a 200 closes it.
    void postsANewProduct() {
        FormWindow w;
        w.answerLists();
        // The first save meets the one-time 422 and the second the standing 200, so one form goes
        // through both outcomes.
        w.world.backend.replyOnce("POST", kStore, {422, R"({"errors":[]})"});
        w.world.backend.reply("POST", kStore, 200, R"({"status":true})");
        w.openForm();
        auto& s = w.form->state();
        // The wholesale unit depends on a later request than the retail units, so it is waited for
        // rather than read at once.
        QTRY_VERIFY(s.subUnit().has_value());
        QCOMPARE(s.subUnit()->id, 9);
        QCOMPARE(w.field("priceField")->text(), QStringLiteral("0"));
        QCOMPARE(w.field("minWholeSaleQtyField")->text(), QStringLiteral("1"));
        QCOMPARE(w.field("qtyField")->text(), QStringLiteral("0"));
        QVERIFY(!w.form->findChild<QWidget*>("barcodeField"));

        setField(w.field("nameField"), QStringLiteral("شاي"));
        setField(w.field("priceField"), QStringLiteral("10"));
        // 10 for one piece times the 12 pieces of unit 9.
        QCOMPARE(w.field("wholeSalePriceField")->text(), QStringLiteral("120"));
        setField(w.field("wholeSaleCostField"), QStringLiteral("30"));
        // 30 for the wholesale unit divided by its 12 pieces.
        QCOMPARE(w.field("retailCostField")->text(), QStringLiteral("2.5"));
        QTest::qWait(100); // the redrawn form shows once the loop has run
        // Without the environment variable screenshot returns false and the second operand passes
        // the check; with it set, the picture has to be saved.
        QVERIFY(w.screenshot(QStringLiteral("product-form")) ||
                qEnvironmentVariableIsEmpty("POS_SCREENSHOT_DIR"));

        w.save();
        QTRY_COMPARE(w.world.backend.requestsTo(kStore).size(), 1u);
        // The refusal has to be handled first, or the checks that nothing changed would pass
        // merely because the reply was not in yet.
        pos::test::waitForRequestsToEnd();
        QVERIFY(w.form);
        // The one overlay left is the form itself, so no alert lies over it.
        QCOMPARE(pos::test::showingOverlays().size(), 1);
        QCOMPARE(w.saves, 0);

        w.save();
        QTRY_COMPARE(w.world.backend.requestsTo(kStore).size(), 2u);
        // The comparison covers order as well as values. The cost sent is the retail 2.5, not the
        // 30 typed for the wholesale unit.
        QCOMPARE(storedFields(w.world),
                 (QStringList{
                     "id=",
                     "pos_product=1",
                     "inventory_product=1",
                     "description=",
                     "category_id=4",
                     "sub_category_id=",
                     "addon_ids=",
                     "options=[]",
                     R"(translations=[{"value":"شاي","locale":"ar"},{"value":"","locale":"en"}])",
                     "veg=0",
                     "restaurant_id=1",
                     "price=10",
                     "discount=0",
                     "image=",
                     "unit_id=3",
                     "sub_unit_id=9",
                     "is_pos=1",
                     "is_inventory=1",
                     "qty=0",
                     "barcode=",
                     "whole_sale_price=120",
                     "whole_sale_qty=1",
                     "cost=2.5"}));
        QTRY_COMPARE(w.saves, 1);
        QTRY_VERIFY(!w.form);
        // The second text of the top overlay is the alert's message, after its title. Taking it
        // with mid gives an empty list when nothing shows, so the check fails instead of reading
        // out of range.
        QCOMPARE(ProductsWindow::topTexts().mid(1, 1), QStringList{"تمت الحفظ بنجاح"});
    }

    // An edit goes as JSON; its add-ons are the active ones of the same names, in the product's
    // order, and one no longer active is dropped.
    void editsAsJson() {
        FormWindow w;
        // The list comes as 12, 3, 7, 9, while the product names its add-ons in the order of 3, 7,
        // 12, 9. The last has status 0 and drops out, which leaves "3, 7, 12".
        w.answerLists(kRetailUnits, R"([{"id":4,"name":"بقالة"}])",
                      R"([{"id":12,"name":"قرفة","status":1},{"id":3,"name":"حليب","status":1},)"
                      R"({"id":7,"name":"سكر","status":1},{"id":9,"name":"قديمة","status":0}])");
        w.world.backend.reply("PUT", kUpdate, 200, R"({"status":true})");
        w.openForm(productSeven());
        auto& s = w.form->state();
        QTRY_VERIFY(s.category().has_value());
        // The product's JSON names neither kind, so both have to be on by default.
        QVERIFY(s.inventoryProduct() && s.posProduct());
        // The product's own cost stays in place; loading the units does not recompute it.
        QCOMPARE(w.field("retailCostField")->text(), QStringLiteral("1.5"));
        w.save();
        QTRY_COMPARE(w.world.backend.requestsTo(kUpdate).size(), 1u);
        const auto body =
            nlohmann::json::parse(w.world.backend.requestsTo(kUpdate)[0].body.toStdString());
        QCOMPARE(body.at("id").get<int>(), 7);
        // The ids travel as one string joined with a comma and a space, not as a JSON array.
        QCOMPARE(QString::fromStdString(body.at("addon_ids").get<std::string>()),
                 QStringLiteral("3, 7, 12"));
        // The translations are JSON text inside a string value. The English entry is sent with an
        // empty value although the product has only an Arabic one.
        QCOMPARE(QString::fromStdString(body.at("translations").get<std::string>()),
                 QStringLiteral(R"([{"value":"قهوة","locale":"ar"},{"value":"","locale":"en"}])"));
        QTRY_COMPARE(w.saves, 1);
    }

    // Each check stops the save before anything is sent, in this order.
    void checksBeforeSending_data() {
        // Each row spoils one input and leaves the others valid, and sets just one of fieldError
        // and alert. The body skips whichever of the two is empty.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("units");
        QTest::addColumn<QByteArray>("categories");
        QTest::addColumn<bool>("noKind");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("fieldError");
        QTest::addColumn<QString>("alert");
        const QByteArray one = R"([{"id":4,"name":"بقالة"}])";
        const QByteArray none = R"({"data":[]})";
        QTest::newRow("name") << "" << kRetailUnits << one << false << "10"
                              << "مطلوب"
                              << "";
        QTest::newRow("category") << "شاي" << kRetailUnits << QByteArray("[]") << false << "10"
                                  << ""
                                  << "الفئة مطلوبة";
        QTest::newRow("unit") << "شاي" << none << one << false << "10"
                              << ""
                              << "الوحدة مطلوبة";
        QTest::newRow("kind") << "شاي" << kRetailUnits << one << true << "10"
                              << ""
                              << "يجب تحديد نوع المنتج ( اختار واحدة علي الاقل )";
        // Text that is not a number is reported at the field, like a missing name, whereas a
        // missing category, unit or kind raises an alert.
        QTest::newRow("not a number")
            << "شاي" << kRetailUnits << one << false << "12a" << pos::numberInputError() << "";
    }
    void checksBeforeSending() {
        QFETCH(QString, name);
        QFETCH(QByteArray, units);
        QFETCH(QByteArray, categories);
        QFETCH(bool, noKind);
        QFETCH(QString, price);
        QFETCH(QString, fieldError);
        QFETCH(QString, alert);
        FormWindow w;
        w.answerLists(units, categories);
        // answerLists leaves the wholesale units as the standing reply, so the row without units
        // has to empty that one too.
        if (units == QByteArray(R"({"data":[]})"))
            w.world.backend.reply("GET", kMasterGet, 200, units);
        w.openForm();
        pos::test::waitForRequestsToEnd();
        setField(w.field("nameField"), name);
        setField(w.field("priceField"), price);
        setField(w.field("wholeSaleCostField"), QStringLiteral("24"));
        // A new product starts with both kinds ticked, so both have to be cleared to leave none.
        if (noKind) {
            w.form->findChild<QCheckBox*>("inventoryBox")->setChecked(false);
            w.form->findChild<QCheckBox*>("posBox")->setChecked(false);
        }
        QTest::qWait(0);
        w.save();
        // A request that must not happen cannot be waited for, so a wrongly sent one gets 50 ms to
        // show up before the count.
        QTest::qWait(50);
        QCOMPARE(w.world.backend.requestsTo(kStore).size(), 0u);
        if (!fieldError.isEmpty()) {
            // Errors are gathered from all of the form's text fields; the check asks that the
            // expected one is among them and prints those found if it is not.
            QStringList errors;
            for (auto* f : w.form->findChildren<pos::formTextField*>())
                if (f->hasError())
                    errors << f->errorText();
            QVERIFY2(errors.contains(fieldError), qPrintable(errors.join('|')));
        }
        if (!alert.isEmpty())
            QCOMPARE(ProductsWindow::topTexts().mid(1, 1), QStringList{alert});
    }

    // A scan adds its code once after a comma, with the focus in the barcode box or elsewhere;
    // its digits never type into the field that has the focus.
    void scansAppendOnce_data() {
        QTest::addColumn<bool>("inBox");
        QTest::newRow("in the box") << true;
        QTest::newRow("elsewhere") << false;
    }
    void scansAppendOnce() {
        QFETCH(bool, inBox);
        // Market mode, because the barcode box is absent in restaurant mode.
        FormWindow w(false);
        w.answerLists();
        w.openForm();
        auto* box = w.field("barcodeField");
        QVERIFY(box);
        // Set through the state rather than by typing; the field's text at the end shows that it
        // followed the state and took in no digits.
        w.form->state().nameBox.setText(QStringLiteral("ملح"));
        (inBox ? box->input() : w.field("nameField")->input())->setFocus();
        w.scan(QStringLiteral("111"));
        w.scan(QStringLiteral("222"));
        // Each scan appends a comma and its code, also to an empty box: "" becomes ",111" and then
        // ",111,222". With the focus in the box, digits that were typed as well as heard would
        // show up twice.
        QCOMPARE(box->text(), QStringLiteral(",111,222"));
        QCOMPARE(w.form->state().barcodeBox.text(), QStringLiteral(",111,222"));
        QCOMPARE(w.field("nameField")->text(), QStringLiteral("ملح"));
    }

    // A restaurant's form has no barcode box, so nothing there hears a scanner: a fast run and
    // its Enter are typing, and no code is kept behind the form's back.
    void aRestaurantFormHearsNoScanner() {
        FormWindow w(true);
        w.answerLists();
        w.openForm();
        QVERIFY(!w.field("barcodeField"));
        QVERIFY(!w.form->findChild<pos::BarcodeListener*>());
        w.field("nameField")->input()->setFocus();
        // The path holds letters, slashes and a dot, and ends with Enter like a scan. All of its
        // characters have to arrive in the focused field.
        w.scan(QStringLiteral("/tmp/a.png"));
        QCOMPARE(w.field("nameField")->text(), QStringLiteral("/tmp/a.png"));
        QCOMPARE(w.form->state().barcodeBox.text(), QString());
    }

    // A wholesale unit of value 0 holds no retail units: the retail cost is not divided by it.
    void keepsTheCostForAUnitOfNothing() {
        FormWindow w;
        w.answerLists();
        // Replaces only the standing reply, so the first request still brings the normal retail
        // units and the wholesale unit chosen is the one of value 0.
        w.world.backend.reply("GET", kMasterGet, 200,
                              R"({"data":[{"id":9,"code":"W","name":"فارغ","active":1,)"
                              R"("parent_id":3,"value":"0"}]})");
        w.openForm();
        QTRY_VERIFY(w.form->state().subUnit().has_value());
        setField(w.field("wholeSaleCostField"), QStringLiteral("30"));
        // The cost keeps the 0 it had before the typing, in the field and in the state alike.
        QCOMPARE(w.field("retailCostField")->text(), QStringLiteral("0"));
        QCOMPARE(w.form->state().retailCost(), Number(0));
    }

    // The form closed while its add-ons are on their way: the late reply finds nobody.
    void closesWhileLoading() {
        FormWindow w;
        w.answerLists();
        w.world.backend.reply("GET", kAddons, {.status = 200, .body = "[]", .delayMs = 300});
        // Built directly, since openForm would wait until loading is over and miss the moment this
        // test needs.
        auto* form = new CreateProduct(std::nullopt, [] {});
        showDefaultAlert(form);
        // Closing waits until two requests have reached the back-end, so the form goes away with
        // its loading under way.
        QVERIFY(w.world.backend.waitForRequests(2));
        pos::test::closeOverlays();
        // The delayed reply has to arrive while the test still runs. There is no value to compare:
        // the test holds if the reply does no harm to the deleted form.
        QVERIFY(w.world.backend.waitUntilAnswered());
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// below.
POS_TEST(ProductFormTest)

#include "product_form_test.moc"
