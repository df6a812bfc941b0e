/*
 * Shows an orders table in a real window and drives it with clicks, keys, resizes and a clock
 * moved by hand. Results are read from its signals, its column widths, the model's text and the
 * pixels it draws. Each test fills the rows, shows the table and waits until the window is
 * exposed, because cell rectangles, clicks and drawn pixels mean little before that. Painting is
 * part of the behaviour under test: a row without a readable time starts counting when it is first
 * drawn, and drawing also settles a reminder that a counter is due.
 */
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

// Adds up the columns as laid out, so the sum can be compared with the viewport: equal means they
// fill it, larger means the table scrolls sideways.
int columnsWidth(const QTableView& table) {
    int sum = 0;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        sum += table.columnWidth(column);
    return sum;
}

// repaint() draws at once instead of queuing an update, and the event loop then handles what was
// already waiting. Tests that depend on a row having been drawn call this before they read or
// advance anything.
void paintNow(QWidget& widget) {
    widget.repaint();
    QCoreApplication::processEvents();
}

// How many pixels of `area` in `picture` pass `test`.
template <typename Test> int pixelsWhere(const QImage& picture, const QRect& area, Test test) {
    // QRect's bottom() and right() are the last pixels inside the area, hence <= in both loops: a
    // height of 10 from 0 ends at 9. The area must lie within the picture, and an empty one counts
    // 0.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(QColor(picture.pixel(x, y))) ? 1 : 0;
    return count;
}

// Wide enough to take in the softened edges of red letters, yet grey such as 160, 160, 160 fails
// on green and blue.
bool reddish(const QColor& colour) {
    return colour.red() > 150 && colour.green() < 110 && colour.blue() < 110;
}

