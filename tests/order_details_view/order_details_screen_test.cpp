/*
 * The order details screen is tested in a real window over a small route table, against a fake
 * back-end whose replies each test chooses. For each test, init prepares the back-end, the maps
 * settings and a signed-in client. A test then calls open, which registers the reply for order 40,
 * builds the window, signs in on the board and waits until no request is running. From there it
 * clicks widgets and checks texts, routes and the requests recorded since open returned. Finally
 * cleanup waits for running requests and takes everything down in the reverse order.
 */
#include "app/core/widgets/data_table.h"
#include "app/core/widgets/end_drawer.h"
#include "app/core/widgets/static_map_image.h"
#include "app/data/online/api_request.h"
#include "app/modules/new_order/new_order_binding.h"
#include "app/modules/order_details/delivery_on_map_view.h"
#include "app/modules/order_details/order_details_binding.h"
#include "app/modules/order_details/order_details_controller.h"
#include "app/modules/order_details/order_details_view.h"
#include "app/modules/order_details/widgets/delivery_man_list.h"
#include "app/modules/order_details/widgets/food_list.h"
#include "app/modules/order_details/widgets/order_cards.h"
#include "app/my_app.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/route_host.h"
#include "support/core/board_fixture.h"
#include "support/core/board_orders.h"
#include "support/core/fake_backend.h"
#include "support/core/flush.h"
#include "support/core/order_details_fixture.h"
#include "support/core/recording_url_opener.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/app_window.h"
#include "support/ui/overlays.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

using pos::test::FakeBackend;
using pos::test::kDeliveryMenPath;
using pos::test::kOrderDetailsPath;

namespace {

// The fake back-end serves the map picture as well, so its requests are recorded in the same list
// as the API's.
const QString kMapPath = QStringLiteral("maps/api/staticmap");
const QString kMapsKey = QStringLiteral("k3y-0123456789_abcdefghijklmnopqrstuvw");

QStringList names() {
    return pos::RouteStack::instance().names();
}

// Visibility is judged relative to root, so a text hidden inside the pane is left out even though
// it exists. The texts follow the object tree, and the exact list comparisons depend on that
// order.
template <typename T> QStringList visibleTexts(QWidget* root) {
    QStringList texts;
    for (T* widget : root->findChildren<T*>())
        if (widget->isVisibleTo(root))
            texts << widget->text();
    return texts;
}

// Searches the object tree alone, so a card that exists but is hidden is listed too.
QStringList cardTitles(QWidget* root) {
    QStringList titles;
    for (detailsCard* card : root->findChildren<detailsCard*>())
        titles << card->title();
    return titles;
}

// Gives null when no card has the title, so ask only for cards that the current order and layout
// build.
detailsCard* card(QWidget* root, const QString& title) {
    for (detailsCard* card : root->findChildren<detailsCard*>())
        if (card->title() == title)
            return card;
    return nullptr;
}

// A left-to-right value as a right-to-left line shows it.
QString iso(const QString& text) {
    // U+2066 opens a left-to-right isolate and U+2069 closes it, so digits and colons keep their
    // order within Arabic text. An empty value still gets both marks: iso("") is two characters
    // long.
    return QChar(0x2066) + text + QChar(0x2069);
}

// Full decoding lets the tests compare plain text whichever characters were percent-encoded. A
// missing key gives an empty string, which then fails the comparison.
QString decodedItem(const QByteArray& query, const QString& key) {
    return QUrlQuery(QString::fromUtf8(query)).queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

// The order's details as the application shows them, in a window over the route table, against
// a back-end that serves order 40.
class OrderDetailsScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeBackend> backend_;
    std::unique_ptr<pos::test::ScopedInstallationSettings> settings_;
    std::unique_ptr<pos::test::AppWindow> app_;
    // This pointer and the next belong to app_. They are set by open, not by init, and point into
    // the latest window only.
    QWidget* window_ = nullptr;
    pos::RouteHost* host_ = nullptr;

    // The board (idle) and the order's details above it, once the order is in.
    OrderDetailsView& open(const char* patch = "{}", QSize size = {1400, 900},
                           const QString& who = QStringLiteral("owner")) {
        // The reply has to be in place before the details page is pushed further down, since
        // opening that page loads the order.
        backend_->reply("GET", kOrderDetailsPath, 200, pos::test::orderDetailsReply(patch));
        auto& stack = pos::RouteStack::instance();
        // Pages that matter only as route names are bare widgets. The board still runs its
        // binding, which makes HomeController available without the real board view.
        const auto blank = []() -> QObject* { return new QWidget; };
        stack.setPages(
            {{QStringLiteral("/home"), std::make_shared<pos::test::IdleBoardBinding>(), blank},
             {QStringLiteral("/order-details"), std::make_shared<OrderDetailsBinding>(),
              []() -> QObject* { return new OrderDetailsView; }},
             {QStringLiteral("/new-order"), std::make_shared<NewOrderBinding>(), blank},
             {QStringLiteral("/login"), nullptr, blank}});
        // A test may call open twice, as emptyAndPaid does. The window is then replaced, and the
        // view returned by the first call must no longer be used.
        app_ = std::make_unique<pos::test::AppWindow>(size);
        window_ = &app_->window();
        host_ = &app_->routes();
        // The board comes first because its page registers the HomeController looked up next. The
        // configuration and the user are set on it before the details open above.
        stack.clearAndPush(QStringLiteral("/home"));
        HomeController& home = *pos::Registry::find<HomeController>();
        home.config = board::config("{}");
        board::signIn(home, who);
        stack.push(QStringLiteral("/order-details"), 40);
        auto* view = qobject_cast<OrderDetailsView*>(host_->currentPage());
        // The order being loaded is not enough, as other requests may still be running. A failure
        // ends the program, because QVERIFY returns without a value and cannot be used in a
        // function that returns a reference.
        if (!view || !QTest::qWaitFor([view] { return !view->controller()->isLoading(); }) ||
            !pos::test::waitForRequestsToEnd())
            qFatal("the order did not show");
        // Forgets the requests made while opening, so waitForRequests(1), last() and requests() in
        // the tests speak only of what the test itself caused.
        backend_->clearRequests();
        return *view;
    }

private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }

