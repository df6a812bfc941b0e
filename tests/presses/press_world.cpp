/*
 * Helpers that bring the application to a known state over the fake back-end and press on it as a
 * user would. The openers script their replies first, open the screen, then wait for its requests
 * to end before touching widgets or controllers. Clicks go through the window at a point rather
 * than to a chosen button. A failed QtTest check returns from the helper alone by default, so its
 * caller carries on with a half-opened screen.
 */
#include "presses/press_world.h"

#include "app/core/widgets/form_text_field.h"
#include "app/data/online/end_points.h"
#include "app/enums/order_types.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/products_barcode_init/products_barcode_init_controller.h"
#include "app/services/navigation/route_openers.h"
#include "platform/core/navigation/registry.h"
#include "support/core/requests_in_flight.h"
#include "support/ui/overlays.h"
#include "support/ui/typing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

namespace presses {

// This body runs before the bases are destroyed, ScreenWorld first and PressSurroundings last, so
// overlays close while the clock they were given still exists.
PressWorld::~PressWorld() {
    pos::test::closeOverlays();
}

bool openingSettled() {
    constexpr int kWaits = 6;
    // A wait that returns false is tried again, up to six in all; the first true ends the loop.
    for (int wait = 0; wait < kWaits; ++wait) {
        if (pos::test::waitForRequestsToEnd())
            return true;
    }
    return false;
}

QAbstractButton* shownButton(QWidget& root, const char* name) {
    // Several widgets may share the name, so hidden ones are passed over; null means none is
    // visible.
    for (auto* button : root.findChildren<QAbstractButton*>(QLatin1String(name))) {
        if (button->isVisible())
            return button;
    }
    return nullptr;
}

void clickAt(QWidget& window, QPoint at) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
}

QPoint middleOf(QWidget& window, QWidget* widget) {
    // mapTo() needs `window` to be an ancestor of `widget`.
    return widget->mapTo(&window, widget->rect().center());
}

void answerOneBranch(PressWorld& w) {
    w.backend.reply("GET", endPoints().restaurants, 200, R"({"data":[{"id":5,"name":"الفرع"}]})");
}

void openBarcodeOfAProduct(PressWorld& w) {
    w.backend.reply("GET", endPoints().categories, 200, R"([{"id":7,"name":"أرز"}])");
    w.backend.reply("GET", endPoints().restaurants, 200, R"({"data":[{"id":3,"name":"فرع"}]})");
    // The 7 matches the category's id above, so its single product makes the one meal awaited
    // below.
    w.backend.reply("GET", endPoints().subCategoryFood(7), 200,
                    R"([{"id":11,"name":"أرز مصري","price":38.5}])");
    openProductsBarcodeInit();
    auto* barcodes = pos::Registry::find<ProductsBarcodeInitController>();
    QTRY_COMPARE(barcodes->meals().size(), size_t(1));
    QVERIFY(pos::test::waitForRequestsToEnd());
    auto* products = w.window().findChild<QAbstractItemView*>(QStringLiteral("barcodeMealsTable"));
    // An item view takes mouse presses on its viewport, and visualRect() is in the viewport's
    // coordinates.
    QTest::mouseClick(products->viewport(), Qt::LeftButton, {},
                      products->visualRect(products->model()->index(0, 1)).center());
    QTRY_VERIFY(barcodes->selectedMeal().has_value());
    QLineEdit* code =
        w.window().findChild<pos::formTextField*>(QStringLiteral("barcodeField"))->input();
    code->setFocus();
    pos::test::typeText(code, QStringLiteral("6221"));
    // Typed keys reach the field once they are known not to be a scan.
    QTRY_VERIFY(w.window()
                    .findChild<QLabel*>(QStringLiteral("scannedCode"))
                    ->text()
                    .contains(QStringLiteral("6221")));
}

void openDeliveryStep(PressWorld& w) {
    openNewOrder();
    QVERIFY(pos::test::waitForRequestsToEnd());
    auto* till = pos::Registry::find<NewOrderController>();
    till->orderType.set(OrderTypes::delivery);
    till->selectCustomer({.id = 8,
                          .text = QStringLiteral("سامي"),
                          .fName = QStringLiteral("سامي"),
                          .phone = QStringLiteral("01012345678")});
    QVERIFY(pos::test::waitForRequestsToEnd());
    till->landmarkController.setText(QStringLiteral("البرج"));
    till->propertyNumberController.setText(QStringLiteral("12"));
    till->floorController.setText(QStringLiteral("3"));
    till->apartmentController.setText(QStringLiteral("5"));
    till->deliveryFeeController.setText(QStringLiteral("45"));
    auto* zone = w.window().findChild<pos::formTextField*>(QStringLiteral("zone"));
    QVERIFY(zone);
    // setText() fills the input at once, without the key events typeText() is used for above.
    zone->input()->setText(QStringLiteral("وسط البلد"));
}

} // namespace presses
