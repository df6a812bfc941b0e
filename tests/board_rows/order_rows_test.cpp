/*
 * Checks the table model behind the board's orders: what each column shows for usual and odd
 * orders, that a long list keeps its order, and when the minute counters turn. Orders come from
 * boardOrder(), which takes a creation time and a JSON patch, and go in through setOrders(). Time
 * is a fake clock standing at 12:00:00 on 2024-03-07, moved by hand, so each expected minute can
 * be worked out. An item model tester watches the model throughout and turns a broken model rule
 * into a test failure.
 */
#include "app/core/constants/colors.h"
#include "app/modules/home/order_rows_model.h"
#include "support/core/board_orders.h"
#include "support/core/fake_clock.h"
#include "support/core/test_registry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using pos::test::boardOrder;
using M = OrderRowsModel;

namespace {

// Makes a broken model rule fail the running test through Qt Test, instead of only being logged or
// ending the program.
constexpr auto kReportToQtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;

QString cell(const M& rows, int row, int column, int role = Qt::DisplayRole) {
    return rows.data(rows.index(row, column), role).toString();
}

// The colour is asked for under the foreground role, apart from the text, so a counter can change
// its colour without a change of column or format.
QColor colour(const M& rows, int row, int column) {
    return rows.data(rows.index(row, column), Qt::ForegroundRole).value<QColor>();
}

} // namespace

class OrderRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        // The amounts end in this suffix, so it is put in place anew for each test and released in
        // cleanup().
        currency_ = std::make_unique<pos::test::ScopedCurrencySuffix>(QStringLiteral("ر.س"));
    }
    void cleanup() { currency_.reset(); }

    void realisticOrder() {
        // Declared before the model so that it is destroyed after it.
        pos::test::FakeClock clock;
        M rows(clock);
        QAbstractItemModelTester tester(&rows, kReportToQtTest);
        rows.setOrders({boardOrder()});
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.columnCount(), 10);
        // The default order was placed at 11:30, hence 30 minutes at noon. It has not been picked
        // up, so the delivery counter shows "--" and not a number, and the actions column has no
        // text.
        const QStringList expected{QStringLiteral("5012"),
                                   QStringLiteral("برجر , بطاطس , "),
                                   QStringLiteral("30"),
                                   QStringLiteral("--"),
                                   QStringLiteral("مؤكد"),
                                   QStringLiteral("تيك اواي"),
                                   QStringLiteral("أحمد\n01001234567"),
                                   QStringLiteral("لم يتم الدفع"),
                                   QStringLiteral("150.0 ر.س"),
                                   QString()};
        for (int column = 0; column < 10; ++column)
            QCOMPARE(cell(rows, 0, column), expected[column]);
        // Thirty minutes is still green; countersKeepTheirOwnPeriod() sees 31 turn red.
        QCOMPARE(colour(rows, 0, M::orderTimeColumn), pos::greenColor);
        // The id under this role is 812, while the first column shows the order code, 5012: the
        // two must not be mixed up.
        QCOMPARE(rows.data(rows.index(0, 0), M::orderIdRole).toInt(), 812);
        const QStringList headings{QStringLiteral("رقم الطلب"),      QStringLiteral("الطلب"),
                                   QStringLiteral("وقت الطلب"),      QStringLiteral("عداد التوصيل"),
                                   QStringLiteral("حالة الطلب"),     QStringLiteral("نوع الطلب"),
                                   QStringLiteral("معلومات العميل"), QStringLiteral("حالة الدفع"),
                                   QStringLiteral("السعر"),          QStringLiteral("الإجراءات")};
        for (int column = 0; column < 10; ++column)
            QCOMPARE(rows.headerData(column, Qt::Horizontal).toString(), headings[column]);
    }

    // Each patch changes a few fields of the default order and leaves the rest, inside nested
    // objects too: taking away the customer's phone keeps the name. The column is the one where
    // the change has to show.
    void oddVariants_data() {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const char* patch, int column, const char* shown) {
            QTest::newRow(name) << QByteArray(patch) << column << QString::fromUtf8(shown);
        };
        row("unknown status", R"({"order_status":"on_the_way"})", M::statusColumn, "غير محدد");
        row("no status", R"({"order_status":null})", M::statusColumn, "غير محدد");
        row("paid", R"({"payment_status":"paid"})", M::paymentColumn, "تم الدفع");
        row("scheduled unpaid", R"({"schedule_at":"2024-03-08 13:00:00"})", M::paymentColumn,
            "لم يتم الدفع  (مجدول)");
        row("scheduled paid", R"({"payment_status":"paid","schedule_at":"2024-03-08 13:00:00"})",
            M::paymentColumn, "تم الدفع  (مجدول)");
        row("decimal amount", R"({"order_amount":245.5})", M::amountColumn, "245.5 ر.س");
        row("whole amount as integer", R"({"order_amount":150})", M::amountColumn, "150.0 ر.س");
        // An amount sent as text is read as a number and formatted anew, so "99.90" loses its last
        // zero, while a whole 150 gains one decimal.
        row("amount as text", R"({"order_amount":"99.90"})", M::amountColumn, "99.9 ر.س");
        // Name and phone are joined by a line break that stays even when both are missing.
        row("no customer", R"({"customer":null})", M::customerColumn, "\n");
        row("customer without phone", R"({"customer":{"phone":null}})", M::customerColumn,
            "أحمد\n");
        // Each order line is followed by " , ", the last one included, so a line without a product
        // leaves just the separator.
        row("line without product", R"({"details":[{"quantity":1,"tax_amount":0}]})",
            M::linesColumn, " , ");
        row("no lines", R"({"details":null})", M::linesColumn, "");
        row("dine-in", R"({"order_type":"pos"})", M::typeColumn, "صالة");
        row("delivery", R"({"order_type":"delivery"})", M::typeColumn, "توصيل");
        row("picked up", R"({"picked_up":"2024-03-07T11:55:00"})", M::deliveryTimeColumn, "5");
        // A time that is there but cannot be read counts as 0, unlike an order not picked up,
        // which shows "--".
        row("picked up, unreadable", R"({"picked_up":"soon"})", M::deliveryTimeColumn, "0");
        row("placed, unreadable", R"({"created_at":"yesterday"})", M::orderTimeColumn, "0");
        row("placed, missing", R"({"created_at":null})", M::orderTimeColumn, "0");
        // Ninety seconds ahead is -1.5 minutes, cut towards zero to -1 and not rounded down to -2.
        row("placed in the future", R"({"created_at":"2024-03-07T12:01:30"})", M::orderTimeColumn,
            "-1");
    }
    void oddVariants() {
        QFETCH(QByteArray, patch);
        QFETCH(int, column);
        QFETCH(QString, shown);
        pos::test::FakeClock clock;
        M rows(clock);
        QAbstractItemModelTester tester(&rows, kReportToQtTest);
        rows.setOrders({boardOrder("2024-03-07T11:30:00", patch.constData())});
        QCOMPARE(cell(rows, 0, column), shown);
        // The role must agree with the text in every row: true for the two payment texts that end
        // in the mark, false for the others.
        QCOMPARE(rows.data(rows.index(0, column), M::scheduledRole).toBool(),
                 shown.endsWith(M::scheduledMark));
    }

    // A long board's rows are made on several threads: each still shows its own order, in the
    // reply's order.
    void longBoardKeepsEachOrderInItsRow() {
        pos::test::FakeClock clock;
        M rows(clock);
        QAbstractItemModelTester tester(&rows, kReportToQtTest);
        const char* statuses[] = {"pending", "confirmed", "canceled"};
        const QString shownStatuses[] = {QStringLiteral("معلق"), QStringLiteral("مؤكد"),
                                         QStringLiteral("ملغي")};
        std::vector<OrderModel> orders;
        // Each field follows from i in its own way, so a row that took data from another would
        // show it. For i = 4 the id is 5, the code 7004, the amount 4 and the status "confirmed".
        for (int i = 0; i < 1000; ++i)
            orders.push_back(boardOrder(
                "2024-03-07T11:30:00",
                QStringLiteral(R"({"id":%1,"order_code":%2,"order_amount":%3,"order_status":"%4"})")
                    .arg(i + 1)
                    .arg(7000 + i)
                    .arg(i)
                    .arg(QLatin1String(statuses[i % 3]))
                    .toUtf8()
                    .constData()));
        rows.setOrders(orders);
        QCOMPARE(rows.rowCount(), 1000);
        for (int i = 0; i < 1000; ++i) {
            QCOMPARE(rows.data(rows.index(i, 0), M::orderIdRole).toInt(), i + 1);
            QCOMPARE(cell(rows, i, M::codeColumn), QString::number(7000 + i));
            QCOMPARE(cell(rows, i, M::statusColumn), shownStatuses[i % 3]);
            QCOMPARE(cell(rows, i, M::amountColumn), QStringLiteral("%1.0 ر.س").arg(i));
        }
    }

    void countersKeepTheirOwnPeriod() {
        pos::test::FakeClock clock;
        M rows(clock);
        QAbstractItemModelTester tester(&rows, kReportToQtTest);
        // 30 min 30 s old, and an order whose time cannot be read.
        rows.setOrders({boardOrder("2024-03-07T11:29:30"), boardOrder("x", R"({"id":813})")});
        // Made after setOrders(), so only changes of the counters are counted.
        QSignalSpy changed(&rows, &M::dataChanged);
        // The first drawing starts this row's own 60 s period; call it 0 s. Row 1 is drawn at 20 s
        // and so turns at 80 s.
        rows.rowDrawn(0);
        QCOMPARE(cell(rows, 0, M::orderTimeColumn), QStringLiteral("30"));
        clock.advance(20s);
        rows.rowDrawn(1);
        QCOMPARE(cell(rows, 1, M::orderTimeColumn), QStringLiteral("0"));

        // 59 s after the first row was drawn nothing has turned, though the order is 31 min old.
        clock.advance(39s);
        rows.refreshCounters(0, 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(cell(rows, 0, M::orderTimeColumn), QStringLiteral("30"));
        clock.advance(1s);
        // At 60 s row 0 is due, but row 1 was drawn only 40 s ago, so one change is signalled for
        // the two rows asked about.
        rows.refreshCounters(0, 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(cell(rows, 0, M::orderTimeColumn), QStringLiteral("31"));
        QCOMPARE(colour(rows, 0, M::orderTimeColumn), pos::redColor);
        QCOMPARE(cell(rows, 1, M::orderTimeColumn), QStringLiteral("0"));
        clock.advance(20s);
        // No refreshCounters() comes before this: reading the cell at 80 s is enough to turn it. A
        // time that cannot be read starts at 0 and counts up from there.
        QCOMPARE(cell(rows, 1, M::orderTimeColumn), QStringLiteral("1"));

        // A reload keeps the period of an order still on the board and starts a new one afresh.
        rows.rowDrawn(0);
        // The known order moves from row 0 to row 1 and a new one takes its place, so a period has
        // to follow the order and not the row number. The new order is 30 min 25 s old at this
        // point, and its period waits for its first drawing.
        rows.setOrders({boardOrder("2024-03-07T11:30:55", R"({"id":900})"),
                        boardOrder("2024-03-07T11:29:30")});
        clock.advance(30s); // 50 s after the first row's last turn
        rows.rowDrawn(0);
        QCOMPARE(cell(rows, 1, M::orderTimeColumn), QStringLiteral("31"));
        clock.advance(10s);
        // At 120 s the known order is 60 s past its last turn and 32 min 30 s old, so it goes from
        // 31 to 32. A period restarted by the reload or by the drawing at 80 s would still show
        // 31.
        QCOMPARE(cell(rows, 1, M::orderTimeColumn), QStringLiteral("32"));
        // 31 min 5 s old by now, yet its first turn is 60 s after its first drawing.
        QCOMPARE(cell(rows, 0, M::orderTimeColumn), QStringLiteral("30"));
    }

private:
    std::unique_ptr<pos::test::ScopedCurrencySuffix> currency_;
};

POS_TEST(OrderRowsTest)

#include "order_rows_test.moc"
