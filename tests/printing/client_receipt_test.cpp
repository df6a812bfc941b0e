/*
 * Prints client receipts through InvoicePrinter against a fake back-end and checks both the
 * requests that go out and the page that results. A test first opens a board, whose logo is
 * fetched while it settles, then prints an order and waits for the outcome. The outcomes show the
 * order of work: the receipt is built first, the status is sent next, and the page goes to the
 * printer last, so a failure stops the later steps. Page details are read from the job that
 * FakePrintService records, while one test reads a captured PDF instead.
 */
#include "app/modules/printing/invoice_printer.h"
#include "app/modules/printing/roll_documents.h"
#include "page_reading.h"
#include "support/core/await.h"
#include "support/core/board_fixture.h"
#include "support/core/board_orders.h"
#include "support/core/fake_backend.h"
#include "support/core/fake_print_service.h"
#include "support/core/pdf_text.h"
#include "support/core/printing_fixture.h"
#include "support/core/test_registry.h"

#include <QTest>
#include <QTextLayout>
#include <QUuid>

using namespace pos::test;
using page_reading::rowsOf;

namespace {

// Has no leading slash, because it is used both to set replies on the fake back-end and to match
// the recorded request paths, which are written the same way.
const QString kStatus = QStringLiteral("v1/vendor/update-order-status");

// Builds the vendor record the board is opened with. The phone and description given here are
// looked for again on the page in layout(), so the two places must change together.
QByteArray config(const QString& logo) {
    nlohmann::json record = {{"name", "مطعم التجربة"},
                             {"is_restaurant", 1},
                             {"phone", "0225551234"},
                             {"meta_description", "أطيب أكل بيتي"}};
    // The test is for null, not for empty: a null QString leaves the key out of the record, while
    // an empty one still writes it. withoutLogo() has a row for each case.
    if (!logo.isNull())
        record["logo"] = logo.toStdString();
    return QByteArray::fromStdString(record.dump());
}

// The temporary InvoicePrinter lives until the whole expression ends, so it outlasts the wait
// inside failsToPrint. Storing the result first and waiting for it later would destroy the printer
// too early; the await calls below depend on the same form.
bool printFails(const Order& order) {
    return printing::failsToPrint(InvoicePrinter().printClientInvoice(order));
}

} // namespace

// The client receipt from the order to the paper: what is sent around it and what it holds.
class ClientReceiptTest : public QObject {
    Q_OBJECT

    std::unique_ptr<printing::PrintWorld> world_;
    // Points into world_ and is not owned. It is valid only from init() to cleanup(), since
    // resetting world_ destroys the back-end with it.
    FakeBackend* backend_ = nullptr;

    // Joins the two parts without a separator, so the base URL has to end in a slash and the path
    // must not begin with one.
    QString address(const char* path) const { return backend_->baseUrl().toString() + path; }
    // The logo's address, new to the image cache: a port used by an earlier run would otherwise
    // find the picture in it and send nothing.
    QString logoAddress() const {
        return address("logo.png?run=") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }

    // The board's logo is served by the fake back-end as a picture.
    void openBoard() {
        // The reply is set before the board opens, because settling the board is what fetches the
        // logo. A test that calls this therefore starts with "GET logo.png" already in the request
        // log.
        backend_->reply("GET", QStringLiteral("logo.png"), {200, pngBytes({40, 20}), "image/png"});
        printing::ownerBoard(config(logoAddress()));
        printing::settleBoard(*backend_);
    }