// Lightness runs from 0 for black to 255 for white, so this picks out dark text on a light ground.
bool dark(const QColor& colour) {
    return colour.lightness() < 128;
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
        // Row 0 keeps the template's id 812 and row 1 is 813, so a signal's argument tells which
        // row was hit.
        table.rows().setOrders({boardOrder(), boardOrder("x", R"({"id":813})")});
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QSignalSpy opened(&table, &OrdersTable::openRequested);
        QSignalSpy printed(&table, &OrdersTable::printRequested);

        // visualRect() gives viewport coordinates, so the clicks go to the viewport and not to the
        // table around it. A click on an ordinary cell opens its row.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          table.visualRect(table.model()->index(1, M::codeColumn)).center());
        // The delegate works out where its buttons lie from the cell and the direction, which must
        // be the one set on the table; with the other direction the clicks could land on the wrong
        // button.
        const QRect actions = table.visualRect(table.model()->index(0, M::actionsColumn));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          ActionsDelegate::viewButton(actions, Qt::RightToLeft).center());
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          ActionsDelegate::printButton(actions, Qt::RightToLeft).center());
        // Between the two buttons nothing happens.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, actions.center());
        // Four clicks give two openings, the code cell of 813 and then the view button of 812, and
        // one print.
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
        // Starts on row 0: two steps down reach row 2, and one up returns to row 1.
        table.setCurrentIndex(table.model()->index(0, M::codeColumn));
        QTest::keyClick(&table, Qt::Key_Down);
        QTest::keyClick(&table, Qt::Key_Down);
        QCOMPARE(table.currentIndex().row(), 2);
        QTest::keyClick(&table, Qt::Key_Up);
        QCOMPARE(table.currentIndex().row(), 1);
        QCOMPARE(table.pickedRow(), std::nullopt);

        // The current row's frame, for looking at.
        const QString pictures = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        // Without the variable the test ends here as passed; the rest only makes a picture.
        if (pictures.isEmpty())
            return;
        table.setLayoutDirection(Qt::RightToLeft);
        // The picture is taken once the window is active and the table has the focus, so that the
        // current row looks as it does during keyboard use.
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
        // With room to spare the columns fill the viewport exactly, with no gap and no overflow.
        QCOMPARE(columnsWidth(table), table.viewport()->width());
        // The orders column is three small columns wide.
        QCOMPARE(table.columnWidth(M::linesColumn) / 3, table.columnWidth(M::codeColumn));
        QVERIFY(table.horizontalHeader()->isVisible());
        QVERIFY(!table.verticalHeader()->isVisible());

        table.resize(420, 400);
        QCoreApplication::processEvents();
        // Below 600 pixels the columns stop shrinking, so a table 420 wide has to scroll sideways.
        QCOMPARE(columnsWidth(table), 600);
        QVERIFY(table.horizontalScrollBar()->maximum() > 0);
        // A reload keeps the widths.
        table.rows().setOrders({boardOrder(), boardOrder()});
        QCOMPARE(columnsWidth(table), 600);
    }

    // Each cell's text stays inside its cell, at the narrowest widths too: a scheduled order's
    // red mark does not run into the cells beside it, and a long list of products does not run
    // into the row below.
    void textsStayInTheirCells_data() {
        QTest::addColumn<int>("width");
        // At the narrowest the mark goes on the cell's second line, which the row holds whole.
        QTest::addColumn<bool>("markShown");
        QTest::newRow("wide") << 1400 << true;
        QTest::newRow("narrowest") << 600 << true;
    }
    void textsStayInTheirCells() {
        QFETCH(int, width);
        QFETCH(bool, markShown);
        pos::test::FakeClock clock;
        OrdersTable table(clock);
        table.setLayoutDirection(Qt::RightToLeft);
        // Twelve products make the list far longer than an ordinary row, to tempt it into the row
        // below. Both %1 in the pattern are filled by the one arg() call.
        QString lines;
        for (int i = 0; i < 12; ++i)
            lines +=
                QStringLiteral(
                    R"({"id":%1,"quantity":1,"tax_amount":0,"food":{"id":%1,"name":"ساندويتش كفتة"}},)")
                    .arg(i);
        // Drops the comma after the last product, which JSON does not allow before the closing
        // bracket.
        lines.chop(1);
        const QByteArray scheduled = QStringLiteral(R"({"schedule_at":"2024-03-08T12:00:00",)"
                                                    R"("details":[%1]})")
                                         .arg(lines)
                                         .toUtf8();
        // Row 1 has neither products nor a customer, so dark pixels in those two cells could only
        // have spilled over from elsewhere.
        table.rows().setOrders(
            {boardOrder("2024-03-07T11:30:00", scheduled.constData()),
             boardOrder("2024-03-07T11:30:00", R"({"id":813,"details":null,"customer":null})")});
        table.resize(width, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QImage picture = table.viewport()->grab().toImage();
        // Leaves out the two lowest pixel rows, so that what is drawn along the cell's bottom edge
        // is not counted, and cuts the rest to the picture, because a tall row can reach beyond
        // the viewport.
        const auto cell = [&](int row, int column) {
            return table.visualRect(table.model()->index(row, column))
                .adjusted(0, 0, 0, -2)
                .intersected(picture.rect());
        };
        QVERIFY(pos::test::screenshotIfAsked(
            &table, QStringLiteral("orders_table_%1").arg(QTest::currentDataTag())));
        QCOMPARE(pixelsWhere(picture, cell(0, M::customerColumn), reddish), 0);
        QCOMPARE(pixelsWhere(picture, cell(0, M::amountColumn), reddish), 0);
        // The mark belongs to the payment cell; the checks before this one look for red in the
        // customer and amount cells.
        QCOMPARE(pixelsWhere(picture, cell(0, M::paymentColumn), reddish) > 0, markShown);
        // Shows that the products were drawn at all, without which the zero counts for the row
        // below would prove nothing.
        QVERIFY(pixelsWhere(picture, cell(0, M::linesColumn), dark) > 0);
        QCOMPARE(pixelsWhere(picture, cell(1, M::linesColumn), dark), 0);
        QCOMPARE(pixelsWhere(picture, cell(1, M::customerColumn), dark), 0);
    }

    void countersStartWhenTheirRowIsDrawn() {
        pos::test::FakeClock clock;
        OrdersTable table(clock);
        // Sixty rows do not fit into 400 pixels, so the last one stays undrawn until the table is
        // scrolled. Only that row has a time that cannot be read.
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
        // 11:29:30 to 12:00:00 is 30 minutes and 30 seconds, shown as 30.
        QCOMPARE(shown(0), QStringLiteral("30"));

        clock.advance(5min); // the last row has not been on the screen yet
        QCOMPARE(shown(0), QStringLiteral("35"));
        table.scrollToBottom();
        paintNow(table);
        // Still 0 after the five minutes above: the count began with this drawing, not when the
        // orders were set, which would have given 5.
        QCOMPARE(shown(59), QStringLiteral("0"));
        clock.advance(59s);
        QCOMPARE(shown(59), QStringLiteral("0"));
        // Completes the first full minute since the row was drawn: 59 seconds gave 0 and 60 give
        // 1.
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
        // Attached after the first drawing, so changes reported while the table was being set up
        // are not counted.
        QSignalSpy changed(table.model(), &QAbstractItemModel::dataChanged);
        clock.advance(59s);
        QCOMPARE(changed.count(), 0);
        clock.advance(1s);
        // One change at the full minute and none at 59 seconds.
        QCOMPARE(changed.count(), 1);
        paintNow(table); // drawn: no more reminders until the next minute
        clock.advance(30s);
        QCOMPARE(changed.count(), 1);
    }
};

POS_TEST(OrdersTableTest)

#include "orders_table_test.moc"
