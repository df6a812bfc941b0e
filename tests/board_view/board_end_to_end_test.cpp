#include "app/core/widgets/form_text_field.h"
#include "app/data/online/api_request.h"
#include "app/data/online/end_points.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/home/home_view.h"
#include "app/modules/home/widgets/available_delivery_men.h"
#include "app/modules/home/widgets/orders_table.h"
#include "app/modules/login/login_view.h"
#include "app/my_app.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "support/core/await.h"
#include "support/core/demo_world.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"
#include "support/ui/typing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using nlohmann::ordered_json;

// The demo owner signs in on the sign-in screen and reads the live board off the wide screen.
class BoardEndToEndTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }

    void ownerReadsTheBoard() {
        pos::test::DemoWorld world;
        QVERIFY(world.backend.baseUrl().isValid());
        pos::test::ScopedCredentialStore credentials;
        auto app = std::make_unique<MyApp>(QStringLiteral("POS"), QString());
        app->resize(1280, 800);
        app->show();
        auto& stack = pos::RouteStack::instance();
        QTRY_COMPARE(stack.names(), QStringList{"/login"});
        auto* login = qobject_cast<LoginView*>(app->routeHost()->currentPage());
        QVERIFY(login);
        pos::test::typeText(login->emailField()->input(), QStringLiteral("demo@tendro.example"));
        pos::test::typeText(login->passwordField()->input(), QStringLiteral("demo1234"));
        QTest::mouseClick(login->signInButton(), Qt::LeftButton);
        QTRY_COMPARE(stack.names(), (QStringList{"/login", "/home"}));

        auto* board = qobject_cast<HomeView*>(app->routeHost()->currentPage());
        QVERIFY(board && !board->isNarrow());
        HomeController& home = *board->controller();
        QTRY_VERIFY(!home.isLoading());
        QTRY_VERIFY(!home.deliveryMen().empty());
        auto* table = board->findChild<OrdersTable*>();
        QVERIFY(table && table->isVisible());
        QVERIFY(board->findChild<availableDeliveryMen*>()->isVisible());

        // The demo's live orders, asked for on the side, are the rows in the order of the reply.
        const auto reply = pos::test::await(ApiRequest::getRequest(
            endPoints().allOrders, ordered_json{{"active", "1"}, {"cash_collected", "0"}}, true));
        QStringList codes;
        for (const nlohmann::json& order : reply.data) {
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
        app.reset();
        stack.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

POS_TEST(BoardEndToEndTest)

#include "board_end_to_end_test.moc"