    // Lists the requests in the order they arrived, as "METHOD path". The random query of
    // logoAddress() is not part of the path, so expectations can say plain "GET logo.png".
    QList<QByteArray> methods() const {
        QList<QByteArray> sent;
        for (const RecordedRequest& request : backend_->requests())
            sent << request.method + ' ' + request.path.toUtf8();
        return sent;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so replies and
    // recorded requests never carry over from one row to the next.
    void init() {
        world_ = std::make_unique<printing::PrintWorld>();
        backend_ = &world_->backend;
    }

    void cleanup() { world_.reset(); }

    // The logo without the API's headers, then the status, then one page 70 mm wide with the
    // font embedded and the order's words in it.
    void reachesPaper() {
        openBoard();
        // Has to exist before the print starts and stay alive while the file is read, as the PDF
        // is looked up under its path.
        const printing::CaptureFolder capture;
        await(InvoicePrinter().printClientInvoice(printing::order()));

        QCOMPARE(methods(), (QList<QByteArray>{"GET logo.png", "PUT " + kStatus.toUtf8()}));
        QVERIFY(!backend_->requests()[0].hasHeader("Authorization"));
        // Compared byte for byte, so the order of the keys and the explicit null for the reason
        // count too.
        QCOMPARE(backend_->requests()[1].body,
                 QByteArray(R"({"order_id":5,"status":"picked_up","reason":null})"));

        QCOMPARE(capture.files(), QStringList{"0001.pdf"});
        const QString pdf = capture.path() + QStringLiteral("/0001.pdf");
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
        // The PDF gives its size in points: 70 mm / 25.4 * 72 = 198.425. Only the width is fixed
        // here; the height after the "x" is left open.
        QVERIFY2(pdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("198.425 x")),
                 qPrintable(pdfInfo(pdf, QStringLiteral("Page size"))));
        const QStringList fonts = pdfFonts(pdf);
        QCOMPARE(fonts.size(), 1);
        // The spaces around "yes" make it match a column of the font listing and not a part of
        // some name.
        QVERIFY2(fonts[0].startsWith(QStringLiteral("Cairo-Regular")) &&
                     fonts[0].contains(QStringLiteral(" yes ")),
                 qPrintable(fonts[0]));
        // Only Latin words and digits are looked up in the PDF; the Arabic text is compared on the
        // page object in layout(). Minutes have no leading zero, hence "2:5", and the amounts add
        // up as 130 + 20 = 150.
        const QStringList words = pdfTokens(pdf);
        for (const char* word :
             {"A-5", "2024-05-01", "2:5", "PM", "130", "3.50", "20", "150", "Powered", "Morvek"})
            QVERIFY2(words.contains(QString::fromUtf8(word)),
                     qPrintable(QStringLiteral("%1 not in %2").arg(word, words.join(' '))));
        // The footer's address may break over two lines.
        QVERIFY(words.join(QString()).contains(QStringLiteral("https://admin.tendro.example/")));
    }

