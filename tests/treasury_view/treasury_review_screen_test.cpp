/*
 * Drives the treasury review in wide and narrow windows against a scripted back-end. Opening the
 * screen reads the staff lists that serveStaff answers; the orders come only when the search
 * button is pressed, and the rows, the totals and the ticked selection then follow from that one
 * reply. Lists arrive asynchronously, so a test presses a button and then waits before it
 * compares. All tests but the rounding one share the same three orders, so a change to that reply
 * shifts the expected rows and sums in several places.
 */
#include "app/core/widgets/action_cell_delegate.h"
#include "app/core/widgets/data_table.h"
#include "app/modules/treasury_review/treasury_review_controller.h"
#include "app/modules/treasury_review/treasury_review_view.h"
#include "app/modules/treasury_review/widgets/treasury_filters.h"
#include "app/modules/treasury_review/widgets/treasury_narrow.h"
#include "app/modules/treasury_review/widgets/treasury_orders_model.h"
#include "app/modules/treasury_review/widgets/treasury_totals.h"
#include "app/my_app.h"
#include "money_window.h"
#include "platform/core/navigation/route_stack.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/screenshots.h"

#include <QPushButton>
#include <QTest>

using namespace treasury_view;

namespace {

const QString kOrdersPath = QStringLiteral("v1/vendor/all-orders");

// Order 1 carries admin_id 3 and delivery_man_id 7 but no names for them, so Sara and Sami in its
// row must come from the staff lists. Order 2 has a time that can't be parsed, and order 3 leaves
// out payment, address, customer and time, which makes it the row for the defaults.
const QByteArray kThreeOrders = R"([
  {"id":1,"order_code":"C1","order_type":"delivery","order_amount":200,"admin_id":3,
   "delivery_man_id":7,"coupon_discount_amount":0,"total_tax_amount":0,"payment_method":"visa",
   "payment_status":"paid","cash_collected":1,"created_at":"2024-03-05T10:00:00.000000Z",
   "address":{"deliveryFee":20},"customer":{"f_name":"Mona"},
   "waiter":{"id":11,"name":"Hany"},"table":{"id":2,"name":"T2"},
   "details":[{"quantity":1,"tax_amount":0,"food":{"name":"Burger"}},
              {"quantity":2,"tax_amount":0,"food":{"name":"Cola"}}]},
  {"id":2,"order_code":"C2","order_type":"delivery","order_amount":100,"order_status":"confirmed","created_at":"أمس",
   "coupon_discount_amount":0,"total_tax_amount":0,"address":{"deliveryFee":10}},
  {"id":3,"order_code":"C3","order_type":"take_away","order_amount":50.5,"order_status":"on_hold",
   "coupon_discount_amount":0,"total_tax_amount":0}])";

// Answers the four lists the screen reads besides the orders. The ids 3, 11 and 7 match those in
// kThreeOrders and have to change together with them.
void serveStaff(pos::test::FakeBackend& backend) {
    backend.reply("GET", "v1/vendor/vendor-employees", 200,
                  R"([{"id":3,"f_name":"Sara","l_name":"Ali"}])");
    backend.reply("GET", "v1/vendor/pos/master-data", 200, R"([{"id":11,"name":"Hany"}])");
    backend.reply("GET", "v1/vendor/pos/restaurants", 200, R"({"data":[{"id":5}]})");
    backend.reply("GET", "v1/vendor/pos/deliveryMen", 200, R"([{"id":7,"f_name":"Sami"}])");
}

// Stops the run and prints the missing name when there is no such button, so callers can click the
// result without a null check.
QPushButton* button(QWidget* root, const char* name) {
    auto* found = root->findChild<QPushButton*>(QLatin1String(name));
    if (!found)
        qFatal("no button %s", name);
    return found;
}

} // namespace

class TreasuryReviewScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }

    // The wide review: the search fills the 13 columns and the totals; a tick box unticks an
    // order; the arrow folds the filters away.
    void wideReview() {
        MoneyWindow w({1400, 900});
        serveStaff(w.backend);
        w.backend.reply("GET", kOrdersPath, 200, kThreeOrders);
        auto* view = qobject_cast<TreasuryReviewView*>(w.open(QStringLiteral("/treasury-review")));
        QVERIFY(view && !view->isNarrow());
        QVERIFY(pos::test::waitForRequestsToEnd());
        // The staff lists have arrived by now, so an empty table shows that opening the screen
        // does not search by itself.
        QVERIFY(view->table()->model()->rowCount() == 0);
        button(view, "searchButton")->click();
        QTRY_COMPARE(view->table()->model()->rowCount(), 3);
        const auto& model = *view->table()->model();
        QCOMPARE(headings(model),
                 (QStringList{"رقم الطلب", "الطلب", "الكاشير", "عامل التوصيل", "الصالة", "العميل",
                              "نوع الطلب", "وسيلة الدفع", "حالة الدفع", "سعر التوصيل", "السعر",
                              "تم التحصيل", "الوقت"}));
        // Each dish name is followed by a bar and quantities are left out, so the 2 colas read as
        // one Cola. The hall cell joins the waiter and the table.
        QCOMPARE(
            rowTexts(model, 0),
            (QStringList{"C1", "Burger |Cola |", "Sara", "Sami", "Hany - T2", "Mona", "توصيل",
                         "فيزا", "تم الدفع", "20.0", "200.0", "تم التحصيل", "2024-03-05 10:00"}));
        // The time reads to the minute; a text that is no date-time shows as it came.
        QCOMPARE(rowTexts(model, 1).last(), QStringLiteral("أمس"));
        // What order 3 does not send falls back column by column: the method reads as cash, the
        // status as unpaid and not collected, but the delivery price stays blank instead of 0.0.
        // The hall cell keeps its separator with both names empty.
        QCOMPARE(rowTexts(model, 2),
                 (QStringList{"C3", "", "", "", " - ", "", "تيك اواي", "كاش", "لم يتم الدفع", "",
                              "50.5", "لم يتم التحصيل", ""}));
        const QString s = QLatin1Char(' ') + kSuffix;
        // Delivery is 200 + 100 = 300 and take-away 50.5, together 350.5; the delivery fees are 20
        // + 10 = 30. Order 1 has a waiter and a table, yet the hall stays at 0.0, because the
        // order type decides the row.
        QCOMPARE(
            view->findChild<TreasuryTotals*>()->shownRows(),
            (QStringList{"إجمالي أصناف الصالة: 0.0" + s, "إجمالي أصناف التوصيل: 300.0" + s,
                         "إجمالي أصناف التيك اواي: 50.5" + s, "الإجمالي: 350.5" + s,
                         "إجمالي سعر التوصيل: 30.0" + s, " مستحقات المطعم من التوصيل: 10.0" + s,
                         "الاستلام من عامل التوصيل: 280.0" + s}));

        auto* cells = qobject_cast<pos::ActionCellDelegate*>(
            view->table()->itemDelegateForColumn(TreasuryOrdersModel::code));
        QVERIFY(cells);
        // Orders arrive ticked, so the click on part 0 of the first code cell takes order 1 out
        // and leaves ids 2 and 3.
        QVERIFY(model.index(0, 0).data(TreasuryOrdersModel::tickedRole).toBool());
        clickPart(*view->table(), *cells, 0, TreasuryOrdersModel::code, 0);
        QCOMPARE(view->controller()->selectedOrderIds(), (std::vector<qint64>{2, 3}));
        QVERIFY(!model.index(0, 0).data(TreasuryOrdersModel::tickedRole).toBool());
        pos::test::screenshotIfAsked(&w.window(), QStringLiteral("treasury_review_wide"));

        // The panel is hidden, not destroyed, so one pointer holds through both presses of the
        // arrow.
        QWidget* panel = view->findChild<QWidget*>(QStringLiteral("filterPanel"));
        QVERIFY(panel->isVisible());
        button(view, "filtersArrow")->click();
        QVERIFY(!panel->isVisible());
        button(view, "filtersArrow")->click();
        QVERIFY(panel->isVisible());
    }

    // "تم التحصيل" asks first; "نعم" posts the ticked orders and reloads.
    void collectingThroughTheButtons() {
        MoneyWindow w({1400, 900});
        serveStaff(w.backend);
        w.backend.reply("GET", kOrdersPath, 200, kThreeOrders);
        auto* view = w.open(QStringLiteral("/treasury-review"));
        button(view, "searchButton")->click();
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Clearing here makes request 0 the collection and request 1 the reload, whatever the
        // opening and the search sent before.
        w.backend.clearRequests();
        button(view, "collectButton")->click();
        pos::Overlay* ask = pos::test::topOverlay();
        QVERIFY(ask);
        QVERIFY(pos::test::overlayTexts(ask).contains("هل أنت متأكد من اكتمال التحصيل؟"));
        QVERIFY(pos::test::pressOverlayButton(ask, QStringLiteral("نعم")));
        QVERIFY(w.backend.waitForRequests(2));
        QCOMPARE(w.backend.requests()[0].parts.size(), 3u);
        QVERIFY(w.sent()[1].startsWith("GET " + kOrdersPath));
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTRY_VERIFY(pos::test::showingOverlays().isEmpty());
    }

    // Narrow: the filter column while nothing is listed, then the short list and its totals.
    void narrowReview() {
        // The 650 pixel width selects the narrow layout, and the empty configuration gives the
        // market mode checked below, with 5 totals where the wide test has 7.
        MoneyWindow w({650, 900}, QStringLiteral("owner"), "{}");
        serveStaff(w.backend);
        w.backend.reply("GET", kOrdersPath, 200, kThreeOrders);
        auto* view = qobject_cast<TreasuryReviewView*>(w.open(QStringLiteral("/treasury-review")));
        QVERIFY(view->isNarrow());
        auto* narrow = view->findChild<TreasuryNarrow*>();
        QVERIFY(narrow->filters()->isVisible());
        // The from date starts at today, so the expected text is taken from the clock and not
        // written out.
        QCOMPARE(narrow->fromBox()->text(), QDate::currentDate().toString(Qt::ISODate));
        button(narrow, "searchButton")->click();
        QTRY_COMPARE(narrow->list()->model()->rowCount(), 3);
        // The filters give way to the list once it has rows, while in the wide layout they stay
        // visible after a search.
        QVERIFY(!narrow->filters()->isVisible());
        // A known status reads in Arabic, an unknown one as it came.
        QCOMPARE(rowTexts(*narrow->list()->model(), 0), (QStringList{"C1", "", "توصيل", "200.0"}));
        QCOMPARE(rowTexts(*narrow->list()->model(), 1),
                 (QStringList{"C2", "مؤكد", "توصيل", "100.0"}));
        QCOMPARE(rowTexts(*narrow->list()->model(), 2).at(1), QStringLiteral("on_hold"));
        const QStringList totals = narrow->findChild<TreasuryTotals*>()->shownRows();
        QCOMPARE(totals.size(), 5); // market mode: no hall row, and no delivery receipt
        QVERIFY(totals.first().startsWith("إجمالي أصناف التوصيل"));
        pos::test::screenshotIfAsked(&w.window(), QStringLiteral("treasury_review_narrow"));
    }

    // A sum of prices shows to the piastre, not with the binary fractions' error
    // (0.1 + 0.2 is 0.30000000000000004 in doubles).
    void totalsRoundToThePiastre() {
        MoneyWindow w({1400, 900});
        serveStaff(w.backend);
        // Both orders are take-away, so the take-away row and the grand total each add 0.1 and
        // 0.2. The checks compare whole rows, so extra digits after 0.3 would fail.
        w.backend.reply("GET", kOrdersPath, 200, R"([
          {"id":1,"order_code":"A","order_type":"take_away","order_amount":0.1,
           "coupon_discount_amount":0,"total_tax_amount":0},
          {"id":2,"order_code":"B","order_type":"take_away","order_amount":0.2,
           "coupon_discount_amount":0,"total_tax_amount":0}])");
        auto* view = qobject_cast<TreasuryReviewView*>(w.open(QStringLiteral("/treasury-review")));
        button(view, "searchButton")->click();
        QTRY_COMPARE(view->table()->model()->rowCount(), 2);
        const QStringList rows = view->findChild<TreasuryTotals*>()->shownRows();
        QVERIFY(rows.contains("إجمالي أصناف التيك اواي: 0.3 " + kSuffix));
        QVERIFY(rows.contains("الإجمالي: 0.3 " + kSuffix));
    }

    // The screen leaves while its list is on its way; the late reply finds nobody.
    void leavingWhileTheListLoads() {
        MoneyWindow w({1400, 900});
        serveStaff(w.backend);
        w.backend.reply("GET", kOrdersPath, {.status = 200, .body = kThreeOrders, .delayMs = 300});
        auto* view = w.open(QStringLiteral("/treasury-review"));
        button(view, "searchButton")->click();
        // Five requests are the four staff lists and the search. Waiting for all of them makes
        // sure the orders are already asked for when the screen goes, while their reply is held
        // for 300 ms.
        QVERIFY(w.backend.waitForRequests(5));
        pos::RouteStack::instance().back();
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
        QCOMPARE(pos::RouteStack::instance().names(), QStringList{"/home"});
    }
};

POS_TEST(TreasuryReviewScreenTest)
#include "treasury_review_screen_test.moc"
