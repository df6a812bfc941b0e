#include "app/data/online/api_request.h"
#include "app/data/online/data_parser_orders.h"
#include "app/data/online/data_parser_tables.h"
#include "app/data/online/end_points.h"
#include "app/models/reading/iso_date_time.h"
#include "app/modules/home/order_rows_model.h"
#include "platform/core/installation_settings.h"
#include "support/core/await.h"
#include "support/core/demo_backend_process.h"
#include "support/core/readable_json.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"

#include <QSet>
#include <QTest>

using nlohmann::ordered_json;
using pos::test::await;

namespace {

bool holds(const std::vector<MasterData>& tables, qint64 id) {
    return std::any_of(tables.begin(), tables.end(),
                       [id](const MasterData& table) { return table.id == id; });
}

nlohmann::json move(const QString& path, qint64 from, qint64 to) {
    return await(ApiRequest::postRequest(ordered_json{{"from_table", from}, {"to_table", to}}, path,
                                         true))
        .data.root()
        .toJson();
}

size_t lines(qint64 orderId) {
    return await(DataParser().getOrderDetails(orderId)).order->details->size();
}

// Signs a demo account in against `backend`, the owner unless told.
void signIn(const pos::test::DemoBackendProcess& backend,
            const std::string& account = "demo@tendro.example") {
    auto settings = pos::installationSettings();
    settings.apiBaseUrl = backend.baseUrl();
    pos::setInstallationSettings(settings);
    ApiRequest::resetClients();
    const auto login = await(ApiRequest::postRequest(
        ordered_json{{"email", account}, {"password", "demo1234"}}, endPoints().login));
    ApiRequest::createSignedInClient(
        QString::fromStdString(login.data.root().toJson().at("token").get<std::string>()));
}

} // namespace

// The demo back-end's board: its live orders read into the board's rows; an order moves between
// tables, two tables' orders merge, and the table lists follow.
class DemoBoardRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        store_ = std::make_unique<pos::test::ScopedKeyValueStore>();
        restore_ = std::make_unique<pos::test::ScopedInstallationSettings>();
    }
    void cleanup() {
        ApiRequest::resetClients();
        restore_.reset();
        store_.reset();
    }

    void liveOrdersReadIntoRows() {
        pos::test::DemoBackendProcess backend;
        QVERIFY(backend.baseUrl().isValid());
        signIn(backend);
        const auto reply = await(ApiRequest::getRequest(
            endPoints().allOrders, ordered_json{{"active", "1"}, {"cash_collected", "0"}}, true));
        std::vector<OrderModel> orders;
        for (const nlohmann::json& order : reply.data.root().toJson())
            orders.push_back(OrderModel::fromJson(pos::test::readable(order)));
        QVERIFY(orders.size() >= 10);
        OrderRowsModel rows;
        rows.setOrders(orders);
        QCOMPARE(rows.rowCount(), int(orders.size()));
        const QString suffix = QLatin1Char(' ') + pos::installationSettings().currencySuffix;
        for (int row = 0; row < rows.rowCount(); ++row) {
            const auto text = [&](int column) {
                return rows.data(rows.index(row, column)).toString();
            };
            QVERIFY(!text(OrderRowsModel::codeColumn).isEmpty());
            QVERIFY(!text(OrderRowsModel::linesColumn).isEmpty());
            QVERIFY(text(OrderRowsModel::statusColumn) != QStringLiteral("غير محدد"));
            QVERIFY(text(OrderRowsModel::amountColumn).endsWith(suffix));
        }
    }

    void boardOfTheMoment_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QList<qint64>>("branches");
        QTest::newRow("owner") << "demo" << QList<qint64>{1, 2};
        QTest::newRow("restaurant supervisor") << "supervisor" << QList<qint64>{1};
        QTest::newRow("market supervisor") << "market.supervisor" << QList<qint64>{2};
        QTest::newRow("market cashier") << "market.cashier" << QList<qint64>{2};
    }

    // The board a newcomer opens is a busy evening's: every order placed 5 to 90 minutes before
    // the demo started, some scheduled for later, and each branch's staff see their branch only.
    void boardOfTheMoment() {
        QFETCH(QString, account);
        QFETCH(QList<qint64>, branches);
        pos::test::DemoBackendProcess backend;
        QVERIFY(backend.baseUrl().isValid());
        signIn(backend, (account + "@tendro.example").toStdString());
        const auto reply = await(ApiRequest::getRequest(
            endPoints().allOrders, ordered_json{{"active", "1"}, {"cash_collected", "0"}}, true));
        const QDateTime moment = pos::test::demoMoment();
        QSet<qint64> seen;
        int scheduled = 0;
        for (const nlohmann::json& json : reply.data.root().toJson()) {
            const OrderModel order = OrderModel::fromJson(pos::test::readable(json));
            const auto placed = reading::parseIsoDateTime(*order.createdAt);
            QVERIFY(placed);
            const qint64 minutes = placed->secsTo(moment) / 60;
            QVERIFY2(minutes >= 5 && minutes <= 90, qPrintable(*order.createdAt));
            if (order.scheduleAt) {
                QVERIFY(*order.scheduleAt > moment);
                ++scheduled;
            }
            seen.insert(*order.restaurantId);
        }
        QCOMPARE(seen, QSet<qint64>(branches.begin(), branches.end()));
        QVERIFY(scheduled >= 1);
    }

    void movesAndMerges() {
        pos::test::DemoBackendProcess backend;
        QVERIFY(backend.baseUrl().isValid());
        signIn(backend);
        auto occupied = await(DataParser().getMasterData("dining_table", 0));
        auto free = await(DataParser().getMasterData("dining_table", 1));
        QVERIFY(occupied.size() >= 3);
        QVERIFY(!free.empty());
        const MasterData from = occupied[0];
        const qint64 to = *free[0].id;

        // Onto a table that is taken: refused with the reason.
        const auto refused = move(endPoints().transferTable, *from.id, *occupied[1].id);
        QVERIFY(refused.at("status") == false);
        QVERIFY(refused.at("message").is_string());

        const auto moved = move(endPoints().transferTable, *from.id, to);
        QVERIFY(moved.at("status") == true);
        QCOMPARE(moved.at("data").get<qint64>(), *from.orderId);
        occupied = await(DataParser().getMasterData("dining_table", 0));
        QVERIFY(holds(occupied, to));
        QVERIFY(holds(await(DataParser().getMasterData("dining_table", 1)), *from.id));

        // Merging: the second table's order takes the first's lines; the first table is freed.
        const MasterData first = occupied[0];
        const MasterData second = occupied[1];
        const size_t before = lines(*first.orderId) + lines(*second.orderId);
        QVERIFY(move(endPoints().mergeTables, *first.id, *first.id).at("status") == false);
        const auto merged = move(endPoints().mergeTables, *first.id, *second.id);
        QVERIFY(merged.at("status") == true);
        QCOMPARE(merged.at("data").get<qint64>(), *second.orderId);
        QVERIFY(holds(await(DataParser().getMasterData("dining_table", 1)), *first.id));
        QCOMPARE(lines(*second.orderId), before);
    }

private:
    std::unique_ptr<pos::test::ScopedKeyValueStore> store_;
    std::unique_ptr<pos::test::ScopedInstallationSettings> restore_;
};

POS_TEST(DemoBoardRowsTest)

#include "demo_board_rows_test.moc"