    // The page as laid out: rows from the right edge, the table from the left.
    void layout() {
        openBoard();
        FakePrintService printer;
        await(InvoicePrinter().printClientInvoice(printing::order()));
        QCOMPARE(printer.jobs.size(), size_t(1));
        QCOMPARE(printer.jobs[0].name, QStringLiteral("Document"));
        const pos::document::Page& page = printer.jobs[0].page;
        QCOMPARE(page.pictures.size(), size_t(1));
        QCOMPARE(page.size.width(), roll_documents::rollWidth);

        // The right edge that the first text of each row must reach. The loop measures the ink and
        // not the box, because a box can be wider than its text and would hide a wrong alignment;
        // half a point is allowed for the shape of the glyphs.
        const qreal right = page_reading::printableRight(page, roll_documents::rollMargin);
        for (const char* first : {"مسلسل: A-5", "التاريخ: 2024-05-01", " نوع الطلب: توصيل",
                                  "اسم عامل التوصيل: Sami", "الإجمالي: 130", "صافي القيمة: 150"}) {
            const auto* text = printing::find(page, QString::fromUtf8(first));
            QVERIFY2(text, first);
            QVERIFY2(qAbs(page_reading::inkRight(*text) - right) < 0.5,
                     qPrintable(QStringLiteral("%1: %2 %3 %4 %5")
                                    .arg(first)
                                    .arg(page_reading::inkRight(*text))
                                    .arg(right)
                                    .arg(text->rect.left())
                                    .arg(text->rect.right())));
        }
        // The second of a row stands 5 pt left of the first.
        const auto* code = printing::find(page, QStringLiteral("مسلسل: A-5"));
        // The code text needs no null check of its own: the loop above has already found the same
        // string, and a failed QVERIFY2 there would have left the test.
        const auto* serial = printing::find(page, QStringLiteral("سيريال: 5"));
        QVERIFY(serial);
        QCOMPARE(serial->rect.right() + 5, code->rect.left());
        // The count at the far left end of its row.
        const auto* count = printing::find(page, QStringLiteral("عدد الاصناف: 3.50"));
        QVERIFY(count);
        QVERIFY2(qAbs(page_reading::inkLeft(*count) - roll_documents::rollMargin) < 0.5,
                 qPrintable(QString::number(page_reading::inkLeft(*count))));

        // Cells are listed from left to right, so the line total comes first and the name last.
        // The price of one is the line total divided by the quantity: 30 / 2 = 15 and 15 / 1.5 =
        // 10.
        const QList<QStringList> table = rowsOf(page, 7);
        QCOMPARE(table.size(), 3);
        QCOMPARE(table[0], (QStringList{"اجمالي", "السعر", "العدد", "اسم الصنف "}));
        QCOMPARE(table[1], (QStringList{"30", "15", "2", "Burger(Large)\nبدون بصل"}));
        QCOMPARE(table[2], (QStringList{"15", "10", "1.5", "Fries\nحار"}));
        const auto* name = printing::find(page, QStringLiteral("Burger(Large)\nبدون بصل"));
        // Two lines mean that the line break in the text really splits the cell and that neither
        // half wraps again.
        QCOMPARE(name->layout->lineCount(), 2);

        // The columns take 2, 2, 2 and 3 ninths of the printable width, from the left.
        const qreal width = roll_documents::rollWidth - 2 * roll_documents::rollMargin;
        // Runs along the columns: each pass adds the share of the column just checked, so an error
        // in one width also shows in the position of the next column.
        qreal left = roll_documents::rollMargin;
        const QStringList headers = table[0];
        for (int c = 0; c < 4; ++c) {
            const auto* cell = printing::find(page, headers[c]);
            const qreal share = (c == 3 ? 3 : 2) / 9.0 * width;
            // The text box is inset by 3 on either side of its column, so it starts 3 further
            // right and is 6 narrower than the column's share.
            QVERIFY2(qAbs(cell->rect.left() - 3 - left) < 0.01, qPrintable(headers[c]));
            QVERIFY2(qAbs(cell->rect.width() + 6 - share) < 0.01, qPrintable(headers[c]));
            left += share;
        }

        // Item notes are run together without a separator, each led by its item's name, and a last
        // text without such a name follows directly.
        QVERIFY(printing::find(page, QStringLiteral("Burger: بدون بصلFries: حارالباب الخلفي")));
        QVERIFY(printing::find(page, QStringLiteral("Omar Saleh")));
        QVERIFY(printing::find(page, QStringLiteral("للتوصيل: 0225551234")));
        QVERIFY(printing::find(page, QStringLiteral("أطيب أكل بيتي")));
        const auto* footer =
            printing::find(page, QStringLiteral("Powered by Morvek https://admin.tendro.example/"));
        QVERIFY(footer);
        // The footer is Latin text with a web address, which would be reordered at its ends if it
        // were laid out from right to left.
        QCOMPARE(footer->direction, Qt::LeftToRight);
    }

