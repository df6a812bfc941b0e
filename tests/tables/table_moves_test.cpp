#include "app/core/widgets/main_menus.h"
#include "app/core/widgets/menu_picker.h"
#include "app/data/online/api_request.h"
#include "app/modules/home/home_controller.h"
#include "app/routes/app_pages.h"
#include "platform/core/navigation/registry.h"
#include "platform/core/navigation/route_stack.h"
#include "platform/core/task_launcher.h"
#include "platform/ui/overlay.h"
#include "platform/ui/overlay_host.h"
#include "support/core/await.h"
#include "support/core/board_paths.h"
#include "support/core/fake_backend.h"
#include "support/core/flush.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/screenshots.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

using pos::test::FakeBackend;
using pos::test::ScriptedReply;
using namespace pos::test;

using namespace board_paths;

namespace {

const QString kTransfer = QStringLiteral("v1/vendor/pos/transfer-table");
const QString kMerge = QStringLiteral("v1/vendor/pos/merge-tables");

pos::RouteStack& stack() {
    return pos::RouteStack::instance();
}

MasterData table(qint64 id, const char* name) {
    MasterData entry;
    entry.id = id;
    if (name)
        entry.name = QString::fromUtf8(name);
    return entry;
}

// The dialog a main-menu item opens, chosen the way the bar does.
pos::Overlay* openFromMenu(const QString& caption) {
    for (const pos::MenuItem& item : pos::mainMenus().front().items) {
        if (item.caption == caption) {
            item.action();
            return topOverlay();
        }
    }
    return nullptr;
}

QList<pos::MenuPicker*> pickers(const pos::Overlay* overlay) {
    return overlay->content()->findChildren<pos::MenuPicker*>();
}

QStringList pickerLabels(const pos::Overlay* overlay) {
    QStringList labels;
    for (const pos::MenuPicker* picker : pickers(overlay))
        labels << picker->text();
    return labels;
}

QStringList entriesOf(pos::MenuPicker* picker) {
    QStringList entries;
    for (const QAction* action : picker->openMenu()->actions())
        entries << action->text();
    picker->menu()->close();
    return entries;
}

void choose(const pos::Overlay* overlay, int picker, int entry) {
    pos::MenuPicker* box = pickers(overlay).at(picker);
    box->openMenu()->actions().at(entry)->trigger();
    QCoreApplication::sendPostedEvents();
    box->menu()->close();
}

void pressConfirm(const pos::Overlay* overlay) {
    QVERIFY(pressOverlayButton(const_cast<pos::Overlay*>(overlay), QStringLiteral("تأكيد")));
}

} // namespace

class TableMovesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<QWidget> window;
    HomeController* home = nullptr;

