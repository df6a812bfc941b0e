/*
 * Checks what is really stored when a reply is lost: requests pass through a proxy to the demo
 * back-end, which keeps the record while the till never hears back. Both tests follow one course:
 * count the records, script one lost reply, press the button, read the alert, press again and
 * decline to resend. Each ends on two counts, the records the demo holds and the requests the
 * proxy saw, since the first shows the record was stored once and the second that the declined
 * press sent nothing.
 */
#include "app/core/widgets/form_text_field.h"
#include "app/data/online/api_request.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/widgets/close_shift.h"
#include "app/modules/new_order/widgets/pos_view.h"
#include "app/my_app.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay.h"
#include "platform/ui/route_host.h"
#include "support/core/await.h"
#include "support/core/readable_json.h"
#include "support/core/test_registry.h"
#include "support/ui/demo_app.h"
#include "support/ui/overlays.h"
#include "support/ui/screenshots.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace through_the_demo {

using pos::test::ScriptedReply;

// How many records the demo keeps under one of its own pages ("data" a list).
qsizetype recordsAt(const QString& path) {
    // The result is -1 for a reply that holds no list, so it can't be mistaken for an empty page,
    // which gives 0.
    const pos::ApiReply reply = pos::test::await(ApiRequest::getRequest(path, nullptr, true));
    const std::optional<reading::Value> data = reply.data.root().member("data");
    return data && data->isArray() ? qsizetype(data->size()) : -1;
}

// Every order the demo holds, whatever its day, type or state.
qsizetype ordersHeld() {
    // This page answers with a bare array at the root, unlike those recordsAt reads, which wrap
    // theirs in data.
    const pos::ApiReply reply = pos::test::await(
        ApiRequest::getRequest(QStringLiteral("v1/vendor/all-orders"), nullptr, true));
    return reply.data.root().isArray() ? qsizetype(reply.data.root().size()) : -1;
}

// The texts the top overlay shows, its buttons' captions included.
QStringList topTexts() {
    // Texts come first and button captions last, the order the expected lists below rely on. With
    // no overlay the list is empty, so a QTRY_COMPARE keeps polling until the alert appears.
    pos::Overlay* top = pos::test::topOverlay();
    return top ? pos::test::overlayTexts(top) + pos::test::overlayButtons(top) : QStringList();
}

// The demo back-end behind a proxy that stores a record and then loses its reply: what the demo
// holds once the cashier, told the outcome is unknown, presses again and answers "رجوع".
class LostRepliesThroughTheDemoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<pos::test::DemoApp> demo_;

    pos::test::FakeBackend& proxy() { return *demo_->world().proxy; }