    void amounts_data() {
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QStringList>("lines");
        // The goods are the order amount less the delivery charge: 125.5 - 20 = 105.5, shown as
        // 106, while the full 125.5 is shown as 126.
        QTest::newRow("halves away from zero")
            << QByteArray(R"({"order_amount": 125.5, "delivery_charge": 20})")
            << QStringList{"الإجمالي: 106", "التوصيل: 20", "صافي القيمة: 126"};
        // Null amounts count as zero and still give printed rows, not a failure.
        QTest::newRow("nothing to pay")
            << QByteArray(R"({"order_amount": null, "delivery_charge": null})")
            << QStringList{"الإجمالي: 0", "التوصيل: 0", "صافي القيمة: 0"};
        // The count adds up quantities and not lines: 1 + 1 + 1 gives 3.00 here, while the two
        // lines of the default order give 2 + 1.5 = 3.50 in layout().
        QTest::newRow("three single items")
            << QByteArray(R"({"details": [{"price": 10, "quantity": 1}, {"price": 10,
                "quantity": 1}, {"price": 10, "quantity": 1}]})")
            << QStringList{"عدد الاصناف: 3.00"};
        // An empty list is a valid order and prints; a null list is refused, as unbuildable_data()
        // has it.
        QTest::newRow("no lines") << QByteArray(R"({"details": []})")
                                  << QStringList{"عدد الاصناف: 0.00"};
    }

    void amounts() {
        QFETCH(QByteArray, patch);
        QFETCH(QStringList, lines);
        openBoard();
        FakePrintService printer;
        // The patch is JSON text that overrides only the fields it names, so the rest of the
        // receipt comes from the default order.
        await(InvoicePrinter().printClientInvoice(printing::order(patch.constData())));
        const QStringList shown = printing::texts(printer.jobs.at(0).page);
        for (const QString& line : lines)
            QVERIFY2(shown.contains(line), qPrintable(line + " in " + shown.join(" | ")));
    }

    // Cells of lines that give no quantity or a quantity of none.
    void oddQuantities() {
        openBoard();
        FakePrintService printer;
        await(InvoicePrinter().printClientInvoice(
            printing::order(R"({"details": [{"price": 30}, {"price": 30, "quantity": 0}]})")));
        const QList<QStringList> table = rowsOf(printer.jobs.at(0).page, 7);
        QCOMPARE(table.size(), 3);
        // With no quantity the price of one equals the line's 30 and the quantity cell stays
        // blank. The name cell holds just the line break that otherwise parts the name from its
        // note.
        QCOMPARE(table[1], (QStringList{"30", "30", "", "\n"}));
        // A quantity of zero is printed as such, but 30 / 0 has no result, so the price of one is
        // left blank.
        QCOMPARE(table[2], (QStringList{"30", "", "0", "\n"}));
    }

    void withoutAddress() {
        openBoard();
        FakePrintService printer;
        await(InvoicePrinter().printClientInvoice(printing::order(
            R"({"order_type": "take_away", "address": null, "delivery_man": null})")));
        const pos::document::Page& page = printer.jobs.at(0).page;
        // The match is on the start of a text, so the phone row, which has a further letter before
        // the same delivery word, does not count as the delivery charge.
        QVERIFY(printing::startingWith(page, QStringLiteral("رقم العقار")).isEmpty());
        QVERIFY(printing::startingWith(page, QStringLiteral("التوصيل: ")).isEmpty());
        QVERIFY(printing::startingWith(page, QStringLiteral("شارع")).isEmpty());
        // The courier's label stays even though there is no courier; only the name after it is
        // gone.
        QVERIFY(printing::find(page, QStringLiteral("اسم عامل التوصيل: ")));
        QVERIFY(printing::find(page, QStringLiteral(" ")));
    }

    // A receipt that cannot be built sends nothing and prints nothing.
    void unbuildable_data() {
        QTest::addColumn<QByteArray>("patch");
        QTest::newRow("no list of lines") << QByteArray(R"({"details": null})");
        QTest::newRow("no creation time") << QByteArray(R"({"created_at": null})");
        QTest::newRow("creation time no date") << QByteArray(R"({"created_at": "soon"})");
    }

    void unbuildable() {
        QFETCH(QByteArray, patch);
        openBoard();
        FakePrintService printer;
        QVERIFY(printFails(printing::order(patch.constData())));
        // The one request is the logo from openBoard(). No status update follows it, so the order
        // is not marked as picked up when its receipt cannot be built.
        QCOMPARE(methods(), QList<QByteArray>{"GET logo.png"});
        QVERIFY(printer.jobs.empty());
    }

    // Whatever stands in for the logo, the receipt prints without its box.
    void withoutLogo_data() {
        QTest::addColumn<QString>("logo");
        QTest::newRow("none configured") << QString();
        QTest::newRow("empty") << QStringLiteral("");
        QTest::newRow("a local file") << QStringLiteral("file:///etc/passwd");
        QTest::newRow("not found") << QStringLiteral("missing.png");
        QTest::newRow("text bytes") << QStringLiteral("text.png");
    }

    void withoutLogo() {
        QFETCH(QString, logo);
        // Declared as a picture although the body is not one, so the row passes only if the bytes
        // themselves are decoded and not just the content type believed.
        backend_->reply("GET", QStringLiteral("text.png"), {200, "not a picture", "image/png"});
        // Names ending in .png become full addresses on the fake back-end; the other values go in
        // unchanged, which keeps the null one null.
        const bool served = logo.endsWith(QLatin1String(".png"));
        printing::ownerBoard(config(served ? address(logo.toUtf8().constData()) : logo));
        printing::settleBoard(*backend_);
        FakePrintService printer;
        await(InvoicePrinter().printClientInvoice(printing::order()));
        QCOMPARE(printer.jobs.size(), size_t(1));
        QVERIFY(printer.jobs[0].page.pictures.empty());
        // Only the last request is compared, so a logo request before it makes no difference to
        // the row.
        QCOMPARE(methods().last(), "PUT " + kStatus.toUtf8());
    }

    // A refusal still prints; a status that never reached the back-end does not.
    void statusOutcomes() {
        openBoard();
        FakePrintService printer;
        // Serves a single request, which the first receipt uses up. The second one meets the
        // dropped connection, and the job count staying at 1 shows that nothing more was printed.
        backend_->replyOnce("PUT", kStatus, {500, R"({"message": "no"})"});
        await(InvoicePrinter().printClientInvoice(printing::order()));
        QCOMPARE(printer.jobs.size(), size_t(1));

        backend_->dropConnection("PUT", kStatus);
        QVERIFY(printFails(printing::order()));
        QCOMPARE(printer.jobs.size(), size_t(1));
    }

    // A cancelled dialog is no failure; a refusing printer is.
    void printerOutcomes() {
        openBoard();
        FakePrintService printer;
        printer.cancel = true;
        await(InvoicePrinter().printClientInvoice(printing::order()));
        // The cancel flag is still set here, so a failure takes precedence over a cancelled
        // dialog. The fake records a job in both cases, which is why two are counted below.
        printer.failure = "out of paper";
        QVERIFY(printFails(printing::order()));
        QCOMPARE(printer.jobs.size(), size_t(2));
    }

    // An employee's receipt names no owner; without a board it still prints, with no logo.
    void whoIsSignedIn() {
        backend_->reply("GET", QStringLiteral("logo.png"), {200, pngBytes({40, 20}), "image/png"});
        printing::employeeBoard(config(logoAddress()));
        printing::settleBoard(*backend_);
        FakePrintService printer;
        await(InvoicePrinter().printClientInvoice(printing::order()));
        // The owner's place is kept as a centred empty text instead of being dropped from the
        // page.
        const auto* owner = printing::find(printer.jobs.at(0).page, QString());
        QVERIFY(owner);
        QCOMPARE(owner->align, pos::document::Align::center);

        // Signing out comes after the first receipt has been checked, so the second job alone
        // shows the page without a board.
        board::signOut();
        await(InvoicePrinter().printClientInvoice(printing::order()));
        QCOMPARE(printer.jobs.size(), size_t(2));
        QVERIFY(printer.jobs[1].page.pictures.empty());
    }
};

// Registers the class with the test runner. The moc output is included after it because a Q_OBJECT
// class declared in a source file needs its generated code in the same translation unit.
POS_TEST(ClientReceiptTest)
#include "client_receipt_test.moc"
