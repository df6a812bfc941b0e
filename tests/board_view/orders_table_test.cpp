#include "app/modules/home/widgets/order_row_delegates.h"
#include "app/modules/home/widgets/orders_table.h"
#include "support/core/board_orders.h"
#include "support/core/fake_clock.h"
#include "support/core/test_registry.h"
#include "support/ui/screenshots.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using pos::test::boardOrder;
using M = OrderRowsModel;

namespace {

int columnsWidth(const QTableView& table) {
    int sum = 0;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        sum += table.columnWidth(column);
    return sum;
}

void paintNow(QWidget& widget) {
    widget.repaint();
    QCoreApplication::processEvents();
}

} // namespace

class OrdersTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowActions() {
        pos::test::FakeClock clock;
        OrdersTable table(clock);
        table.setLayoutDirection(Qt::RightToLeft);
        table.resize(1000, 500);
        table.rows().setOrders({boardOrder(), boardOrder("x", R"({"id":813})")});
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QSignalSpy opened(&table, &OrdersTable::openRequested);
        QSignalSpy printed(&table, &OrdersTable::printRequested);

        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          table.visualRect(table.model()->index(1, M::codeColumn)).center());
        const QRect actions = table.visualRect(table.model()->index(0, M::actionsColumn));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          ActionsDelegate::viewButton(actions, Qt::RightToLeft).center());
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          ActionsDelegate::printButton(actions, Qt::RightToLeft).center());
        // Between the two buttons nothing happens.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, actions.center());
        QCOMPARE(opened.count(), 2);
        QCOMPARE(opened.at(0).at(0).toInt(), 813);
        QCOMPARE(opened.at(1).at(0).toInt(), 812);
        QCOMPARE(printed.count(), 1);
        QCOMPARE(printed.at(0).at(0).toInt(), 812);
    }

    // The table takes the focus; the arrows move its current row and leave the picked row, which
    // is the host's, alone.
    void arrowsMoveTheCurrentRow() {
        pos::test::FakeClock clock;
        OrdersTable table(clock);
        table.resize(1000, 500);
        table.rows().setOrders(
            {boardOrder(), boardOrder("x", R"({"id":813})"), boardOrder("x", R"({"id":814})")});
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QCOMPARE(table.focusPolicy(), Qt::StrongFocus);
        table.setCurrentIndex(table.model()->index(0, M::codeColumn));
        QTest::keyClick(&table, Qt::Key_Down);
        QTest::keyClick(&table, Qt::Key_Down);
        QCOMPARE(table.currentIndex().row(), 2);
        QTest::keyClick(&table, Qt::Key_Up);
        QCOMPARE(table.currentIndex().row(), 1);
        QCOMPARE(table.pickedRow(), std::nullopt);

        // The current row's frame, for looking at.
        const QString pictures = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        if (pictures.isEmpty())
            return;
        table.setLayoutDirection(Qt::RightToLeft);
        QApplication::setActiveWindow(&table);
        table.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&table));
        QVERIFY(pos::test::grabToPng(&table, pictures + QStringLiteral("/table_current_row.png")));
    }

    void widthsAndSidewaysScrolling() {
        pos::test::FakeClock clock;
        OrdersTable table(clock);
        table.rows().setOrders({boardOrder()});
        table.resize(1000, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QCOMPARE(columnsWidth(table), table.viewport()->width());
        // The orders column is three small columns wide.
        QCOMPARE(table.columnWidth(M::linesColumn) / 3, table.columnWidth(M::codeColumn));
        QVERIFY(table.horizontalHeader()->isVisible());
        QVERIFY(!table.verticalHeader()->isVisible());

        table.resize(420, 400);
        QCoreApplication::processEvents();
        QCOMPARE(columnsWidth(table), 600);
        QVERIFY(table.horizontalScrollBar()->maximum() > 0);
        // A reload keeps the widths.
        table.rows().setOrders({boardOrder(), boardOrder()});
        QCOMPARE(columnsWidth(table), 600);
    }

    void countersStartWhenTheirRowIsDrawn() {
        pos::test::FakeClock clock;
        OrdersTable table(clock);
        std::vector<OrderModel> orders(60, boardOrder("2024-03-07T11:29:30"));
        orders.back() = boardOrder("unreadable", R"({"id":999})");
        table.rows().setOrders(orders);
        table.resize(1000, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        paintNow(table);
        const auto shown = [&](int row) {
            return table.model()->index(row, M::orderTimeColumn).data().toString();
        };
        QCOMPARE(shown(0), QStringLiteral("30"));

        clock.advance(5min); // the last row has not been on the screen yet
        QCOMPARE(shown(0), QStringLiteral("35"));
        table.scrollToBottom();
        paintNow(table);
        QCOMPARE(shown(59), QStringLiteral("0"));
        clock.advance(59s);
        QCOMPARE(shown(59), QStringLiteral("0"));
        clock.advance(1s);
        QCOMPARE(shown(59), QStringLiteral("1"));
    }

    void dueCountersAreRedrawn() {
        pos::test::FakeClock clock;
        OrdersTable table(clock);
        table.rows().setOrders({boardOrder()});
        table.resize(1000, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        paintNow(table);
        QSignalSpy changed(table.model(), &QAbstractItemModel::dataChanged);
        clock.advance(59s);
        QCOMPARE(changed.count(), 0);
        clock.advance(1s);
        QCOMPARE(changed.count(), 1);
        paintNow(table); // drawn: no more reminders until the next minute
        clock.advance(30s);
        QCOMPARE(changed.count(), 1);
    }
};

POS_TEST(OrdersTableTest)

#include "orders_table_test.moc"
