/*
 * Drives the printing window with real mouse clicks and checks what follows: the requests sent,
 * the files or jobs printed, and the overlays left showing. init() gives each test its own
 * back-end and main window, and open() brings up order 5 and waits for its preview. A test that
 * needs a board signs it in and settles it before opening the window. Where the requests have to
 * be exact, the list is cleared after the window has loaded, so that its own reads are not
 * counted.
 */
#include "app/modules/printing/printing_window_controller.h"
#include "app/modules/printing/widgets/order_preview.h"
#include "app/modules/printing/widgets/printing_window.h"
#include "app/my_app.h"
#include "platform/ui/overlay.h"
#include "platform/ui/overlay_host.h"
#include "support/core/await.h"
#include "support/core/board_fixture.h"
#include "support/core/fake_backend.h"
#include "support/core/fake_print_service.h"
#include "support/core/flush.h"
#include "support/core/printing_fixture.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/screenshots.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace pos::test;

namespace {

const QString kDetails = QStringLiteral("v1/vendor/order-details");
const QString kOrderStatusPath = QStringLiteral("v1/vendor/update-order-status");
const QString kOrders = QStringLiteral("v1/vendor/all-orders");
// The two vendors stand for the window's two modes: is_restaurant is 1 here and 0 in kMarket, and
// the kitchen button and the kitchen part of the preview depend on it.
const QByteArray kRestaurant = R"({"name": "مطعم التجربة", "is_restaurant": 1,
    "phone": "0225551234", "meta_description": "أطيب أكل بيتي"})";
const QByteArray kMarket = R"({"name": "ماركت التجربة", "is_restaurant": 0,
    "phone": "0225559876", "meta_description": "كل ما يلزم البيت"})";

// The patch is a JSON object that varies the standard order, such as {"active": 0}; the default
// changes nothing.
QByteArray detailsReply(const char* patch = "{}") {
    return QByteArray::fromStdString(nlohmann::json{{"order", printing::orderJson(patch)}}.dump());
}

// The label's text without the direction isolates around its value.
QString plain(QString text) {
    // U+2068 opens an isolate and U+2069 closes it. Both are invisible but count as characters, so
    // a label showing "الإجمالي: 130" would not equal that string with them left in.
    text.remove(QChar(0x2068));
    text.remove(QChar(0x2069));
    return text;
}

} // namespace

// The printing window over a main window, against a fake back-end; what it prints goes to a
// capture folder or to a fake printer.
class PrintingWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<printing::PrintWorld> world_;
    // Borrowed from world_ and replaced along with it in init().
    FakeBackend* backend_ = nullptr;
    // The main window that the overlays open over; cleanup() destroys it before the back-end.
    std::unique_ptr<QWidget> window_;

    // The window of order 5 once its order is in.
    PrintingWindow* open() {
        // The preview exists only once the order has been read, so waiting for it also waits for
        // the reply. Callers use the returned window without a null check, and QVERIFY cannot be
        // used in a function that returns a value, hence the qFatal. A test that expects the read
        // to fail has to call showPrintingWindow() itself.
        showPrintingWindow(5);
        pos::Overlay* overlay = topOverlay();
        auto* window = overlay ? qobject_cast<PrintingWindow*>(overlay->content()) : nullptr;
        if (!window || !QTest::qWaitFor([window] { return window->findChild<OrderPreview*>(); }))
            qFatal("the printing window did not show its order");
        return window;
    }

    // Requests as "METHOD path" in the order they were recorded, for example "GET
    // v1/vendor/all-orders".
    QList<QByteArray> sent() const {
        QList<QByteArray> all;
        for (const RecordedRequest& request : backend_->requests())
            all << request.method + ' ' + request.path.toUtf8();
        return all;
    }

    // Needs a window whose preview is already there, as open() guarantees; the preview is
    // dereferenced unchecked.
    static QStringList previewTexts(const PrintingWindow* window) {
        QStringList texts;
        for (const QLabel* label : window->findChild<OrderPreview*>()->findChildren<QLabel*>())
            texts << plain(label->text());
        return texts;
    }

    // Null when the window has no such button, which is how the tests check that a print is not
    // offered.
    static QPushButton* button(const PrintingWindow* window, const char* name) {
        return window->findChild<QPushButton*>(QString::fromUtf8(name));
    }

    // Matches the opening words only, so the rest of the note can change without breaking the
    // tests.
    static bool showsNote(const PrintingWindow* window) {
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("في حالة طباعة فاتورة العميل")))
                return true;
        return false;
    }