private Q_SLOTS:
    // A board whose profile could not be read (nothing is scripted for it), with tables set by
    // hand, under a main window that shows the dialogs. The failure's alert is dismissed first.
    void init() {
        backend = std::make_unique<FakeBackend>();
        backend->useAsApi();
        ApiRequest::createSignedInClient(QStringLiteral("token"));
        backend->reply("GET", board_paths::kOrders, 200, "[]");
        backend->reply("GET", kDeliveryMen, 200, "[]");

        window = std::make_unique<QWidget>();
        window->resize(1280, 700);
        new pos::OverlayHost(window.get(), pos::test::overlayClock());
        window->show();
        stack().setPages(AppPages::routes());
        stack().clearAndPush(QStringLiteral("/home"));
        home = pos::Registry::find<HomeController>();
        QVERIFY(backend->waitForRequests(2));
        QTRY_COMPARE(showingOverlays().size(), 1);
        QCOMPARE(overlayTexts(topOverlay()).value(0), QStringLiteral("فشلت العملية!"));
        closeOverlays();
        backend->clearRequests();
        home->isLoading.set(false);
        home->occupiedTables.set({table(3, "T1"), table(4, "T2"), table(6, nullptr)});
        home->freeTables.set({table(8, "T5")});
    }

    void cleanup() {
        closeOverlays();
        window.reset();
        stack().clear();
        flushDeletes();
        backend.reset();
    }

    void choosing_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("secondEntries");
        QTest::addColumn<qint64>("secondId");
        QTest::newRow("transfer") << "نقل الطاولات"
                                  << QStringList{"نقل الطاولات", "من طاولة", "الي طاولة"}
                                  << QStringList{"T5"} << qint64(8);
        QTest::newRow("merge") << "دمج طاولتان" << QStringList{"دمج طاولتان", "طاولة 1", "طاولة 2"}
                               << QStringList{"T1", "T2", ""} << qint64(3);
    }

    // The first picker offers the occupied tables, a nameless one as an empty entry; each label
    // follows the board's choice, and a nameless choice shows the prompt.
    void choosing() {
        QFETCH(QString, caption);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, secondEntries);
        QFETCH(qint64, secondId);
        pos::Overlay* dialog = openFromMenu(caption);
        QVERIFY(dialog);
        QCOMPARE(overlayTexts(dialog), texts);
        QCOMPARE(pickerLabels(dialog), (QStringList{"اختر الطاولة", "اختر الطاولة"}));
        QCOMPARE(entriesOf(pickers(dialog).at(0)), (QStringList{"T1", "T2", ""}));
        QCOMPARE(entriesOf(pickers(dialog).at(1)), secondEntries);

        choose(dialog, 0, 1);
        choose(dialog, 1, 0);
        QCOMPARE(home->fromTable()->id, 4);
        QCOMPARE(home->toTable()->id, secondId);
        QCOMPARE(pickerLabels(dialog), (QStringList{"T2", secondEntries.front()}));
        choose(dialog, 0, 2);
        QCOMPARE(home->fromTable()->id, 6);
        QCOMPARE(pickerLabels(dialog).front(), QStringLiteral("اختر الطاولة"));
    }

    void confirm_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("toTable");
        QTest::newRow("transfer") << "نقل الطاولات" << kTransfer << "8";
        QTest::newRow("merge") << "دمج طاولتان" << kMerge << "4";
    }

    // "تأكيد" sends nothing until both tables are chosen; then the move goes out as a signed-in
    // form, and its success reloads the board, closes the dialog and opens the order.
    void confirm() {
        QFETCH(QString, caption);
        QFETCH(QString, path);
        QFETCH(QString, toTable);
        backend->reply("POST", path, 200, R"({"status": true, "data": 42, "message": "ok"})");
        QPointer<pos::Overlay> dialog = openFromMenu(caption);
        choose(dialog, 0, 0);
        pressConfirm(dialog);
        choose(dialog, 1, 1 - int(path == kTransfer));
        pressConfirm(dialog);

        QVERIFY(backend->waitForRequests(2));
        const auto& move = backend->requests().at(0);
        QCOMPARE(move.method, "POST");
        QCOMPARE(move.path, path);
        QCOMPARE(move.parts,
                 (std::vector<pos::http::FormPart>{{"from_table", "3"}, {"to_table", toTable}}));
        QCOMPARE(move.header("Authorization"), "Bearer token");
        QCOMPARE(backend->requests().at(1).path, board_paths::kOrders);

        QCOMPARE(stack().names().last(), QStringLiteral("/order-details"));
        QCOMPARE(std::any_cast<int>(stack().top()->argument()), 42);
        flushDeletes();
        QVERIFY(!dialog);
        QCOMPARE(showingOverlays().size(), 0);
        // The choices outlive the move.
        QCOMPARE(home->fromTable()->id, 3);
    }

    void outcomes_data() {
        QTest::addColumn<bool>("merge");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("alert");   // the refusal's message; null for none
        QTest::addColumn<bool>("moved");      // reloaded and closed
        QTest::addColumn<QString>("details"); // the top route afterwards
        const QByteArray json = "application/json";
        const QString board = QStringLiteral("/home");
        const QString details = QStringLiteral("/order-details");
        QTest::newRow("refused") << false << QByteArray(R"({"status": false, "message": "مشغولة"})")
                                 << json << "مشغولة" << false << board;
        QTest::newRow("merge refused")
            << true << QByteArray(R"({"status": false, "message": "لا يوجد طلب"})") << json
            << "لا يوجد طلب" << false << board;
        QTest::newRow("refused without a message")
            << false << QByteArray(R"({"status": false, "message": 5})") << json << "" << false
            << board;
        QTest::newRow("no status")
            << false << QByteArray(R"({"data": 42})") << json << QString() << false << board;
        QTest::newRow("status 1") << false << QByteArray(R"({"status": 1, "data": 42})") << json
                                  << QString() << false << board;
        QTest::newRow("status as text") << false << QByteArray(R"({"status": "true", "data": 42})")
                                        << json << QString() << false << board;
        QTest::newRow("not JSON") << false << QByteArray("<html>oops</html>")
                                  << QByteArray("text/html") << QString() << false << board;
        QTest::newRow("merged") << true << QByteArray(R"({"status": true, "data": 7})") << json
                                << QString() << true << details;
        QTest::newRow("order id as text")
            << false << QByteArray(R"({"status": true, "data": "42"})") << json << QString() << true
            << board;
        QTest::newRow("no order id")
            << false << QByteArray(R"({"status": true})") << json << QString() << true << board;
        QTest::newRow("order id beyond an int")
            << false << QByteArray(R"({"status": true, "data": 4294967296})") << json << QString()
            << true << board;
    }

    // Only a true "status" moves; false shows the back-end's message over the dialog, which
    // keeps its choices; anything else ends without a word. An order id the details screen
    // cannot take leaves it shut, but the move still reloads the board and closes the dialog.
    void outcomes() {
        QFETCH(bool, merge);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, alert);
        QFETCH(bool, moved);
        QFETCH(QString, details);
        backend->reply("POST", merge ? kMerge : kTransfer, ScriptedReply{200, body, contentType});
        home->fromTable.set(table(3, "T1"));
        home->toTable.set(table(merge ? 4 : 8, merge ? "T2" : "T5"));
        QPointer<pos::Overlay> dialog =
            openFromMenu(QString::fromUtf8(merge ? "دمج طاولتان" : "نقل الطاولات"));

        // A reply without a truth value says nothing to the cashier, but the log hears of it.
        if (!moved && alert.isNull())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without a boolean"));
        await(merge ? home->mergeTable() : home->transferTable());
        flushDeletes();

        QCOMPARE(home->isLoading(), moved);
        QCOMPARE(stack().names().last(), details);
        QCOMPARE(bool(dialog), !moved);
        if (alert.isNull()) {
            QCOMPARE(showingOverlays().size(), moved ? 0 : 1);
        } else {
            QCOMPARE(showingOverlays().size(), 2);
            // An empty message leaves the alert with its title alone.
            const QStringList texts =
                alert.isEmpty() ? QStringList{"Error"} : QStringList{"Error", alert};
            QCOMPARE(overlayTexts(topOverlay()), texts);
            QCOMPARE(overlayButtons(topOverlay()), QStringList{"Okay"});
            QCOMPARE(pickerLabels(dialog), (QStringList{"T1", merge ? "T2" : "T5"}));
        }
        if (moved)
            QVERIFY(backend->waitForRequests(2));
    }

    // A second press of "تأكيد" while the first move waits for its slow reply sends nothing; the
    // button is disabled meanwhile and comes back with the refusal.
    void doublePressSendsOnce_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("path");
        QTest::newRow("transfer") << "نقل الطاولات" << kTransfer;
        QTest::newRow("merge") << "دمج طاولتان" << kMerge;
    }
    void doublePressSendsOnce() {
        QFETCH(QString, caption);
        QFETCH(QString, path);
        backend->reply(
            "POST", path,
            {.status = 200, .body = R"({"status": false, "message": "x"})", .delayMs = 300});
        home->fromTable.set(table(3, "T1"));
        home->toTable.set(table(4, "T2"));
        pos::Overlay* dialog = openFromMenu(caption);
        QAbstractButton* confirm = overlayButton(dialog, QStringLiteral("تأكيد"));
        QTest::mouseClick(confirm, Qt::LeftButton);
        QVERIFY(!confirm->isEnabled());
        QTest::mouseClick(confirm, Qt::LeftButton);
        // Even a press that reaches the board (a key, a second dialog) sends nothing.
        pos::launch(home->transferTable(), "second move");
        QTRY_VERIFY(confirm->isEnabled());
        QCOMPARE(backend->requests().size(), size_t(1));
        QCOMPARE(overlayTexts(topOverlay()), (QStringList{"Error", "x"}));
    }

    // A lost connection ends the move silently; the dialog stays.
    void lostConnection() {
        backend->dropConnection("POST", kTransfer);
        home->fromTable.set(table(3, "T1"));
        home->toTable.set(table(8, "T5"));
        QPointer<pos::Overlay> dialog = openFromMenu(QStringLiteral("نقل الطاولات"));
        QVERIFY(transportFailure(home->transferTable()).has_value());
        QVERIFY(dialog);
        QCOMPARE(showingOverlays().size(), 1);
        QCOMPARE(stack().names().last(), QStringLiteral("/home"));
        QVERIFY(!home->isLoading());
    }

    // Both dialogs show the board's two choices, whichever dialog made them.
    void choicesSurviveReopening() {
        pos::Overlay* transfer = openFromMenu(QStringLiteral("نقل الطاولات"));
        choose(transfer, 0, 1);
        choose(transfer, 1, 0);
        tapOutside(transfer);
        flushDeletes();
        QCOMPARE(showingOverlays().size(), 0);

        pos::Overlay* merge = openFromMenu(QStringLiteral("دمج طاولتان"));
        QCOMPARE(pickerLabels(merge), (QStringList{"T2", "T5"}));
        choose(merge, 0, 0);
        merge->close();
        flushDeletes();
        QCOMPARE(pickerLabels(openFromMenu(QStringLiteral("نقل الطاولات"))),
                 (QStringList{"T1", "T5"}));
    }

    // The transfer dialog with both tables chosen, wide and narrow, for looking at its captions.
    void screenshots() {
        const QString path = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        if (path.isEmpty())
            QSKIP("POS_SCREENSHOT_DIR names where the pictures go");
        for (const int width : {1400, 650}) {
            window->resize(width, 900);
            pos::Overlay* transfer = openFromMenu(QStringLiteral("نقل الطاولات"));
            choose(transfer, 0, 1);
            choose(transfer, 1, 0);
            QVERIFY(pos::test::grabToPng(
                window.get(), path + QStringLiteral("/transfer_dialog_%1.png").arg(width)));
            closeOverlays();
            flushDeletes();
        }
    }

    void lateReply_data() {
        QTest::addColumn<bool>("leaveBoard");
        QTest::newRow("dialog closed") << false;
        QTest::newRow("board left") << true;
    }

    // The reply arrives after the dialog, or the whole board, has gone.
    void lateReply() {
        QFETCH(bool, leaveBoard);
        backend->reply("POST", kTransfer, 200, R"({"status": true, "data": 42})");
        home->fromTable.set(table(3, "T1"));
        home->toTable.set(table(8, "T5"));
        QPointer<pos::Overlay> dialog = openFromMenu(QStringLiteral("نقل الطاولات"));
        QCoro::Task<> move = home->transferTable();
        if (leaveBoard)
            stack().clearAndPush(QStringLiteral("/login"));
        else
            dialog->close();
        flushDeletes();

        await(std::move(move));
        QCOMPARE(stack().names().last(),
                 leaveBoard ? QStringLiteral("/login") : QStringLiteral("/order-details"));
        if (leaveBoard) {
            // The dialog outlived its board: its pickers offer nothing and "تأكيد" sends nothing.
            QVERIFY(dialog);
            QCOMPARE(entriesOf(pickers(dialog).at(0)), QStringList{});
            pressConfirm(dialog);
        }
    }
};

POS_TEST(TableMovesTest)

#include "table_moves_test.moc"
