#include "app/modules/product_inv_transactions/product_inv_transactions_controller.h"
#include "movements_fixture.h"
#include "platform/core/task_launcher.h"
#include "support/core/controller_world.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"

#include <QTest>

using pos::test::FakeBackend;
using namespace movements_fixture;

namespace {

QStringList movementLabels(const std::vector<ProductInvTransactionsController::Bar>& bars) {
    QStringList labels;
    for (const auto& bar : bars)
        labels << bar.label;
    return labels;
}

std::vector<double>
movementHeights(const std::vector<ProductInvTransactionsController::Bar>& bars) {
    std::vector<double> heights;
    for (const auto& bar : bars)
        heights.push_back(bar.value);
    return heights;
}

} // namespace

// A product's movements: the query with its dates, the reply's reading, its bars and its
// failures, against the fake back-end.
class MovementsControllerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<pos::test::ControllerWorld> world_;
    FakeBackend* backend_ = nullptr;
    pos::test::RecordingDialogs* dialogs_ = nullptr;

    std::unique_ptr<ProductInvTransactionsController> opened() {
        auto screen = std::make_unique<ProductInvTransactionsController>(42);
        screen->onInit();
        if (!QTest::qWaitFor([&] { return screen->productDetail().has_value(); }))
            qFatal("the movements did not load");
        backend_->clearRequests();
        return screen;
    }

private Q_SLOTS:
    void init() {
        world_ = std::make_unique<pos::test::ControllerWorld>();
        backend_ = &world_->backend;
        dialogs_ = &world_->dialogs;
        backend_->reply("GET", kMovementsPath, 200, kDetail);
    }

    void cleanup() {
        QVERIFY(pos::test::waitForRequestsToEnd());
        world_.reset();
    }

    // Opening asks for the whole history; a picked date goes out with the next "بحث", and a
    // cleared one is bare again.
    void query() {
        ProductInvTransactionsController screen(42);
        QVERIFY(screen.isLoading());
        screen.onInit();
        QTRY_VERIFY(screen.productDetail().has_value());
        QVERIFY(!screen.isLoading());
        QCOMPARE(backend_->last().path, kMovementsPath);
        QCOMPARE(backend_->last().rawQuery, QByteArray("product_id=42&from_date&to_date"));
        screen.setFromDate(QDate(2024, 3, 1));
        QCOMPARE(backend_->requests().size(), size_t(1));
        pos::launch(screen.getData(), "search");
        QVERIFY(backend_->waitForRequests(2));
        QCOMPARE(backend_->last().rawQuery,
                 QByteArray("product_id=42&from_date=2024-03-01&to_date"));
        screen.setToDate(QDate(2024, 3, 31));
        screen.setFromDate(std::nullopt);
        pos::launch(screen.getData(), "search");
        QVERIFY(backend_->waitForRequests(3));
        QCOMPARE(backend_->last().rawQuery,
                 QByteArray("product_id=42&from_date&to_date=2024-03-31"));
    }

    // The reply as the screen reads it: the totals' texts, the bars in reply order (two of one
    // day keep one label each), and the sales line's time.
    void reading() {
        auto screen = opened();
        const ProductDetailModel& detail = *screen->productDetail();
        QCOMPARE(detail.totalSales, QStringLiteral("42.5"));
        QCOMPARE(detail.periodSales, QStringLiteral("12"));
        QCOMPARE(detail.todaySales, QStringLiteral("null"));
        QCOMPARE(movementLabels(screen->salesBars()), (QStringList{"2024-03-05", "2024-03-05"}));
        QCOMPARE(movementHeights(screen->salesBars()), (std::vector<double>{30, 12.5}));
        QCOMPARE(movementLabels(screen->stockBars()), (QStringList{"2024-03-04", ""}));
        QCOMPARE(movementHeights(screen->stockBars()), (std::vector<double>{6, 5.5}));
        QCOMPARE(product_movements::saleTime(detail.sales[0]),
                 QStringLiteral("2024-03-05 02:05 PM"));
        QCOMPARE(product_movements::valueAtPrice(detail.product), QStringLiteral("0.0"));
        OrderDetailsLine undated;
        QCOMPARE(product_movements::saleTime(undated), QString());
        QCOMPARE(product_movements::saleDay(undated), QString());
    }

    // A reply that does not read fails like a lost connection: the first keeps no record, a later
    // one keeps the previous reply; each is told once and ends the loading.
    void failures_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("without sales") << QByteArray(
            R"({"status":true,"data":{"product":{"id":42},"stock":[],"total_sales":1}})");
        QTest::newRow("without product")
            << QByteArray(R"({"status":true,"data":{"stock":[],"sales":[]}})");
        QTest::newRow("lost connection") << QByteArray();
    }

    void failures() {
        QFETCH(QByteArray, reply);
        if (reply.isEmpty())
            backend_->dropConnection("GET", kMovementsPath);
        else
            backend_->reply("GET", kMovementsPath, 200, reply);
        ProductInvTransactionsController screen(42);
        screen.onInit();
        QTRY_COMPARE(dialogs_->alerts.size(), 1);
        QCOMPARE(dialogs_->alerts[0].message, QStringLiteral("تعذر تحميل حركات المنتج"));
        QVERIFY(!screen.isLoading());
        QVERIFY(!screen.productDetail());

        backend_->reply("GET", kMovementsPath, 200, kDetail);
        pos::launch(screen.getData(), "retry");
        QTRY_VERIFY(screen.productDetail().has_value());
        if (reply.isEmpty())
            backend_->dropConnection("GET", kMovementsPath);
        else
            backend_->reply("GET", kMovementsPath, 200, reply);
        pos::launch(screen.getData(), "failing reload");
        QTRY_COMPARE(dialogs_->alerts.size(), 2);
        QVERIFY(!screen.isLoading());
        QCOMPARE(screen.productDetail()->sales.size(), size_t(2));
    }

    // A screen that goes while its request is on its way lets the late reply land on nothing.
    void leavingWhileLoading() {
        backend_->reply("GET", kMovementsPath, {.status = 200, .body = kDetail, .delayMs = 200});
        auto screen = std::make_unique<ProductInvTransactionsController>(42);
        screen->onInit();
        QVERIFY(backend_->waitForRequests(1));
        screen.reset();
        QVERIFY(pos::test::waitForRequestsToEnd());
        QTest::qWait(50);
        QVERIFY(dialogs_->alerts.isEmpty());
    }
};

POS_TEST(MovementsControllerTest)
#include "movements_controller_test.moc"
