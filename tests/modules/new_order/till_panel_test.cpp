/*
 * Drives the cart panel of the new-order screen through its widgets and checks what it shows as
 * well as what reaches the test backend. The test slots share one pattern: open the screen for a
 * role and a configuration, set the controller's fields directly, then click and read widgets by
 * object name. The controller from till() is the shared state: the widgets draw from it and their
 * clicks write back to it. Redraws and dialogs arrive through the event loop, so lookups deliver
 * posted events or retry with the QTRY macros before they compare.
 */
#include "app/core/widgets/date_picker.h"
#include "app/core/widgets/drop_down_button.h"
#include "app/core/widgets/end_drawer.h"
#include "app/core/widgets/tight_text.h"
#include "app/modules/new_order/widgets/client_cart.h"
#include "app/modules/new_order/widgets/meal_details.h"
#include "platform/ui/overlay.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/typing.h"
#include "till_screen.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using till::suffixed;
using till::TillScreen;
using till::TillWorld;

namespace {

// Builds a line with no unit, add-ons, variation values or note, so it counts price × quantity and
// the expected sums can be worked out by hand: panelLine(50) counts 50.
CartLine panelLine(double price, Number quantity = 1) {
    return std::make_shared<SelectedMealModel>(TillWorld::meal(), quantity, price, std::nullopt,
                                               std::vector<AddOns>{},
                                               std::vector<std::optional<Values>>{}, std::nullopt);
}

// Reads the choices in the order shown. A null widget gives an empty list, so a missing drop-down
// fails the caller's comparison instead of crashing. The cast is unchecked: the widget passed in
// must be a DropDownButtonBase.
QStringList panelItems(QWidget* dropDown) {
    QStringList items;
    auto* box = dropDown ? static_cast<pos::DropDownButtonBase*>(dropDown)->comboBox() : nullptr;
    for (int i = 0; box && i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Plays a user's choice. QComboBox emits activated only for user interaction, not for
// setCurrentIndex(), so a handler on that signal would not run without the emit by hand. A text
// that isn't listed gives index -1, which clears the selection and is emitted as well.
void panelChoose(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

} // namespace

// The cart panel: its lines and totals, the discount dialog behind its gate, the choices of each
// role, emptying the cart and the schedule's day.
class TillPanelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TillScreen> screen_;

    // Finds the full panel anew on each call, after delivering the posted events, so a redraw
    // queued by a cart change is in place before a test reads it. The screen must have been opened
    // first.
    clientCart* panel() const {
        QCoreApplication::sendPostedEvents();
        return screen_->view().findChild<clientCart*>("clientCart");
    }

    // The line shown at `row`, in the panel's order.
    QWidget* lineRow(int row) const {
        // Past the last row itemAt() gives null, and so does this method; that lets
        // eachLineIsDrawnOnce() poll for a row that isn't drawn yet.
        auto* lines = panel()->findChild<QWidget*>(QStringLiteral("cartLines"));
        QLayoutItem* item = lines ? lines->layout()->itemAt(row) : nullptr;
        return item ? item->widget() : nullptr;
    }

private Q_SLOTS:
    // Assigning a new screen builds it before the old one is destroyed, so the reset in cleanup()
    // is what keeps two screens from living side by side. Both run for each data row too, so no
    // row sees what another left in the cart.
    void init() { screen_ = std::make_unique<TillScreen>(); }
    void cleanup() { screen_.reset(); }

    // A dine-in order of 100 with a 25 % discount, as shown and as sent.
    void dineInTotalsAndDiscount() {
        screen_->open();
        NewOrderController& till = screen_->till();
        till.orderType.set(OrderTypes::pos);
        // Worked through: 100 plus 12 for service is 112, the tax is 14 % of 112 = 15.68, and the
        // discount is 25 % of the same 112 = 28. The total is 112 + 15.68 - 28 = 99.68, so the
        // discount doesn't lower the tax.
        till.cart.setRows({panelLine(100)});
        QVERIFY(screen_->click(QStringLiteral("totalsArrow")));
        QVERIFY(screen_->click(QStringLiteral("discountEdit")));
        pos::Overlay* dialog = pos::test::topOverlay();
        QVERIFY(dialog);
        QVERIFY(pos::test::overlayTexts(dialog).contains(QStringLiteral("تحديد الخصم الإضافي")));
        pos::test::typeText(dialog->findChild<QLineEdit*>(QStringLiteral("discountField")),
                            QStringLiteral("25"));
        panelChoose(dialog->findChild<QComboBox*>(QStringLiteral("discountType")),
                    QStringLiteral("نسبة"));
        QVERIFY(pos::test::pressOverlayButton(dialog, QStringLiteral("حفظ")));
        QTRY_VERIFY(!pos::test::topOverlay());
        QCOMPARE(screen_->text(QStringLiteral("total_service")), suffixed("12.00"));
        QCOMPARE(screen_->text(QStringLiteral("total_taxes")), suffixed("15.68"));
        QCOMPARE(screen_->text(QStringLiteral("total_total")), suffixed("99.68"));
        QCOMPARE(screen_->text(QStringLiteral("total_delivery")), suffixed("0.00"));
        // The row shows the 25 that was typed, a percentage, while the order below sends the
        // amount it comes to, 28.0.
        QCOMPARE(screen_->text(QStringLiteral("total_discount")), QStringLiteral("25.0"));
        QCOMPARE(screen_->text(QStringLiteral("totalAmount")), QStringLiteral("الاجمالي: 99.68"));

        // The table and the waiter are chosen in the panel's chips.
        for (const char* chips : {"tableChips", "waiterChips"}) {
            auto* host = screen_->find<QWidget>(QString::fromLatin1(chips));
            QVERIFY2(host, chips);
            host->findChildren<QPushButton*>().front()->click();
        }
        QCOMPARE(till.selectedTable()->id, OptInt(4));
        QCOMPARE(till.selectedWaiter()->id, OptInt(2));
        QVERIFY(screen_->find<QWidget>(QStringLiteral("tableChips"))
                    ->findChildren<QPushButton*>()
                    .front()
                    ->property("chosen")
                    .toBool());
        // Another type hides the chips and keeps the choice.
        till.orderType.set(OrderTypes::takeaway);
        QVERIFY(!screen_->find<QWidget>(QStringLiteral("tableChips")));
        QCOMPARE(till.selectedTable()->id, OptInt(4));
        till.orderType.set(OrderTypes::pos);
        screen_->world.backend.reply("POST", till::kPlaceOrder, 200, R"({"order_id": 1202})");
        QVERIFY(screen_->click(QStringLiteral("confirmOrder")));
        QVERIFY(TillWorld::settle());
        const QStringList form = screen_->world.lastForm(till::kPlaceOrder);
        for (const char* line : {"calculations[discount]=28.0", "paid_amount=99.68",
                                 "order_type=pos", "table_id=4", "waiter_id=2"})
            QVERIFY2(form.contains(QString::fromUtf8(line)), line);
    }

    // With the fee empty the full panel counts the vendor's charge, the narrow one 20.
    void deliveryFeeFallbacks() {
        // Taxes are 0 here so that the total is just the line plus the fee: 50 + 15 = 65 in the
        // full panel, 50 + 20 = 70 in the narrow one.
        screen_->open(QStringLiteral("owner"),
                      R"({"is_restaurant": 1, "taxes": 0, "minimum_shipping_charge": 15})");
        NewOrderController& till = screen_->till();
        till.orderType.set(OrderTypes::delivery);
        till.deliveryFeeController.clear();
        till.cart.setRows({panelLine(50)});
        QVERIFY(screen_->click(QStringLiteral("totalsArrow")));
        QCOMPARE(screen_->text(QStringLiteral("total_delivery")), suffixed("15.00"));
        QCOMPARE(screen_->text(QStringLiteral("total_total")), suffixed("65.00"));

        screen_->app.window().resize(650, 800);
        QTRY_VERIFY(screen_->view().isNarrow());
        auto* narrow = screen_->view().findChild<ClientCartMobile*>();
        QVERIFY(narrow);
        QVERIFY(narrow->optionsHidden());
        // Both panels use the same object names, so the narrow one is passed as the root of the
        // search; without it the lookup could find the full panel's totals.
        QVERIFY(screen_->click(QStringLiteral("totalsArrow"), narrow));
        QCOMPARE(screen_->text(QStringLiteral("total_delivery"), narrow), suffixed("20.00"));
        QCOMPARE(screen_->text(QStringLiteral("total_total"), narrow), suffixed("70.00"));
    }

    void roles_data() {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<bool>("edits");
        QTest::addColumn<QStringList>("payments");
        QTest::addColumn<QStringList>("types");
        const QByteArray plain = R"({"is_restaurant": 1})";
        const QStringList all{"كاش", "فيزا", "كاش عند التوصيل"};
        QTest::newRow("owner") << "owner" << plain << true << all
                               << QStringList{"توصيل", "صالة", "تيك اواي"};
        QTest::newRow("cashier") << "cashier" << plain << false << QStringList{"كاش", "فيزا"}
                                 << QStringList{"صالة", "تيك اواي"};
        QTest::newRow("supervisor") << "supervisor" << plain << true << QStringList{"كاش", "فيزا"}
                                    << QStringList{"صالة", "تيك اواي"};
        QTest::newRow("call centre")
            << "callcenter" << plain << false << QStringList{"فيزا", "كاش عند التوصيل"}
            << QStringList{"توصيل", "تيك اواي"};
        // Same role as the row above with one more configuration key: the edit icon appears, while
        // the payments and types stay the same.
        QTest::newRow("call centre with the discount")
            << "callcenter" << QByteArray(R"({"is_restaurant": 1,
                              "is_additional_discount_available_for_callcenter": 1})")
            << true << QStringList{"فيزا", "كاش عند التوصيل"} << QStringList{"توصيل", "تيك اواي"};
    }

    // Who sees the discount's edit icon, and the payments and types each role may choose.
    void roles() {
        QFETCH(QString, who);
        QFETCH(QByteArray, config);
        QFETCH(bool, edits);
        QFETCH(QStringList, payments);
        QFETCH(QStringList, types);
        screen_->open(who, config.constData());
        QVERIFY(screen_->click(QStringLiteral("totalsArrow")));
        QCOMPARE(screen_->find<QWidget>(QStringLiteral("discountEdit")) != nullptr, edits);
        QCOMPARE(panelItems(screen_->find<QWidget>(QStringLiteral("paymentMethod"))), payments);
        QCOMPARE(panelItems(screen_->find<QWidget>(QStringLiteral("orderType"))), types);
    }

    // Lines: plus, minus that stops at 1, a line of no quantity, removal; emptying the cart
    // keeps the type, the payment and the discount; an empty cart sends nothing.
    void linesAndEmptying() {
        screen_->open();
        NewOrderController& till = screen_->till();
        QCOMPARE(screen_->text(QStringLiteral("totalQuantity")), QStringLiteral("الكمية: 0.00"));
        QVERIFY(screen_->click(QStringLiteral("confirmOrder")));
        QCOMPARE(screen_->world.dialogs.alerts.size(), 1);
        QCOMPARE(screen_->world.dialogs.alerts.front().message, QStringLiteral("القائمة فارغة"));

        till.cart.setRows({panelLine(20), panelLine(30, Number(0))});
        QCOMPARE(
            panel()->findChildren<pos::TightText*>(QStringLiteral("lineUnitPrice")).at(1)->text(),
            QStringLiteral("0.00"));
        QVERIFY(screen_->click(QStringLiteral("lineMinus"), lineRow(0)));
        QCOMPARE(till.cart.rows().front()->quantity.text(), QStringLiteral("1"));
        QVERIFY(screen_->click(QStringLiteral("linePlus"), lineRow(0)));
        QCOMPARE(till.cart.rows().front()->quantity.text(), QStringLiteral("2"));
        QStringList totals;
        for (pos::TightText* total :
             panel()->findChildren<pos::TightText*>(QStringLiteral("lineTotal")))
            totals << total->text();
        // findChildren() follows the widget tree, where a redrawn line can end up behind the
        // others, so the texts are sorted before comparing. The values are 20 × 2 = 40.00 for the
        // first line and 30 × 0 = 0.00 for the second.
        totals.sort();
        QCOMPARE(totals, (QStringList{"0.00", "40.00"}));
        QCOMPARE(screen_->text(QStringLiteral("totalQuantity")), QStringLiteral("الكمية: 2.00"));
        // Holds the second line itself, since the row list changes with the removal. Lines compare
        // as shared pointers, so the check proves that this very line is left, not one that looks
        // like it.
        const CartLine second = till.cart.rows().back();
        QVERIFY(screen_->click(QStringLiteral("removeLine"), lineRow(0)));
        QCOMPARE(till.cart.rows(), std::vector<CartLine>{second});

        till.orderType.set(OrderTypes::takeaway);
        till.paymentMethod.set(PaymentMethod::visa);
        till.discount.set(5);
        QVERIFY(screen_->click(QStringLiteral("clearCart")));
        QCOMPARE(screen_->world.dialogs.confirmations.size(), 1);
        const auto asked = screen_->world.dialogs.confirmations.front();
        QCOMPARE(asked.title, QStringLiteral("تنبيه"));
        QCOMPARE(asked.message, QStringLiteral("هل أنت متأكد من رغبتك في تفريغ العربة"));
        asked.onYes();
        QVERIFY(till.cart.rows().empty());
        QCOMPARE(till.orderType(), OrderTypes::takeaway);
        QCOMPARE(till.paymentMethod(), PaymentMethod::visa);
        QCOMPARE(till.discount(), 5.0);
        QVERIFY(screen_->world.backend.requestsTo(till::kPlaceOrder).empty());
    }

    // A line a tap adds is drawn once and scrolled into view; the lines before it stay as they
    // were drawn. A plus on line 2 draws line 2 alone again.
    void eachLineIsDrawnOnce() {
        screen_->open();
        NewOrderController& till = screen_->till();
        const auto scroll = [this] { return panel()->findChild<QScrollArea*>("cartScroll"); };
        const auto inView = [&](QWidget* line) {
            const int top = line->mapTo(scroll()->viewport(), QPoint(0, 0)).y();
            return top >= 0 && top + line->height() <= scroll()->viewport()->height();
        };
        // QPointer turns null when its widget is destroyed, so a line that was thrown away and
        // drawn again fails the comparison rather than matching a stale address.
        std::vector<QPointer<QWidget>> drawn;
        for (int line = 0; line < 12; ++line) {
            screen_->tapMeal({TillWorld::meal()});
            QVERIFY(screen_->sheet());
            screen_->sheet()->addButton()->click();
            QTRY_COMPARE(till.cart.size(), line + 1);
            QTRY_VERIFY(lineRow(line));
            drawn.emplace_back(lineRow(line));
            // Repeated after each tap, so a redraw of the whole list shows up at the tap that
            // caused it. Tapping the same meal again makes a new line and doesn't raise a
            // quantity.
            for (int earlier = 0; earlier <= line; ++earlier)
                QCOMPARE(lineRow(earlier), drawn[size_t(earlier)].data());
            QTRY_VERIFY2(inView(lineRow(line)), qPrintable(QString::number(line)));
        }
        // Proves that twelve lines overflow the viewport; otherwise the in-view checks would pass
        // without any scrolling.
        QVERIFY(scroll()->verticalScrollBar()->value() > 0);

        QVERIFY(screen_->click(QStringLiteral("linePlus"), lineRow(1)));
        QCOMPARE(till.cart.at(1)->quantity, Number(2));
        QCoreApplication::sendPostedEvents();
        // The replaced widget may already be destroyed or still be waiting for its deletion, so
        // both outcomes are accepted.
        QVERIFY(drawn[1].isNull() || lineRow(1) != drawn[1].data());
        QCOMPARE(lineRow(1)->findChild<pos::TightText*>(QStringLiteral("lineQuantity"))->text(),
                 QStringLiteral("2"));
        for (int line = 0; line < 12; ++line)
            if (line != 1)
                QCOMPARE(lineRow(line), drawn[size_t(line)].data());
    }

    // The day box offers today to 30 days ahead, opening on tomorrow; a cancel gives today.
    void scheduledDay() {
        screen_->open();
        NewOrderController& till = screen_->till();
        till.isScheduled.set(true);
        QVERIFY(screen_->click(QStringLiteral("scheduleDay")));
        pos::DatePicker* picker = nullptr;
        // The assignment inside the macro is repeated on each try, so picker ends up with the one
        // found once the event loop has opened the dialog.
        QTRY_VERIFY((picker = screen_->app.window().findChild<pos::DatePicker*>()));
        const QDate today = QDate::currentDate();
        QCOMPARE(picker->calendar()->minimumDate(), today);
        QCOMPARE(picker->calendar()->maximumDate(), today.addDays(30));
        QCOMPARE(picker->calendar()->selectedDate(), today.addDays(1));
        picker->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        // The calendar still has tomorrow selected, so getting today shows that a cancel doesn't
        // take over the calendar's selection.
        QTRY_COMPARE(till.scheduleDate().date(), today);
        QCOMPARE(screen_->find<QPushButton>(QStringLiteral("scheduleDay"))->text(),
                 today.toString(QStringLiteral("yyyy-MM-dd")));
    }

    // The narrow panel's "دفع مجدول" leaves the full panel's box empty and shows its paid
    // amount.
    void scheduledPaymentFromTheNarrowPanel() {
        screen_->open(QStringLiteral("callcenter"));
        screen_->app.window().resize(650, 800);
        QTRY_VERIFY(screen_->view().isNarrow());
        auto* narrow = screen_->view().findChild<ClientCartMobile*>();
        QVERIFY(screen_->click(QStringLiteral("optionsArrow"), narrow));
        auto* payment = static_cast<pos::DropDownButtonBase*>(
            screen_->find<QWidget>(QStringLiteral("paymentMethod"), narrow));
        QCOMPARE(panelItems(payment), (QStringList{"كاش", "فيزا", "كاش عند التوصيل", "دفع مجدول"}));
        panelChoose(payment->comboBox(), QStringLiteral("دفع مجدول"));
        QCOMPARE(screen_->till().paymentMethod(), PaymentMethod::scheduled);
        screen_->view().drawer()->openDrawer();
        QVERIFY(screen_->view().drawer()->isOpen());
        clientCart* full = nullptr;
        QTRY_VERIFY((full = screen_->find<clientCart>(QStringLiteral("clientCart"))));
        // Made in a narrow window, the drawer's panel too starts with its options folded.
        QVERIFY(full->optionsHidden());
        QVERIFY(screen_->click(QStringLiteral("optionsArrow"), full));
        QVERIFY(screen_->find<QLineEdit>(QStringLiteral("paidAmount"), full));
        // The narrow panel offered the call centre four payments; roles() expects only two in the
        // full one, and the scheduled payment isn't among them. With no entry to match, the box
        // stands at -1, no selection, while the controller keeps the scheduled payment.
        auto* fullPayment = static_cast<pos::DropDownButtonBase*>(
            screen_->find<QWidget>(QStringLiteral("paymentMethod"), full));
        QCOMPARE(fullPayment->comboBox()->currentIndex(), -1);
    }
};

POS_TEST(TillPanelTest)

#include "till_panel_test.moc"
