/*
 * Runs the whole demo application through one sale and its return. The scan fills the cart, the
 * confirm button stores the order and prints a receipt, and the receipt's text yields the number
 * under which the stored order is read back. That number then feeds the return screen, so a stage
 * can start only when the one before it has finished.
 */
#include "app/data/online/data_parser_orders.h"
#include "app/modules/new_order/new_order_controller.h"
#include "app/modules/new_order/new_order_view.h"
#include "app/modules/sales_return/sales_return_controller.h"
#include "app/my_app.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/ui/route_host.h"
#include "support/core/await.h"
#include "support/core/pdf_text.h"
#include "support/core/printing_fixture.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/demo_app.h"
#include "support/ui/screenshots.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>
#include <cmath>

// The demo market's cashier sells a scanned bottle of oil, prints its receipt, then takes it
// back.
class MarketDemoTest : public QObject {
    Q_OBJECT

    static NewOrderController& till() { return *pos::Registry::find<NewOrderController>(); }

    // Blocks until the details request is answered. The result is empty when the reply held no
    // order, so callers check it before they read a field.
    static std::optional<Order> orderOf(qint64 id) {
        const OrderDetailsModel details = pos::test::await(DataParser().getOrderDetails(id));
        return details.order;
    }

    // The stored order's number, as the receipt's first line gives it.
    static qint64 placedOrderOf(const QString& receipt) {
        // Expects a receipt with its spaces already removed, so that the digits follow the word
        // directly. 0 means that the word is missing or that no digit follows it.
        const int at = receipt.indexOf(QStringLiteral("مسلسل"));
        if (at < 0)
            return 0;
        // The word has 5 letters, so at + 5 is the first character after it. With the word at 10
        // and 123 behind it, end runs from 15 to 18 and mid takes 3 characters.
        int end = at + 5;
        while (end < receipt.size() && receipt[end].isDigit())
            ++end;
        return receipt.mid(at + 5, end - at - 5).toLongLong();
    }

private Q_SLOTS:
    void initTestCase() { MyApp::applyTheme(); }

    void scanSellAndReturn() {
        printing::CaptureFolder capture;
        pos::test::DemoApp demo(QSize(1400, 900), QStringLiteral("market.cashier"));
        QVERIFY(demo.isReady());
        auto& stack = pos::RouteStack::instance();
        QTRY_COMPARE(stack.names().last(), QStringLiteral("/new-order"));
        QWidget& window = demo.app().window();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(!till().units().empty());
        QVERIFY(pos::test::waitForRequestsToEnd());

        for (const QChar c : QStringLiteral("6221000000036"))
            QTest::keyClick(window.windowHandle(), c.toLatin1());
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        QTRY_COMPARE(till().cart.rows().size(), size_t(1));
        QCOMPARE(till().cart.rows().front()->meal.id, OptInt(6));
        // Read before the sale is confirmed, because confirming empties the cart this total is
        // made of.
        const QString total = window.findChild<QLabel*>(QStringLiteral("marketGrandTotal"))->text();
        pos::test::screenshotIfAsked(&window, QStringLiteral("market-demo"));

        window.findChild<QPushButton*>(QStringLiteral("confirmAndPrint"))->click();
        QTRY_COMPARE(capture.files().size(), 1);
        QTRY_VERIFY(till().cart.rows().empty());
        QCOMPARE(stack.names().last(), QStringLiteral("/new-order"));
        // pdftotext may break an Arabic word where its letters join.
        const QString receipt = pos::test::pdfText(capture.path() + '/' + capture.files().front())
                                    .remove(QLatin1Char(' '));
        QVERIFY2(receipt.contains(QStringLiteral("زيتعبادالشمس")), qPrintable(receipt));
        // The receipt's total is the till's, taxes included, as a whole number (96.90 gives 97).
        const QRegularExpressionMatch shown =
            QRegularExpression(QStringLiteral("[0-9]+(\\.[0-9]+)?")).match(total);
        QVERIFY2(shown.hasMatch(), qPrintable(total));
        const QString whole = QString::number(std::llround(shown.captured().toDouble()));
        QVERIFY2(receipt.contains(QStringLiteral("الإجمالي") + whole), qPrintable(receipt));
        const qint64 sold = placedOrderOf(receipt);
        QVERIFY(sold > 0);
        const std::optional<Order> sale = orderOf(sold);
        QVERIFY(sale);
        QCOMPARE(sale->orderStatus, OptText(QStringLiteral("picked_up")));
        // The bottle sold is already off the stock: 35 here, and 36 once the return below has put
        // it back.
        QCOMPARE(sale->details->front().foodDetails->availableQty.toDouble(), 35.0);

        // Taken back: a return of a negative line, and the bottle in stock again.
        QVERIFY(stack.push(QStringLiteral("/sales-return")));
        // Looked up after the push, since the result is dereferenced at once and needs the return
        // screen's controller to be registered.
        SalesReturnController& back = *pos::Registry::find<SalesReturnController>();
        back.serialController.setText(QString::number(sold));
        pos::test::await(back.getOrderDetails());
        QCOMPARE(back.returnLines().size(), size_t(1));
        pos::test::screenshotIfAsked(&window, QStringLiteral("sales-return-demo"));
        pos::test::await(back.placeReturnOrder());
        QVERIFY(back.returnLines().empty());
        // The return is an order of its own, looked for under the next number, so no other order
        // may be placed between the sale and this read.
        const std::optional<Order> refund = orderOf(sold + 1);
        QVERIFY(refund);
        QCOMPARE(refund->orderStatus, OptText(QStringLiteral("returned")));
        QCOMPARE(refund->details->front().quantity->toDouble(), -1.0);
        QCOMPARE(refund->details->front().foodDetails->availableQty.toDouble(), 36.0);
    }
};

POS_TEST(MarketDemoTest)
#include "market_demo_test.moc"