private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }
    void init() {
        // A new demo for each test lets the shift test expect 0 records at its start.
        demo_ = std::make_unique<pos::test::DemoApp>(QSize(1400, 900), QStringLiteral("demo"),
                                                     pos::test::DemoRoute::throughProxy);
        QVERIFY(demo_->isReady());
    }
    void cleanup() {
        // Qt Test runs cleanup after a failed test too, so overlays left open are closed while the
        // application still exists.
        pos::test::closeOverlays();
        demo_.reset();
    }

    void placingAnOrder() {
        const QString path = QStringLiteral("v1/vendor/pos/place-order");
        auto& stack = pos::RouteStack::instance();
        QVERIFY(stack.push(QStringLiteral("/new-order")));
        NewOrderController& till = *pos::Registry::find<NewOrderController>();
        // The menu loads asynchronously, and front() below needs at least one meal.
        QTRY_VERIFY(!till.meals().empty() && !till.isMealsLoading());
        till.orderType.set(OrderTypes::takeaway);
        auto* step = demo_->app().routes().currentPage();
        QTest::mouseClick(step->findChild<QToolButton*>(QStringLiteral("forward")), Qt::LeftButton);
        // The current page is asked for again, since the forward button has led from the
        // order-type step to another page.
        auto* view = qobject_cast<PosView*>(demo_->app().routes().currentPage());
        QVERIFY(view);
        // A line as the options sheet adds it: the menu's first product, once.
        const MealModel& meal = till.meals().front();
        till.addMealToCart(std::make_shared<SelectedMealModel>(
            meal, Number(1), meal.price.value_or(0), std::nullopt, std::vector<AddOns>{},
            std::vector<std::optional<Values>>{}, std::nullopt));
        QCOMPARE(till.cart.rows().size(), size_t(1));
        const qsizetype held = ordersHeld();
        // Also rules out the -1 of an unreadable reply, which would make the held + 1 checks
        // meaningless.
        QVERIFY(held > 0);
        proxy().replyOnce("POST", path, ScriptedReply::storedThenDropped());
        // The cart panel draws its buttons again as the cart changes: found at each press.
        const auto confirm = [view] {
            // The lookup runs again at each poll, so no pointer to a button that has since been
            // replaced is used, and the press happens only once the button is visible and enabled.
            QPushButton* button = nullptr;
            const bool shown = QTest::qWaitFor([&] {
                button = view->findChild<QPushButton*>(QStringLiteral("confirmOrder"));
                return button && button->isVisible() && button->isEnabled();
            });
            if (shown)
                QTest::mouseClick(button, Qt::LeftButton);
            return shown;
        };
        QVERIFY(confirm());

        const QString unknown =
            QStringLiteral("قد يكون الطلب قد حُفظ. راجع قائمة الطلبات قبل الإرسال مرة أخرى");
        QTRY_COMPARE(topTexts(), (QStringList{"لم يصل رد الخادم", unknown, "Okay"}));
        QVERIFY(pos::test::screenshotIfAsked(&demo_->app().window(), "order-lost-reply"));
        QCOMPARE(ordersHeld(), held + 1);
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("Okay")));
        QTRY_VERIFY(!pos::test::topOverlay());
        // The cart has to survive the lost reply, because the second press must offer the same
        // order again.
        QCOMPARE(till.cart.rows().size(), size_t(1));
        QCOMPARE(demo_->app().routes().currentPage(), view);

        QVERIFY(confirm());
        QTRY_COMPARE(topTexts(), (QStringList{"تنبيه!", unknown, "ارسال مرة أخرى", "رجوع"}));
        QVERIFY(pos::test::screenshotIfAsked(&demo_->app().window(), "order-ask-first"));
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("رجوع")));
        QTRY_VERIFY(!pos::test::topOverlay());
        // The order list and the proxy are both checked: a second send would raise the request
        // count to 2 even if the demo stored nothing new.
        QCOMPARE(ordersHeld(), held + 1);
        QCOMPARE(proxy().requestsTo(path).size(), size_t(1));
        QCOMPARE(till.cart.rows().size(), size_t(1));
    }

    void closingTheShift() {
        const QString path = QStringLiteral("v1/vendor/pos/close-shift");
        const QString kept = QStringLiteral("demo/close-shifts");
        QCOMPARE(recordsAt(kept), 0);
        proxy().replyOnce("POST", path, ScriptedReply::storedThenDropped());
        openCloseShift();
        auto* shift = qobject_cast<CloseShift*>(pos::test::topOverlay()->content());
        QVERIFY(shift);
        QLineEdit* input = shift->findChild<pos::formTextField*>(QStringLiteral("inHand"))->input();
        QTest::keyClicks(input, QStringLiteral("500"));
        auto* save = shift->findChild<QPushButton*>(QStringLiteral("saveShift"));
        QTest::mouseClick(save, Qt::LeftButton);

        const QString unknown = QStringLiteral(
            "قد تكون الوردية قد أُغلقت. تحقق من ذلك لدى المسؤول قبل الإرسال مرة أخرى");
        QTRY_COMPARE(topTexts(), (QStringList{"لم يصل رد الخادم", unknown, "Okay"}));
        QVERIFY(pos::test::screenshotIfAsked(&demo_->app().window(), "close-shift-lost-reply"));
        QCOMPARE(recordsAt(kept), 1);
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("Okay")));
        // The alert lay over the shift dialog, so closing it must uncover the same CloseShift
        // object with the 500 still typed in.
        QTRY_COMPARE(pos::test::topOverlay()->content(), shift);
        QCOMPARE(input->text(), QStringLiteral("500"));

        // A mouse click on a disabled button does nothing, so the second press waits until saving
        // is possible again.
        QTRY_VERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_COMPARE(topTexts(), (QStringList{"تنبيه!", unknown, "ارسال مرة أخرى", "رجوع"}));
        QVERIFY(pos::test::screenshotIfAsked(&demo_->app().window(), "close-shift-ask-first"));
        QVERIFY(pos::test::pressOverlayButton(pos::test::topOverlay(), QStringLiteral("رجوع")));
        QTRY_COMPARE(pos::test::topOverlay()->content(), shift);
        QCOMPARE(recordsAt(kept), 1);
        QCOMPARE(proxy().requestsTo(path).size(), size_t(1));
    }
};

} // namespace through_the_demo

using through_the_demo::LostRepliesThroughTheDemoTest;
// Q_OBJECT in a class defined in a .cpp file needs the generated .moc included after the class, so
// that include closes the file.
POS_TEST(LostRepliesThroughTheDemoTest)
#include "through_the_demo_test.moc"
