/*
 * Runs one product through the state and controller classes, without widgets, so that each step
 * uses what the demo back-end stored in the step before. The form's state creates the product, the
 * list finds it by name, the barcode controller attaches a code, and a lookup by that code has to
 * return the same id. Launched tasks finish later, so each step waits for its visible result
 * before the next begins.
 */
#include "app/data/online/barcode_data_feature.h"
#include "app/modules/products/create_product_state.h"
#include "app/modules/products/products_controller.h"
#include "app/modules/products_barcode_init/products_barcode_init_controller.h"
#include "platform/core/task_launcher.h"
#include "support/core/demo_world.h"
#include "support/core/recording_dialogs.h"
#include "support/core/requests_in_flight.h"
#include "support/core/signed_in_fixture.h"
#include "support/core/test_registry.h"

#include <QTest>

// A product goes from the form to the list, gets a barcode, and a scan finds it, all against the
// demo back-end in market mode.
class ProductsDemoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void productToBarcodeToScan() {
        // The demo world comes first and the sign-in follows, since the requests below are
        // answered by it.
        pos::test::DemoWorld demo;
        QVERIFY(demo.signIn(QStringLiteral("demo")));
        pos::test::RecordingDialogs dialogs;
        signed_in::signInOwner(signed_in::open(R"({"is_restaurant":0})"));
        const QString name = QStringLiteral("منتج التجربة الجديد");
        const QString code = QStringLiteral("6229999000001");

        int saved = 0;
        auto form = std::make_unique<CreateProductState>(
            std::nullopt, [&saved] { ++saved; }, false);
        pos::launch(form->getData(), "test");
        // The end of loading alone is not enough: saving needs a category, and the cost needs the
        // wholesale unit to divide by.
        QTRY_VERIFY(!form->loading() && form->category() && form->subUnit());
        form->nameTyped(name);
        form->priceTyped(QStringLiteral("15"));
        form->wholeSaleCostTyped(QStringLiteral("120"));
        pos::launch(form->save(), "test");
        QTRY_COMPARE(saved, 1);

        auto list = std::make_unique<ProductsController>(false);
        list->onInit();
        QTRY_VERIFY(!list->isLoading());
        list->searchController.setText(name);
        pos::launch(list->getMeals(), "test");
        // The search by the full new name has to leave exactly one product, which makes row 0 safe
        // to read.
        QTRY_VERIFY(!list->isLoading() && list->meals.size() == 1);
        const MealModel made = list->meals.at(0);
        QCOMPARE(made.name, name);
        QCOMPARE(made.price, 15.0);
        // 120 was typed as the wholesale cost and 10 is stored per piece, so the demo's default
        // wholesale unit holds 12.
        QCOMPARE(made.cost, 10.0);

        auto barcodes = std::make_unique<ProductsBarcodeInitController>();
        barcodes->onInit();
        QTRY_VERIFY(barcodes->selectedRestaurant().has_value());
        barcodes->onMealSelected(made);
        barcodes->onBarcodeScanned(code);
        pos::launch(barcodes->saveBarCode(), "test");
        // The controller drops its selected product once the save is through, which serves as the
        // sign of completion.
        QTRY_VERIFY(!barcodes->selectedMeal());
        QVERIFY(dialogs.alertLines().join('|').contains(QStringLiteral("تم الحفظ بنجاح")));

        const auto found = pos::test::await(BarcodeDataFeature().getBarcodedItem(code, qint64(2)));
        QVERIFY(found.has_value());
        QCOMPARE(found->id, made.id);
        // Requests end before their owners are released, and the session is closed last, after the
        // objects that used it are gone.
        pos::test::waitForRequestsToEnd();
        form.reset();
        list.reset();
        barcodes.reset();
        signed_in::signOut();
    }
};

POS_TEST(ProductsDemoTest)

#include "products_demo_test.moc"
