#include "app/data/online/api_request.h"
#include "app/data/online/data_parser_orders.h"
#include "app/data/online/data_parser_tables.h"
#include "app/data/online/end_points.h"
#include "app/modules/home/order_rows_model.h"
#include "platform/core/installation_settings.h"
#include "support/core/await.h"
#include "support/core/demo_backend_process.h"
#include "support/core/scoped_stores.h"
#include "support/core/test_registry.h"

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
        .data;
}

size_t lines(qint64 orderId) {
    return await(DataParser().getOrderDetails(orderId)).order->details->size();
}

// Signs the demo owner in against `backend`.
void signIn(const pos::test::DemoBackendProcess& backend) {
    auto settings = pos::installationSettings();
    settings.apiBaseUrl = backend.baseUrl();
    pos::setInstallationSettings(settings);
    ApiRequest::resetClients();
    const auto login = await(ApiRequest::postRequest(
        ordered_json{{"email", "demo@tendro.example"}, {"password", "demo1234"}},
        endPoints().login));
    ApiRequest::createSignedInClient(
        QString::fromStdString(login.data.at("token").get<std::string>()));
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
        pos::test::DemoBackendProcess backend(QStringLiteral(POS_DEMO_BACKEND));
        QVERIFY(backend.baseUrl().isValid());
        signIn(backend);
        const auto reply = await(ApiRequest::getRequest(
            endPoints().allOrders, ordered_json{{"active", "1"}, {"cash_collected", "0"}}, true));
        std::vector<OrderModel> orders;
        for (const nlohmann::json& order : reply.data)
            orders.push_back(OrderModel::fromJson(order));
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

    void movesAndMerges() {
        pos::test::DemoBackendProcess backend(QStringLiteral(POS_DEMO_BACKEND));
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
