#include "app/core/widgets/menu_picker.h"
#include "app/data/online/api_request.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/home/home_view.h"
#include "app/modules/home/widgets/available_delivery_men.h"
#include "app/modules/home/widgets/drawer_widget.h"
#include "app/modules/home/widgets/home_desktop.h"
#include "app/modules/home/widgets/home_mobile.h"
#include "app/modules/home/widgets/list_of_orders.h"
#include "app/modules/home/widgets/order_row_delegates.h"
#include "app/modules/home/widgets/orders_table.h"
#include "app/modules/home/widgets/ul_widget.h"
#include "app/my_app.h"
#include "app/routes/app_pages.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/route_host.h"
#include "support/core/await.h"
#include "support/core/board_orders.h"
#include "support/core/board_paths.h"
#include "support/core/fake_backend.h"
#include "support/core/flush.h"
#include "support/core/test_registry.h"
#include "support/ui/app_window.h"
#include "support/ui/overlays.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using pos::test::FakeBackend;
using pos::test::ScriptedReply;

using namespace board_paths;

namespace {

const QByteArray kMen = R"([{"id": 9, "f_name": "سامي", "l_name": "علي"}])";

// What every reload of the owner's board sends, around the filters under test.
const QByteArray kOwnerTypes = "types%5B%5D=pos&types%5B%5D=take_away&types%5B%5D=delivery&";
const QByteArray kTail = "&active=1&cash_collected=0";

QByteArray ordersReply() {
    nlohmann::json orders = nlohmann::json::array();
    orders.push_back(pos::test::boardOrderJson());
    orders.push_back(
        pos::test::boardOrderJson("2024-03-07T11:40:00", R"({"id": null, "order_code": 5013})"));
    return QByteArray::fromStdString(orders.dump());
}

QStringList names() {
    return pos::RouteStack::instance().names();
}

void choose(pos::MenuPicker* picker, const QString& entry) {
    QMenu* menu = picker->openMenu();
    for (QAction* action : menu->actions()) {
        if (action->text() == entry) {
            action->trigger();
            QCoreApplication::processEvents(); // the choice is handed over once the menu let go
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no entry ") + entry));
}

} // namespace

// The board as the application shows it: in the main window over the route table, against a
// back-end that serves an owner's board.
class BoardScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeBackend> backend_;
    std::unique_ptr<pos::test::AppWindow> app_;
    QWidget* window_ = nullptr;
    pos::RouteHost* host_ = nullptr;

    HomeView& open(const QByteArray& config = kRestaurant, const QByteArray& men = kMen,
                   QSize size = {1280, 800}) {
        backend_->reply("GET", kProfile, 200, R"({"data": {"id": 1, "f_name": "Owner"}})");
        backend_->reply("GET", kConfig, 200, config);
        backend_->reply("GET", kOrders, 200, ordersReply());
        backend_->replyOnce("GET", kMasterData, {200, R"([{"id": 3, "name": "طاولة 3"}])"});
        backend_->replyOnce("GET", kMasterData, {200, R"([{"id": 4, "name": "طاولة 4"}])"});
        backend_->reply("GET", kMasterData, 200, R"([{"id": 7, "name": "خالد"}])");
        backend_->reply("GET", kDeliveryMen, 200, men);

        pos::RouteStack::instance().setPages(AppPages::routes());
        app_ = std::make_unique<pos::test::AppWindow>(size);
        window_ = &app_->window();
        host_ = &app_->routes();
        auto& stack = pos::RouteStack::instance();
        stack.clearAndPush(QStringLiteral("/home"));
        auto* view = qobject_cast<HomeView*>(host_->currentPage());
        if (!view)
            qFatal("the board is not showing");
        return *view;
    }

    // The board once its first load is in: profile, configuration, orders, the three table and
    // waiter lists and the delivery men twice.
    HomeView& openLoaded(const QByteArray& config = kRestaurant, const QByteArray& men = kMen) {
        HomeView& view = open(config, men);
        HomeController& home = *view.controller();
        if (!backend_->waitForRequests(8))
            qFatal("the board did not load");
        QTest::qWait(0);
        if (!QTest::qWaitFor([&] { return !home.isLoading() && home.waiters().size() == 1; }))
            qFatal("the board's lists did not arrive");
        return view;
    }

    QList<QByteArray> ordersQueries() const {
        QList<QByteArray> queries;
        for (const auto& request : backend_->requests())
            if (request.path == kOrders)
                queries << request.rawQuery;
        return queries;
    }

    // Chooses the entry and waits for the reload it starts; the reload's query.
    QByteArray chooseAndReload(pos::MenuPicker* picker, const QString& entry) {
        const qsizetype before = ordersQueries().size();
        choose(picker, entry);
        [&] { QTRY_COMPARE(ordersQueries().size(), before + 1); }();
        return ordersQueries().last();
    }

    template <typename T> T* shown(const char* name = nullptr) const {
        return name ? window_->findChild<T*>(QLatin1String(name)) : window_->findChild<T*>();
    }

    OrdersTable* table() const { return shown<OrdersTable>(); }

    void click(const QPoint& at) { QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at); }