    void init() {
        backend_ = std::make_unique<FakeBackend>();
        backend_->useAsApi();
        settings_ = std::make_unique<pos::test::ScopedInstallationSettings>();
        pos::InstallationSettings settings = pos::installationSettings();
        // Resolved against the back-end's own address, so asking for a picture never leaves the
        // test machine's server.
        settings.mapsImageBase = backend_->baseUrl().resolved(QUrl(kMapPath)).toString();
        settings.mapsKey = kMapsKey;
        settings.mapsSite = QStringLiteral("https://maps.example.org/?api=1&query=");
        pos::setInstallationSettings(settings);
        // The second man has neither a last name nor a phone. The order of the two matters, as
        // drawerAssigns expects Sami in the first row.
        backend_->reply("GET", kDeliveryMenPath, 200,
                        R"([{"id": 6, "f_name": "Sami", "l_name": "Adel", "phone": "0109",
                             "current_orders": 2},
                            {"id": 8, "f_name": "Omar", "current_orders": 0}])");
        // The bytes form a real PNG, as the map widget must be able to show the picture before
        // showsMap turns true.
        backend_->reply("GET", kMapPath, {200, pos::test::pngBytes({64, 40}), "image/png"});
        ApiRequest::createSignedInClient(QStringLiteral("token"));
    }

    void cleanup() {
        // Replies have to land while their receivers exist, so this wait comes first. The deferred
        // deletions are then run while the client, the settings and the back-end are still there.
        QVERIFY(pos::test::waitForRequestsToEnd());
        board::signOut();
        app_.reset();
        pos::test::flushDeletes();
        ApiRequest::dropSignedInClient();
        settings_.reset();
        backend_.reset();
    }

    // The wide screen: the action row, the summary's two halves, "تم الدفع", the six columns and
    // the cards beside them.
    void wideScreen() {
        // The fixture's order has no schedule, so the patch is what brings up the scheduled line.
        OrderDetailsView& view = open(R"({"schedule_at": "2024-05-02 13:00"})");
        QVERIFY(!view.isNarrow());
        auto* main = view.findChild<foodList*>();
        QVERIFY(main && main->isVisible());
        // An exact list pins the order of the buttons as well as their texts, and fails if one
        // more is visible in the row.
        QCOMPARE(visibleTexts<QPushButton>(main->findChild<QWidget*>(QStringLiteral("actionRow"))),
                 (QStringList{"تتبع على الخريطة", "طباعة فاتورة", "تعديل الطلب", "الغاء الطلب"}));
        QCOMPARE(main->findChild<QLabel*>(QStringLiteral("orderCode"))->text(),
                 QStringLiteral("#5040"));
        QCOMPARE(main->findChild<QLabel*>(QStringLiteral("scheduledAt"))->text(),
                 " مجدول في:  " + iso("2024-05-02 13:00"));
        QStringList rows;
        for (labelValue* row : main->findChildren<labelValue*>())
            rows << row->label() + QLatin1Char('=') + row->value();
        QCOMPARE(rows, (QStringList{"حالة=pending", "طريقة الدفع والسداد=cash",
                                    "حالة السداد=لم يتم السداد", "نوع الطلب=delivery",
                                    "الملاحظات=ring twice", "الاجمالي=25.0"}));
        QVERIFY(main->findChild<QPushButton*>(QStringLiteral("paidButton"))->isVisible());
        // Column 3, counted from 0, holds the add-ons, so its text shows that the fixture's line
        // has reached the table.
        const QAbstractItemModel& lines = *main->lines()->model();
        QCOMPARE(lines.rowCount(), 1);
        QCOMPARE(lines.index(0, 3).data().toString(), QStringLiteral("Cheese x 2"));

        QCOMPARE(cardTitles(&view), (QStringList{"معلومات العميل", "معلومات التوصيل",
                                                 "معلومات المطعم", "معلومات عامل التوصيل"}));
        QCOMPARE(card(&view, "معلومات العميل")->lines(),
                 (QStringList{"Ali Hassan", "4 عناصر", "01012345678", "ali@example.org"}));
        QCOMPARE(card(&view, "معلومات التوصيل")->lines(),
                 (QStringList{"Nile St", "رقم العقار: 12 -الدور: 3 - شقة: 5", "01001234567"}));
        QCOMPARE(card(&view, "معلومات المطعم")->lines(), (QStringList{iso("10:00"), iso("23:00")}));
        // The two filled times differ in form and are expected just so, not in one common format.
        // The missing delivery time keeps its label, followed by an empty isolated value.
        QCOMPARE(card(&view, "معلومات عامل التوصيل")->lines(),
                 (QStringList{"Sami Adel", "2 طلبات", "0109",
                              "وقت انشاء الطلب: " + iso("2024-05-01T14:05:00.000000Z"),
                              "وقت استلام الطلب: " + iso("2024-05-01 14:30:00"),
                              "وقت توصيل الطلب: " + iso("")}));
        // The main pane takes two thirds of the width.
        const auto areaOf = [](QWidget* content) {
            // The content of a scroll area is a child of its viewport, and the viewport is a child
            // of the area, hence two steps up.
            return qobject_cast<QScrollArea*>(content->parentWidget()->parentWidget());
        };
        // A split of 1400 into two thirds and one third is about 933 to 467, a ratio near 2.
        // Rounding leaves room for margins: ratios from 1.5 to just under 2.5 pass.
        QCOMPARE(qRound(double(areaOf(main)->width()) /
                        areaOf(view.findChild<QWidget*>("orderCards"))->width()),
                 2);
    }

    void cardsByLayout_data() {
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("titles");
        const QString customer = QStringLiteral("معلومات العميل");
        const QString address = QStringLiteral("معلومات التوصيل");
        const QString restaurant = QStringLiteral("معلومات المطعم");
        const QString man = QStringLiteral("معلومات عامل التوصيل");
        const QByteArray takeaway = R"({"order_type": "take_away"})";
        const QByteArray noLines = R"({"details": null})";
        // The widths 1400 and 650 lie on either side of 700, so the same order is shown once in
        // each layout.
        QTest::newRow("wide take-away")
            << takeaway << 1400 << QStringList{customer, address, restaurant};
        QTest::newRow("narrow take-away")
            << takeaway << 650 << QStringList{customer, address, restaurant, man};
        // The patch leaves the order's type as delivery, so the delivery man's card stays even in
        // the wide layout; only the restaurant's card goes.
        QTest::newRow("wide, no lines") << noLines << 1400 << QStringList{customer, address, man};
        QTest::newRow("narrow, no lines") << noLines << 650 << QStringList{customer, address, man};
    }

    // The delivery man's card: wide only on delivery orders, narrow always; the restaurant's
    // only with lines.
    void cardsByLayout() {
        QFETCH(QByteArray, order);
        QFETCH(int, width);
        QFETCH(QStringList, titles);
        OrderDetailsView& view = open(order.constData(), {width, 900});
        // Makes sure the width has produced the intended layout before the cards are judged by it.
        QCOMPARE(view.isNarrow(), width < 700);
        QCOMPARE(cardTitles(&view), titles);
    }

    // Missing values: the address card keeps its labels, "--" stands for a phone or an email,
    // no notes read "-- ", and no schedule hides its line.
    void missingValues() {
        OrderDetailsView& view = open(R"({"address": null, "order_amount": null,
            "customer": {"l_name": null, "order_count": null, "phone": null, "email": null},
            "delivery_man": null})");
        // The labels stand with nothing after them, and the empty address and phone keep their own
        // lines, so the card still has three.
        QCOMPARE(card(&view, "معلومات التوصيل")->lines(),
                 (QStringList{"", "رقم العقار:  -الدور:  - شقة: ", ""}));
        // The customer is patched only in part. His first name stays, and the space before the
        // missing last name remains: "Ali ".
        QCOMPARE(card(&view, "معلومات العميل")->lines(),
                 (QStringList{"Ali ", " عناصر", "--", "--"}));
        // Only the first three lines concern the man himself; the order's times follow them and
        // are not compared here.
        QCOMPARE(card(&view, "معلومات عامل التوصيل")->lines().mid(0, 3),
                 (QStringList{" ", " طلبات", "--"}));
        QVERIFY(!view.findChild<QLabel*>(QStringLiteral("scheduledAt")));
        QStringList amount;
        // Matching values are gathered in a list, so a missing row or a second one fails too. The
        // one row must be there with an empty value, not with 0.0.
        for (labelValue* row : view.findChildren<labelValue*>())
            if (row->label() == QStringLiteral("الاجمالي"))
                amount << row->value();
        QCOMPARE(amount, QStringList{QString()});
    }

    // Crossing 700 rebuilds the body; the narrow one is one column with the main pane last.
    void narrowScreen() {
        OrderDetailsView& view = open();
        window_->resize(650, 900);
        QTRY_VERIFY(view.isNarrow());
        // The wide body may still await deletion, and findChild could then return its foodList
        // instead of the new one.
        pos::test::flushDeletes();
        auto* main = view.findChild<foodList*>();
        QVERIFY(main && main->isVisible());
        // The pane has to fit the window's width, so nothing in it is reached only by scrolling
        // sideways.
        QVERIFY(main->width() <= 650);
        QVERIFY(main->findChild<QPushButton*>(QStringLiteral("paidButton"))->isVisible());
        // The wide bar clips its row on a narrow window, never the way into the drawer.
        auto* drawerButton = view.findChild<QToolButton*>(QStringLiteral("openDrawer"));
        QVERIFY(drawerButton->isVisible());
        // Pins the button to the left edge of the bar: had the clipped row pushed it aside, it
        // would start somewhere else.
        QCOMPARE(drawerButton->geometry().left(), 8);
        QTest::mouseClick(drawerButton, Qt::LeftButton);
        QVERIFY(view.drawer()->isOpen());
        // The panel sits at the left edge, so x = 600 falls beside it, and a click there closes
        // the drawer.
        QTest::mouseClick(view.drawer(), Qt::LeftButton, {}, QPoint(600, 400));
        QVERIFY(!view.drawer()->isOpen());
        window_->resize(1400, 900);
        // The way back over 700 is checked too, so the switch works in both directions.
        QTRY_VERIFY(!view.isNarrow());
    }

    // A reply without an order: no action row, no cards. "تم الدفع" is absent on a paid order.
    void emptyAndPaid() {
        {
            OrderDetailsView& view = open();
            // Takes the place of the reply that open registered. The status is still 200: the case
            // is a successful answer with no order in it, not a failed request.
            backend_->reply("GET", kOrderDetailsPath, 200, R"({"message": "no"})");
            // The reload runs as a launched task and returns before its reply, so the lost order
            // and the removed main pane are both polled for.
            pos::launch(view.controller()->getOrderDetails(), "reload");
            QTRY_VERIFY(!view.controller()->order());
            QTRY_VERIFY(!view.findChild<foodList*>());
            QVERIFY(view.findChildren<detailsCard*>().isEmpty());
        }
        OrderDetailsView& paid = open(R"({"payment_status": "paid"})");
        QVERIFY(!paid.findChild<QPushButton*>(QStringLiteral("paidButton")));
        // The paid status must be readable exactly once, so a second label with the same words
        // fails as well.
        QCOMPARE(visibleTexts<QLabel>(paid.findChild<foodList*>()).count("تم السداد"), 1);
    }

    // "تم الدفع" sends once however often it is pressed while the payment is on its way.
    void payingOnce() {
        OrderDetailsView& view = open();
        backend_->reply("PUT", "v1/vendor/update-order-status",
                        {200, "{}", "application/json", 100});
        auto* paid = view.findChild<QPushButton*>(QStringLiteral("paidButton"));
        QTest::mouseClick(paid, Qt::LeftButton);
        // The button is disabled during the click itself, before a reply can arrive, and so the
        // second press has nothing to trigger.
        QVERIFY(!paid->isEnabled());
        QTest::mouseClick(paid, Qt::LeftButton);
        QVERIFY(backend_->waitForRequests(1));
        QVERIFY(pos::test::waitForRequestsToEnd());
        // Other requests may accompany the payment, so only matching bodies are counted. The
        // quotes are part of the search: a body with "unpaid" contains the letters but not the
        // opening quote right before them.
        int payments = 0;
        for (const auto& request : backend_->requests())
            payments += request.body.contains("\"paid\"") ? 1 : 0;
        QCOMPARE(payments, 1);
    }

    // The bar's drawer button opens the delivery men; a tap asks, "نعم" closes the question and
    // the drawer and assigns him.
    void drawerAssigns() {
        OrderDetailsView& view = open(R"({"delivery_man_id": null, "delivery_man": null})");
        pos::EndDrawer* drawer = view.drawer();
        QVERIFY(!drawer->isOpen());
        QTest::mouseClick(view.findChild<QToolButton*>(QStringLiteral("openDrawer")),
                          Qt::LeftButton);
        QVERIFY(drawer->isOpen());
        // The interface runs right to left, so the drawer at the end of the line opens at the left
        // edge.
        QCOMPARE(drawer->panel()->geometry().left(), 0);
        QCOMPARE(drawer->panel()->width(), deliveryManList::panelWidth);
        const auto rows = drawer->findChildren<QPushButton*>(QStringLiteral("deliveryManRow"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first()->accessibleName(), QStringLiteral("Sami Adel"));
        // The last text is the man's number of current orders, 2 in the reply set up by init.
        QCOMPARE(visibleTexts<QLabel>(rows.first()), (QStringList{"Sami Adel", "0109", "2"}));
        // Each row is as tall as its two lines: no Arabic letter loses its dots.
        for (QLabel* line : rows.first()->findChildren<QLabel*>())
            QVERIFY(line->height() >= line->minimumSizeHint().height());

        backend_->reply("POST", "v1/vendor/pos/assign-delivery",
                        {200, R"({"status": true})", "application/json", 100});
        QTest::mouseClick(rows.first(), Qt::LeftButton);
        pos::Overlay* asked = pos::test::topOverlay();
        QVERIFY(asked);
        // The question names the man by his first name alone, although his row shows the full
        // name.
        QCOMPARE(pos::test::overlayTexts(asked),
                 (QStringList{"تنبيه!",
                              "هل أنت متأكد من رغبتك في تعيين عامل التوصيل: Sami لطلب رقم: 40"}));
        QVERIFY(pos::test::pressOverlayButton(asked, QStringLiteral("نعم")));
        // The question and the drawer both close on the press, without waiting for the reply, so
        // neither is polled for.
        QVERIFY(pos::test::showingOverlays().isEmpty());
        QVERIFY(!drawer->isOpen());
        QVERIFY(backend_->waitForRequests(1));
        QCOMPARE(backend_->last().path, QStringLiteral("v1/vendor/pos/assign-delivery"));
        QVERIFY(pos::test::waitForRequestsToEnd());
        // The assignment was the last request a moment ago; now it is the order's own path, which
        // shows that the details were loaded again after it.
        QCOMPARE(backend_->last().path, kOrderDetailsPath);
    }

    // Without the panel's permission, or on another order type, the drawer opens empty.
    void drawerEmpty() {
        // The owner stays signed in as in the other tests, so it is the order's type alone that
        // empties the drawer here.
        OrderDetailsView& view = open(R"({"order_type": "pos"})");
        QTest::mouseClick(view.findChild<QToolButton*>(QStringLiteral("openDrawer")),
                          Qt::LeftButton);
        QVERIFY(view.drawer()->isOpen());
        // The drawer still opens, but holds no content widget at all, rather than a list without
        // rows.
        QVERIFY(!view.drawer()->content());
    }

    // No track: the snack bar and its "اغلاق", no page.
    void trackMissing() {
        OrderDetailsView& view = open();
        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("trackLink")),
                          Qt::LeftButton);
        pos::Overlay* bar = pos::test::topOverlay();
        // The kind is checked as well as the text, since a question box with the same words would
        // block the screen and is not expected.
        QVERIFY(bar && bar->kind() == pos::Overlay::Kind::snackBar);
        QCOMPARE(pos::test::overlayTexts(bar), QStringList{"البيانات غير كافية"});
        QVERIFY(pos::test::pressOverlayButton(bar, QStringLiteral("اغلاق")));
        QVERIFY(pos::test::showingOverlays().isEmpty());
        // The route names are unchanged, so the press has pushed no map page.
        QCOMPARE(names(), (QStringList{"/home", "/order-details"}));
    }

    void trackMap_data() {
        QTest::addColumn<QByteArray>("track");
        QTest::addColumn<QString>("center");
        QTest::newRow("both") << QByteArray(R"({"latitude": "30.05", "longitude": "31.2"})")
                              << "30.05,31.2";
        // The missing latitude counts as 0 and is written with its decimal, as 0.0, both in the
        // picture's request and in the link.
        QTest::newRow("no latitude") << QByteArray(R"({"longitude": "31.2"})") << "0.0,31.2";
    }

    // The map page: the picture of the position with its X, without the API's headers; its
    // button opens the maps site at the same position.
    void trackMap() {
        QFETCH(QByteArray, track);
        QFETCH(QString, center);
        // Has to live until the maps site button has been pressed, as it records the opened
        // address.
        pos::test::RecordingUrlOpener browser;
        // Wraps the row's object into a whole patch, {"track": {...}}. The named variable keeps
        // the bytes alive for the pointer that open receives.
        const QByteArray patch = R"({"track": )" + track + '}';
        OrderDetailsView& view = open(patch.constData());
        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("trackLink")),
                          Qt::LeftButton);
        // The map page is pushed without a route name, so it appears as an empty last entry.
        QCOMPARE(names(), (QStringList{"/home", "/order-details", ""}));
        auto* page = qobject_cast<deliveryOnMap*>(host_->currentPage());
        QVERIFY(page);
        QVERIFY(backend_->waitForRequests(1));
        // The recorder was emptied by open, so the first request after the press is the picture's.
        const auto& asked = backend_->last();
        QCOMPARE(asked.path, kMapPath);
        QVERIFY(!asked.hasHeader("Authorization"));
        QCOMPARE(decodedItem(asked.rawQuery, "center"), center);
        QCOMPARE(decodedItem(asked.rawQuery, "zoom"), QStringLiteral("15"));
        // The marker repeats the centre, so the first row gives "label:X|color:red|30.05,31.2" and
        // the X sits in the middle of the picture.
        QCOMPARE(decodedItem(asked.rawQuery, "markers"), "label:X|color:red|" + center);
        QCOMPARE(decodedItem(asked.rawQuery, "key"), kMapsKey);
        auto* map = page->findChild<pos::StaticMapImage*>();
        QTRY_VERIFY(map->showsMap());

        QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("openMapsSite")),
                          Qt::LeftButton);
        QCOMPARE(browser.opened.size(), 1);
        QCOMPARE(QUrl::fromPercentEncoding(browser.opened.first().toEncoded()),
                 "https://maps.example.org/?api=1&query=" + center);

        // The page's back arrow returns to the details, which still hold the order.
        QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("arrow_back")),
                          Qt::LeftButton);
        QCOMPARE(names(), (QStringList{"/home", "/order-details"}));
        QVERIFY(view.controller()->order());
    }

    // A coordinate that is not a number asks for no picture and offers no link.
    void trackNotANumber() {
        // The order does have a track, so the page opens, unlike in trackMissing. Only the
        // conversion of its latitude fails, and the page then shows a message in place of the map.
        OrderDetailsView& view =
            open(R"({"track": {"latitude": "30.05&x=1", "longitude": "31.2"}})");
        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("trackLink")),
                          Qt::LeftButton);
        auto* page = qobject_cast<deliveryOnMap*>(host_->currentPage());
        QVERIFY(page);
        QVERIFY(page->findChild<QLabel*>(QStringLiteral("notEnoughData"))->isVisible());
        QVERIFY(!page->findChild<QToolButton*>(QStringLiteral("openMapsSite")));
        QVERIFY(!page->findChild<pos::StaticMapImage*>());
        // Waiting first gives a request already under way the time to be recorded; checking for
        // none at once could miss it.
        QVERIFY(pos::test::waitForRequestsToEnd());
        QVERIFY(backend_->requests().empty());
    }

    // Editing from the action row leaves the till in the details' place.
    void editFromTheRow() {
        OrderDetailsView& view = open();
        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("editLink")), Qt::LeftButton);
        QCOMPARE(names(), (QStringList{"/home", "/new-order"}));
        // The details page is deleted later, and its controller goes with it, so without this
        // flush the controller could still be registered. The view must not be used after it.
        pos::test::flushDeletes();
        QVERIFY(!pos::Registry::isRegistered<OrderDetailsController>());
    }

    // The screen goes while its order is on its way; the late reply finds nobody.
    void leaveWhileLoading() {
        OrderDetailsView& view = open();
        // Turns null when the view is destroyed, which a plain reference could not tell.
        QPointer<OrderDetailsView> page = &view;
        backend_->reply("GET", kOrderDetailsPath,
                        {200, pos::test::orderDetailsReply(), "application/json", 100});
        pos::launch(view.controller()->getOrderDetails(), "reload");
        // Leaves only after the back-end has received the request, so the page really goes between
        // the question and its reply.
        QVERIFY(backend_->waitForRequests(1));
        QVERIFY(pos::RouteStack::instance().back());
        pos::test::flushDeletes();
        QVERIFY(page.isNull());
        // The request still has to come to its end without the screen. A reply that touched the
        // deleted view or its controller would do so during this wait.
        QVERIFY(pos::test::waitForRequestsToEnd());
    }
};

POS_TEST(OrderDetailsScreenTest)
#include "order_details_screen_test.moc"