private Q_SLOTS:
    // Once for the whole class, before the first window is built.
    void initTestCase() { MyApp::applyTheme(); }

    // The replies are in place before a test can open a window or sign in a board. They are
    // defaults: a test that needs another order replaces the details reply before opening its
    // window.
    void init() {
        world_ = std::make_unique<printing::PrintWorld>();
        backend_ = &world_->backend;
        backend_->reply("GET", kDetails, 200, detailsReply());
        backend_->reply("GET", kOrders, 200, "[]");
        window_ = std::make_unique<QWidget>();
        window_->resize(1400, 900);
        // Owned by window_ through Qt's parent link, so it needs no delete and goes when cleanup()
        // resets the window.
        new pos::OverlayHost(window_.get(), pos::test::overlayClock());
        window_->show();
    }

    // The order matters: the window goes first, then the board, then the requests still running
    // are waited for, and only then does the back-end that answers them go away.
    void cleanup() {
        window_.reset();
        board::signOut();
        QVERIFY(waitForRequestsToEnd());
        world_.reset();
    }

    // Restaurant mode, an order still to collect: both prints, the note and both parts of the
    // preview. The client receipt marks the order, prints, reloads the board and closes.
    void restaurant() {
        printing::ownerBoard(kRestaurant);
        printing::settleBoard(*backend_);
        const printing::CaptureFolder capture;
        PrintingWindow* window = open();
        QCOMPARE(window->property("orderId").toInt(), 5);
        QVERIFY(button(window, "kitchenButton"));
        QVERIFY(showsNote(window));
        const QStringList texts = previewTexts(window);
        // The notes heading appears once in each part of the preview, so 2 means both the kitchen
        // and the client part are shown; market() expects 1.
        QCOMPARE(texts.count(QStringLiteral("ملاحظات")), 2);
        QVERIFY(texts.contains(QStringLiteral("Omar Saleh")));
        QVERIFY(texts.contains(QStringLiteral("الساعة: 2:5 PM")));

        // Drops the read of the order itself, so that the first request left is the status update.
        backend_->clearRequests();
        QTest::mouseClick(button(window, "clientButton"), Qt::LeftButton);
        QTRY_VERIFY(showingOverlays().isEmpty());
        // Polled, because the board's reload may reach the back-end after the window has closed.
        QTRY_VERIFY(sent().contains("GET " + kOrders.toUtf8()));
        QCOMPARE(sent().first(), "PUT " + kOrderStatusPath.toUtf8());
        QVERIFY(backend_->requests()[0].body.contains(R"("status":"picked_up")"));
        QCOMPARE(capture.files(), QStringList{"0001.pdf"});
    }

    // The kitchen ticket marks the order "processing" and closes, leaving the board alone.
    void kitchen() {
        printing::ownerBoard(kRestaurant);
        printing::settleBoard(*backend_);
        const printing::CaptureFolder capture;
        PrintingWindow* window = open();
        backend_->clearRequests();
        QTest::mouseClick(button(window, "kitchenButton"), Qt::LeftButton);
        QTRY_VERIFY(showingOverlays().isEmpty());
        // Compares the whole list, so a reload of the board or a second status update recorded by
        // now would fail here.
        QCOMPARE(sent(), QList<QByteArray>{"PUT " + kOrderStatusPath.toUtf8()});
        QVERIFY(backend_->last().body.contains(R"("status":"processing")"));
        QCOMPARE(capture.files(), QStringList{"0001.pdf"});
    }

    // Market mode: no kitchen ticket, neither printed nor previewed.
    void market() {
        printing::ownerBoard(kMarket);
        printing::settleBoard(*backend_);
        PrintingWindow* window = open();
        QVERIFY(!button(window, "kitchenButton"));
        QVERIFY(button(window, "clientButton"));
        QCOMPARE(previewTexts(window).count(QStringLiteral("ملاحظات")), 1);
    }

    // A cashier and an order no longer active: the preview alone, without an owner's name.
    void previewAlone() {
        // Takes the place of the reply set in init(), and has to come before open(), which reads
        // the order at once.
        backend_->reply("GET", kDetails, 200, detailsReply(R"({"active": 0})"));
        printing::employeeBoard(kRestaurant);
        printing::settleBoard(*backend_);
        PrintingWindow* window = open();
        QVERIFY(!button(window, "kitchenButton"));
        QVERIFY(!button(window, "clientButton"));
        QVERIFY(!showsNote(window));
        QVERIFY(!previewTexts(window).contains(QStringLiteral("Omar Saleh")));
    }

    // "shown" lists complete label texts, while "hidden" is the start of a label that must not
    // appear, or empty when there is nothing to rule out. With an address, 130 plus a delivery of
    // 20.0 gives the net 150; without one, the delivery line goes and the total is 150 as well.
    // Three items of quantity 1 count as 3.00.
    void previewAmounts_data() {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("hidden");
        QTest::newRow("delivery") << QByteArray("{}")
                                  << QStringList{"الإجمالي: 130", "التوصيل: 20.0",
                                                 "صافي القيمة: 150", "عدد الاصناف: 3.50"}
                                  << QString();
        QTest::newRow("no address")
            << QByteArray(R"({"address": null})")
            << QStringList{"الإجمالي: 150", "صافي القيمة: 150"} << QStringLiteral("التوصيل: ");
        QTest::newRow("three single items")
            << QByteArray(R"({"details": [{"price": 5, "quantity": 1}, {"price": 5,
                "quantity": 1}, {"price": 5, "quantity": 1}]})")
            << QStringList{"عدد الاصناف: 3.00"} << QString();
    }

    void previewAmounts() {
        QFETCH(QByteArray, patch);
        QFETCH(QStringList, shown);
        QFETCH(QString, hidden);
        backend_->reply("GET", kDetails, 200, detailsReply(patch.constData()));
        printing::ownerBoard(kRestaurant);
        printing::settleBoard(*backend_);
        const QStringList texts = previewTexts(open());
        for (const QString& text : shown)
            QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
        // Every string starts with the empty string, so without this guard the rows that hide
        // nothing would fail on their first label.
        if (!hidden.isEmpty())
            for (const QString& text : texts)
                QVERIFY2(!text.startsWith(hidden), qPrintable(text));
    }

    // Without a board the receipt still prints, and the window stays open.
    void withoutBoard() {
        // No board is signed in here, unlike in restaurant(), where the same click ends with the
        // window closed and the board reloaded.
        const printing::CaptureFolder capture;
        PrintingWindow* window = open();
        QTest::mouseClick(button(window, "clientButton"), Qt::LeftButton);
        QTRY_COMPARE(capture.files(), QStringList{"0001.pdf"});
        // The file can be there before the controller has finished. Waiting for it keeps the two
        // checks below from passing merely because the closing and the reload had not happened
        // yet.
        QVERIFY(QTest::qWaitFor([window] { return !window->controller().isPrinting(); }));
        QCOMPARE(showingOverlays().size(), 1);
        QVERIFY(!sent().contains("GET " + kOrders.toUtf8()));
    }

    // A failed print says so and keeps the window and the board as they were.
    void failedPrint() {
        printing::ownerBoard(kRestaurant);
        printing::settleBoard(*backend_);
        FakePrintService printer;
        // Makes the fake printer fail the job; the user sees the window's own message, not this
        // text.
        printer.failure = "out of paper";
        PrintingWindow* window = open();
        QTest::mouseClick(button(window, "clientButton"), Qt::LeftButton);
        // The printing window and the message on top of it.
        QTRY_COMPARE(showingOverlays().size(), 2);
        QVERIFY(overlayTexts(topOverlay()).contains(QStringLiteral("تعذرت الطباعة")));
        // The button is usable again after the failure, so the user can retry.
        QVERIFY(button(window, "clientButton")->isEnabled());
        QVERIFY(!sent().contains("GET " + kOrders.toUtf8()));
    }

    // A failed read says so; the window waits on its indicator.
    void failedRead() {
        // The reply has status 200 but carries no order, so the failure comes from its content and
        // not from the HTTP status.
        backend_->reply("GET", kDetails, 200, R"({"message": "no such order"})");
        showPrintingWindow(5);
        QTRY_COMPARE(showingOverlays().size(), 2);
        QVERIFY(overlayTexts(topOverlay()).contains(QStringLiteral("تعذر تحميل بيانات الطلب")));
        // The first overlay is the printing window, underneath the message; without a preview it
        // has not moved on to showing an order.
        QVERIFY(!showingOverlays().first()->content()->findChild<OrderPreview*>());
    }

    // One print at a time: the buttons wait for the running one; a second press prints nothing.
    void onePrintAtATime() {
        printing::ownerBoard(kRestaurant);
        printing::settleBoard(*backend_);
        FakePrintService printer;
        // The job is recorded but does not end until release(), which keeps the window in its
        // printing state for the checks between.
        printer.hold = true;
        PrintingWindow* window = open();
        QPushButton* client = button(window, "clientButton");
        QTest::mouseClick(client, Qt::LeftButton);
        QTRY_COMPARE(printer.jobs.size(), size_t(1));
        QVERIFY(!client->isEnabled());
        QVERIFY(!button(window, "kitchenButton")->isEnabled());
        // Both presses land on disabled buttons. The job count is checked again after the window
        // has closed, when a print queued by either press would have shown up.
        QTest::mouseClick(client, Qt::LeftButton);
        QTest::mouseClick(button(window, "kitchenButton"), Qt::LeftButton);
        printer.release();
        QTRY_VERIFY(showingOverlays().isEmpty());
        QCOMPARE(printer.jobs.size(), size_t(1));
    }

    // Closed while its order is read, then while it prints: the late ends find nothing to
    // update; the receipt's board still reloads.
    void closedEarly() {
        printing::ownerBoard(kRestaurant);
        printing::settleBoard(*backend_);
        // One late reply is a good order and the other is broken JSON, so both the success and the
        // failure path end after the window has gone. Neither may open an overlay, not even the
        // message for a failed read.
        for (const ScriptedReply& late :
             {ScriptedReply{200, detailsReply(), "application/json", 300},
              ScriptedReply{200, "{broken", "application/json", 300}}) {
            // Applies to one request only; the open() further down gets the normal reply from
            // init() again.
            backend_->replyOnce("GET", kDetails, late);
            showPrintingWindow(5);
            tapOutside(topOverlay());
            // Carries out the pending deletions now, so that the late reply really finds the
            // window destroyed and not just hidden.
            pos::test::flushDeletes();
            QVERIFY(waitForRequestsToEnd());
            QVERIFY(showingOverlays().isEmpty());
        }

        FakePrintService printer;
        printer.hold = true;
        PrintingWindow* window = open();
        QTest::mouseClick(button(window, "clientButton"), Qt::LeftButton);
        QTRY_COMPARE(printer.jobs.size(), size_t(1));
        tapOutside(topOverlay());
        pos::test::flushDeletes();
        QVERIFY(showingOverlays().isEmpty());
        // Forgets the earlier requests, so the board read found below can only have been made
        // after the printer was released.
        backend_->clearRequests();
        printer.release();
        QTRY_VERIFY(sent().contains("GET " + kOrders.toUtf8()));
        QVERIFY(showingOverlays().isEmpty());
    }

    // Pictures of the window in both modes, wide and narrow.
    void screenshots() {
        const QString path = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        if (path.isEmpty())
            QSKIP("POS_SCREENSHOT_DIR names where the pictures go");
        // Two modes at two widths give four pictures, named like
        // printing-window-restaurant-1400.png.
        for (const auto& [mode, config] :
             {std::pair{"restaurant", kRestaurant}, std::pair{"market", kMarket}}) {
            printing::ownerBoard(config);
            printing::settleBoard(*backend_);
            for (const QSize size : {QSize(1400, 900), QSize(650, 900)}) {
                window_->resize(size);
                PrintingWindow* window = open();
                // Runs the event loop briefly so that pending layout and painting are done before
                // the picture is taken.
                QTest::qWait(50);
                QVERIFY(grabToPng(window_.get(),
                                  QDir(path).filePath(QStringLiteral("printing-window-%1-%2.png")
                                                          .arg(QString::fromUtf8(mode))
                                                          .arg(size.width()))));
                // Closes this window before the next size, so each picture shows a single printing
                // window.
                tapOutside(topOverlay());
                pos::test::flushDeletes();
                Q_UNUSED(window);
            }
            // Ends this mode's board before the next vendor signs in.
            board::signOut();
        }
    }
};

POS_TEST(PrintingWindowTest)
#include "printing_window_test.moc"