    QRect cell(int row, int column) const {
        return table()->visualRect(table()->model()->index(row, column));
    }

private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }

    void init() {
        backend_ = std::make_unique<FakeBackend>();
        backend_->useAsApi();
        ApiRequest::createSignedInClient(QStringLiteral("token"));
    }

    void cleanup() {
        app_.reset();
        pos::RouteStack::instance().clear();
        pos::test::flushDeletes();
        ApiRequest::resetClients();
        backend_.reset();
    }

    // Each picker stores its choice and reloads with exactly the query it stands for.
    void filtersSendTheirQuery() {
        HomeView& view = openLoaded();
        HomeController& home = *view.controller();
        QCOMPARE(ordersQueries(), QList<QByteArray>{kOwnerTypes + kAllStatuses + kTail});
        QCOMPARE(table()->rows().rowCount(), 2);
        auto* status = shown<pos::MenuPicker>("statusPicker");
        auto* type = shown<pos::MenuPicker>("typePicker");
        auto* waiter = shown<pos::MenuPicker>("waiterFilter");
        auto* tables = shown<pos::MenuPicker>("tableFilter");

        QCOMPARE(chooseAndReload(status, QStringLiteral("مؤكد")),
                 "status=confirmed&" + kOwnerTypes + kAllStatuses + kTail);
        QCOMPARE(status->text(), QStringLiteral("مؤكد"));
        QCOMPARE(chooseAndReload(status, QStringLiteral("اختر حالة الطلب")),
                 kOwnerTypes + kAllStatuses + kTail);
        QCOMPARE(status->text(), QStringLiteral("اختر حالة الطلب"));

        QVERIFY(!waiter->isVisible() && !tables->isVisible());
        QCOMPARE(chooseAndReload(type, QStringLiteral("صالة")),
                 kOwnerTypes + kAllStatuses + "&type=pos" + kTail);
        QVERIFY(waiter->isVisible() && tables->isVisible());
        QCOMPARE(chooseAndReload(tables, QStringLiteral("طاولة 3")),
                 kOwnerTypes + kAllStatuses + "&type=pos&table_id=3" + kTail);
        QCOMPARE(chooseAndReload(waiter, QStringLiteral("خالد")),
                 kOwnerTypes + kAllStatuses + "&type=pos&table_id=3&waiter_id=7" + kTail);
        QCOMPARE(chooseAndReload(waiter, QStringLiteral("الكل")),
                 kOwnerTypes + kAllStatuses + "&type=pos&table_id=3" + kTail);
        QCOMPARE(waiter->text(), QStringLiteral("اختر العامل"));

        // Away from dine-in the table is kept but not sent, and shown again on return.
        QCOMPARE(chooseAndReload(type, QStringLiteral("تيك اواي")),
                 kOwnerTypes + kAllStatuses + "&type=take_away" + kTail);
        QVERIFY(!waiter->isVisible() && !tables->isVisible());
        QCOMPARE(home.selectedTable()->id, OptInt(3));
        QCOMPARE(chooseAndReload(type, QStringLiteral("صالة")),
                 kOwnerTypes + kAllStatuses + "&type=pos&table_id=3" + kTail);
        QVERIFY(tables->isVisible());
        QCOMPARE(tables->text(), QStringLiteral("طاولة 3"));
    }

    // In market mode there is no dine-in, so no waiter or table picker even for "pos".
    void marketShowsNoTablePickers() {
        HomeView& view = openLoaded(kMarket);
        HomeController& home = *view.controller();
        home.selectedOrderType.set(QStringLiteral("pos"));
        QVERIFY(!shown<pos::MenuPicker>("waiterFilter")->isVisible());
        QVERIFY(!shown<pos::MenuPicker>("tableFilter")->isVisible());
        QVERIFY(shown<pos::MenuPicker>("typePicker")->isVisible());
    }

    // The progress indicator stands in for the table during every reload, not only the first.
    void progressWhileLoading() {
        HomeView& view = openLoaded();
        HomeController& home = *view.controller();
        QVERIFY(table()->isVisible());
        home.isLoading.set(true);
        QVERIFY(!table()->isVisible());
        QVERIFY(shown<QWidget>("progressIndicator")->isVisible());
        home.isLoading.set(false);
        QVERIFY(table()->isVisible());
    }

    void deliveryMenPanel_data() {
        QTest::addColumn<QByteArray>("men");
        QTest::newRow("some at hand") << kMen;
        QTest::newRow("nobody") << QByteArray("[]");
    }

    // The panel takes the bar's last quarter while somebody is at hand; else the strip is whole.
    void deliveryMenPanel() {
        QFETCH(QByteArray, men);
        openLoaded(kRestaurant, men);
        auto* panel = shown<availableDeliveryMen>();
        auto* strip = shown<QScrollArea>("filterStrip");
        const int bar = strip->parentWidget()->width();
        QCOMPARE(panel->isVisible(), men != "[]");
        if (men == "[]") {
            QCOMPARE(strip->width(), bar);
        } else {
            QVERIFY2(qAbs(strip->width() * 4 - bar * 3) <= bar / 20,
                     qPrintable(QStringLiteral("%1 of %2").arg(strip->width()).arg(bar)));
            QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("deliveryManChip"))->text(),
                     QStringLiteral("سامي علي"));
        }
    }

    // Below 700 the board is the narrow bar and its drawer, without orders; back at 700 the
    // wide board returns with the same controller and its choices.
    void narrowBelow700() {
        HomeView& view = openLoaded();
        HomeController* home = view.controller();
        home->selectedStatus.set(QStringLiteral("confirmed"));
        window_->resize(699, 800);
        QVERIFY(view.isNarrow());
        QVERIFY(shown<HomeMobile>());
        QVERIFY(!shown<OrdersTable>());
        QVERIFY(shown<QToolButton>("refresh"));
        window_->resize(700, 800);
        QVERIFY(!view.isNarrow());
        QVERIFY(!shown<HomeMobile>());
        QCOMPARE(view.controller(), home);
        QCOMPARE(table()->rows().rowCount(), 2);
        QCOMPARE(shown<pos::MenuPicker>("statusPicker")->text(), QStringLiteral("مؤكد"));
    }

    // The code and the view button open the order and reload at once; print opens its window.
    void rowActions() {
        openLoaded();
        const qsizetype loads = ordersQueries().size();
        click(cell(0, OrderRowsModel::codeColumn).center());
        QCOMPARE(names(), (QStringList{"/home", "/order-details"}));
        QCOMPARE(std::any_cast<int>(pos::RouteStack::instance().top()->argument()), 812);
        QTRY_COMPARE(ordersQueries().size(), loads + 1);
        QVERIFY(pos::RouteStack::instance().back());

        const QRect actions = cell(1, OrderRowsModel::actionsColumn);
        click(ActionsDelegate::viewButton(actions, Qt::RightToLeft).center());
        QCOMPARE(names(), (QStringList{"/home", "/order-details"}));
        QCOMPARE(std::any_cast<int>(pos::RouteStack::instance().top()->argument()), 0);
        QTRY_COMPARE(ordersQueries().size(), loads + 2);
        QVERIFY(pos::RouteStack::instance().back());

        for (int row : {0, 1}) {
            click(ActionsDelegate::printButton(cell(row, OrderRowsModel::actionsColumn),
                                               Qt::RightToLeft)
                      .center());
            pos::Overlay* dialog = pos::test::topOverlay();
            QVERIFY(dialog);
            QCOMPARE(dialog->content()->objectName(), QStringLiteral("printingWindow"));
            QCOMPARE(dialog->content()->property("orderId").toInt(), row == 0 ? 812 : 0);
            pos::test::tapOutside(dialog);
            QTRY_VERIFY(pos::test::showingOverlays().isEmpty());
        }
        QCOMPARE(names(), QStringList{"/home"});
        QCOMPARE(ordersQueries().size(), loads + 2);
    }

    // The drawer: a tap beside it or Escape closes it, the point-of-sale group opens onto the
    // products list, and signing out asks first.
    void drawer() {
        HomeView& view = openLoaded();
        window_->resize(600, 800);
        auto* drawer = shown<DrawerWidget>();
        QVERIFY(drawer && !drawer->isOpen());
        QTest::mouseClick(shown<QToolButton>("openDrawer"), Qt::LeftButton);
        QVERIFY(drawer->isOpen());
        QCOMPARE(drawer->geometry(), view.body()->rect());
        // The end edge of a right-to-left screen is its left.
        QCOMPARE(drawer->panel()->geometry().left(), 0);
        QTest::mouseClick(drawer, Qt::LeftButton, {}, QPoint(drawer->width() - 10, 400));
        QVERIFY(!drawer->isOpen());
        // Escape closes it too: the open drawer holds the keyboard.
        QTest::mouseClick(shown<QToolButton>("openDrawer"), Qt::LeftButton);
        QCOMPARE(drawer->window()->focusWidget(), drawer);
        QTest::keyClick(drawer->window()->focusWidget(), Qt::Key_Escape);
        QVERIFY(!drawer->isOpen());

        QTest::mouseClick(shown<QToolButton>("openDrawer"), Qt::LeftButton);
        auto* products = drawer->findChild<QPushButton*>(QStringLiteral("productsEntry"));
        QVERIFY(!products->isVisible());
        QTest::mouseClick(drawer->pointOfSale()->titleRow(), Qt::LeftButton);
        QVERIFY(products->isVisible());
        QTest::mouseClick(products, Qt::LeftButton);
        QCOMPARE(names(), (QStringList{"/home", "/products"}));
        QCOMPARE(std::any_cast<bool>(pos::RouteStack::instance().top()->argument()), false);
        QVERIFY(pos::RouteStack::instance().back());
        pos::test::flushDeletes();

        QTest::mouseClick(shown<QToolButton>("openDrawer"), Qt::LeftButton);
        QTest::mouseClick(shown<QPushButton>("signOutEntry"), Qt::LeftButton);
        pos::Overlay* asked = pos::test::topOverlay();
        QVERIFY(asked);
        QCOMPARE(pos::test::overlayTexts(asked),
                 (QStringList{"تسجيل الخروج", "هل أنت متأكد من رغبتك في تسجيل الخروج؟"}));
        QVERIFY(pos::test::pressOverlayButton(asked, QStringLiteral("نعم")));
        QTRY_COMPARE(names(), QStringList{QString()});
        QVERIFY(!pos::Registry::isRegistered<HomeController>());
        QVERIFY(!ApiRequest::hasSignedInClient());
    }

    // The board goes while its orders are on their way; the late reply finds nobody.
    void leaveWhileLoading() {
        open();
        ScriptedReply slow{200, ordersReply()};
        slow.delayMs = 60;
        backend_->reply("GET", kOrders, slow);
        QTRY_VERIFY(!ordersQueries().isEmpty());
        pos::RouteStack::instance().clearAndPush(QStringLiteral("/login"));
        pos::test::flushDeletes();
        QVERIFY(!pos::Registry::isRegistered<HomeController>());

        ScriptedReply later{200, "{}"};
        later.delayMs = 180;
        backend_->reply("GET", QStringLiteral("v1/later"), later);
        pos::test::await(ApiRequest::getRequest(QStringLiteral("v1/later"), {}, true));
        QCOMPARE(names(), QStringList{"/login"});
    }
};

POS_TEST(BoardScreenTest)

#include "board_screen_test.moc"
