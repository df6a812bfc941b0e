#include "app/data/online/data_parser_orders.h"
#include "app/modules/home/home_controller.h"
#include "app/modules/printing/invoice_printer.h"
#include "support/core/await.h"
#include "support/core/board_fixture.h"
#include "support/core/demo_world.h"
#include "support/core/fake_print_service.h"
#include "support/core/printing_fixture.h"
#include "support/core/test_registry.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <qcoro/qcoronetworkreply.h>

using pos::test::await;

namespace {

// The demo board of `account`, loaded.
HomeController& openBoard(pos::test::DemoWorld& world, const QString& account) {
    if (!world.signIn(account))
        qFatal("the demo refused %s", qPrintable(account));
    HomeController& home = board::open();
    if (!QTest::qWaitFor([&home] { return !home.isLoading() && !home.orders().empty(); }))
        qFatal("the demo board did not load");
    return home;
}

QCoro::Task<QByteArray> fetch(QUrl address) {
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(address)));
    co_await qCoro(reply.get()).waitForFinished();
    co_return reply->readAll();
}

} // namespace

// Printing from the demo's board: the restaurant's own logo on the receipt, the order marked,
// the page in the capture folder; the market has no logo; the invoice page answers.
class DemoPrintingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { board::signOut(); }

    void receipts_data() {
        QTest::addColumn<QString>("account");
        QTest::addColumn<size_t>("pictures");
        QTest::newRow("restaurant") << "demo" << size_t(1);
        QTest::newRow("market") << "market.supervisor" << size_t(0);
    }

    void receipts() {
        QFETCH(QString, account);
        QFETCH(size_t, pictures);
        pos::test::DemoWorld world;
        HomeController& home = openBoard(world, account);
        const qint64 id = *home.orders().front().id;
        const Order order = *await(DataParser().getOrderDetails(id)).order;

        pos::test::FakePrintService printer;
        await(InvoicePrinter().printClientInvoice(order));
        QCOMPARE(printer.jobs.at(0).page.pictures.size(), pictures);
        QCOMPARE(await(DataParser().getOrderDetails(id)).order->orderStatus,
                 QStringLiteral("picked_up"));

        const printing::CaptureFolder capture;
        await(InvoicePrinter().printKitchenInvoice(order));
        QCOMPARE(capture.files(), QStringList{"0001.pdf"});
    }

    void invoicePage() {
        pos::test::DemoWorld world;
        QString site = world.backend.baseUrl().toString();
        site.chop(4);
        const QByteArray page = await(fetch(QUrl(site + QStringLiteral("invoice?order_id=1001"))));
        QVERIFY2(page.contains("<h1>فاتورة الطلب 1001</h1>"), page.constData());
    }
};

POS_TEST(DemoPrintingTest)
#include "demo_printing_test.moc"
