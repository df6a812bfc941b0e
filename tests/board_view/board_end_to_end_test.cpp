#include "app/core/widgets/form_text_field.h"
#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/home/home_view.h"
#include "app/modules/home/widgets/available_delivery_men.h"
#include "app/modules/home/widgets/drawer_widget.h"
#include "app/modules/home/widgets/orders_table.h"
#include "app/modules/home/widgets/ul_widget.h"
#include "app/modules/login/login_view.h"
#include "app/my_app.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "support/core/await.h"
#include "support/core/demo_world.h"
#include "support/core/flush.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"
#include "support/ui/screenshots.h"
#include "support/ui/typing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using nlohmann::ordered_json;

// The demo owner signs in on the sign-in screen and reads the live board off the wide screen.
class BoardEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<pos::test::DemoWorld> world_;
    std::unique_ptr<pos::test::ScopedCredentialStore> credentials_;
    std::unique_ptr<MyApp> app_;

    // Signs the demo owner in through the sign-in screen; the board once its first load is in.
    HomeView* signIn() {
        app_ =
            std::make_unique<MyApp>(QStringLiteral("POS"), QString(), &pos::test::overlayClock());
        app_->resize(1280, 800);
        app_->show();
        auto& stack = pos::RouteStack::instance();
        if (!QTest::qWaitFor([&] { return stack.names() == QStringList{"/login"}; }))
            return nullptr;
        auto* login = qobject_cast<LoginView*>(app_->routeHost()->currentPage());
        pos::test::typeText(login->emailField()->input(), QStringLiteral("demo@tendro.example"));
        pos::test::typeText(login->passwordField()->input(), QStringLiteral("demo1234"));
        QTest::mouseClick(login->signInButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return stack.names().size() == 2; }))
            return nullptr;
        auto* board = qobject_cast<HomeView*>(app_->routeHost()->currentPage());
        const bool loaded =
            board && QTest::qWaitFor([board] {
                const HomeController& home = *board->controller();
                return !home.isLoading() && !home.deliveryMen().empty() && !home.waiters().empty();
            });
        return loaded ? board : nullptr;
    }

private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }

    void init() {
        world_ = std::make_unique<pos::test::DemoWorld>();
        credentials_ = std::make_unique<pos::test::ScopedCredentialStore>();
    }

    void cleanup() {
        app_.reset();
        pos::RouteStack::instance().clear();
        pos::test::flushDeletes();
        credentials_.reset();
        world_.reset();
    }

    void ownerReadsTheBoard() {
        QVERIFY(world_->backend.baseUrl().isValid());
        HomeView* board = signIn();
        QVERIFY(board && !board->isNarrow());
        auto* table = board->findChild<OrdersTable*>();
        QVERIFY(table && table->isVisible());
        QVERIFY(board->findChild<availableDeliveryMen*>()->isVisible());

        // The demo's live orders, asked for on the side, are the rows in the order of the reply.
        const auto reply = pos::test::await(ApiRequest::getRequest(
            endPoints().allOrders, ordered_json{{"active", "1"}, {"cash_collected", "0"}}, true));
        QStringList codes;
        for (const nlohmann::json& order : reply.data.root().toJson()) {
            const nlohmann::json& code = order.at("order_code");
            codes << QString::fromStdString(code.is_string() ? code.get<std::string>()
                                                             : code.dump());
        }
        QVERIFY(codes.size() >= 10);
        const QAbstractItemModel& rows = *table->model();
        QStringList shown;
        for (int row = 0; row < rows.rowCount(); ++row)
            shown << rows.index(row, OrderRowsModel::codeColumn).data().toString();
        QCOMPARE(shown, codes);

        const auto [first, last] = table->visibleRows();
        QCOMPARE(first, 0);
        QVERIFY(last >= 5);
        const QString suffix = QLatin1Char(' ') + pos::installationSettings().currencySuffix;
        for (int row = first; row <= last; ++row) {
            const auto text = [&](int column) { return rows.index(row, column).data().toString(); };
            QVERIFY(!text(OrderRowsModel::linesColumn).isEmpty());
            QVERIFY(text(OrderRowsModel::statusColumn) != QStringLiteral("غير محدد"));
            QVERIFY(text(OrderRowsModel::amountColumn).endsWith(suffix));
        }
    }

    // The wide board and the narrow one with its drawer open, for looking at.
    void screenshots() {
        const QString path = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        if (path.isEmpty())
            QSKIP("POS_SCREENSHOT_DIR names where the pictures go");
        QVERIFY(signIn());
        QVERIFY(pos::test::grabToPng(app_.get(), path + QStringLiteral("/board_wide.png")));
        app_->resize(600, 800);
        QTest::mouseClick(app_->findChild<QToolButton*>(QStringLiteral("openDrawer")),
                          Qt::LeftButton);
        QTest::mouseClick(app_->findChild<DrawerWidget*>()->pointOfSale()->titleRow(),
                          Qt::LeftButton);
        QVERIFY(pos::test::grabToPng(app_.get(), path + QStringLiteral("/board_narrow.png")));
    }
};

POS_TEST(BoardEndToEndTest)

#include "board_end_to_end_test.moc"
#include "support/ui/overlays.h"
