/*
 * Prints each document through InvoicePrinter against a fake back-end and checks the resulting
 * page model: its texts, table rows, sizes and positions. A test signs in an owner's or an
 * employee's board, settles it, then puts a FakePrintService in place to collect the jobs, so the
 * board has to be ready before the print starts. The settled board is also the baseline for the
 * request counts, which cover only what the print itself sends. The inventory document is also
 * written as a PDF once, to check the file's page size and words.
 */
#include "app/modules/printing/a4_document.h"
#include "app/modules/printing/invoice_printer.h"
#include "page_reading.h"
#include "support/core/await.h"
#include "support/core/board_fixture.h"
#include "support/core/board_paths.h"
#include "support/core/fake_backend.h"
#include "support/core/fake_print_service.h"
#include "support/core/pdf_text.h"
#include "support/core/printing_fixture.h"
#include "support/core/test_registry.h"

#include <QTest>

using namespace pos::test;
using page_reading::rowsOf;

namespace {

const QByteArray kVendor = R"({"name": "مطعم التجربة", "is_restaurant": 1, "phone": "0225551234",
    "address": "المعادي", "meta_description": "أطيب أكل بيتي"})";

} // namespace

// The kitchen ticket, the close-shift ticket and the inventory document.
class OtherDocumentsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<printing::PrintWorld> world_;
    // Borrowed from world_, so it is valid only between init() and cleanup().
    FakeBackend* backend_ = nullptr;

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so no requests or
    // settings carry over from one row to the next.
    void init() {
        world_ = std::make_unique<printing::PrintWorld>();
        backend_ = &world_->backend;
    }

    // Runs even when a check has returned early from the test, so the world is torn down on
    // failure too.
    void cleanup() { world_.reset(); }

    // Marked "processing" once built, even when the dialog is cancelled; no customer on it.
    void kitchenTicket() {
        printing::ownerBoard(kVendor);
        printing::settleBoard(*backend_);
        FakePrintService printer;
        // The cancelled job is still recorded in printer.jobs, which lets the page be read below.
        printer.cancel = true;
        await(InvoicePrinter().printKitchenInvoice(printing::order()));
        QCOMPARE(backend_->requests().size(), size_t(1));
        QCOMPARE(backend_->last().body,
                 QByteArray(R"({"order_id":5,"status":"processing","reason":null})"));
        QCOMPARE(printer.jobs.size(), size_t(1));
        const pos::document::Page& page = printer.jobs[0].page;
        QVERIFY(printing::find(page, QStringLiteral("مسلسل: A-5")));
        QVERIFY(printing::find(page, QStringLiteral("الساعة: 2:5 PM")));
        QVERIFY(printing::find(page, QStringLiteral("الباب الخلفي")));
        QVERIFY(printing::startingWith(page, QStringLiteral("اسم العميل")).isEmpty());
        // Row 0 is skipped and row 1 is the first item, from the left: 30 is 15 times 2. value()
        // gives an empty list when the row is missing, so a short table fails the comparison
        // instead of stopping the run.
        QCOMPARE(rowsOf(page, 7).value(1),
                 (QStringList{"30", "15", "2", "Burger(Large)\nبدون بصل"}));

        // An order without details has to fail before the status update goes out: the request
        // count below stays at the 1 left by the first print.
        QVERIFY(printing::failsToPrint(
            InvoicePrinter().printKitchenInvoice(printing::order(R"({"details": null})"))));
        QCOMPARE(backend_->requests().size(), size_t(1));
    }

    void closeShift_data() {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<QString>("cashier");
        QTest::newRow("owner") << true << QStringLiteral(" الكاشير: Omar Saleh");
        QTest::newRow("employee") << false << QStringLiteral(" الكاشير: ");
    }

    // The record's numbers as received, at the theme's 12 pt; nothing is sent.
    void closeShift() {
        QFETCH(bool, owner);
        QFETCH(QString, cashier);
        // Only the board differs between the rows. For an employee the cashier line keeps its
        // label and ends after the colon, without the name.
        owner ? printing::ownerBoard(kVendor) : printing::employeeBoard(kVendor);
        printing::settleBoard(*backend_);
        FakePrintService printer;
        await(InvoicePrinter().printCloseShift(printing::shift()));
        QVERIFY(backend_->requests().empty());
        const pos::document::Page& page = printer.jobs.at(0).page;
        // The leading space of the cashier line is part of the printed text, and the comparison is
        // exact.
        const QStringList lines{cashier, "موجود في الدرج: 150.5", "اجمالي الطلبات: 1200",
                                "مبلغ التسوية: 0"};
        QCOMPARE(printing::texts(page).mid(0, 4), lines);
        for (const QString& line : lines)
            QCOMPARE(printing::find(page, line)->size, 12.0);
        // Four lines and one closing text make five; that last one is the 8 pt text checked below.
        QCOMPARE(printing::texts(page).size(), 5);
        QCOMPARE(page.texts.back().size, 8.0);
    }

    // 210 mm wide; from the left: each line's cost times its quantity, the unit price, the
    // quantity, the unit, the product; then the totals.
    void inventoryDocument() {
        printing::ownerBoard(kVendor);
        printing::settleBoard(*backend_);
        const printing::CaptureFolder capture;
        await(InvoicePrinter().printA4(printing::purchase()));
        QVERIFY(backend_->requests().empty());
        const QString pdf = capture.path() + QStringLiteral("/0001.pdf");
        // 210 mm is 210 / 25.4 * 72 = 595.276 points. Only the start is compared, which leaves the
        // height free to follow the content.
        QVERIFY(pdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("595.276 x")));
        QVERIFY(pdfTokens(pdf).contains(QStringLiteral("Flour")));

        FakePrintService printer;
        // The capture folder is still in scope, so its setting is emptied by hand; the second
        // print then reaches FakePrintService and its page model can be read.
        pos::setInstallationSettings([] {
            auto settings = pos::installationSettings();
            settings.printCaptureDir.clear();
            return settings;
        }());
        await(InvoicePrinter().printA4(printing::purchase()));
        const pos::document::Page& page = printer.jobs.at(0).page;
        QCOMPARE(page.size.width(), a4_document::a4Width);
        const QList<QStringList> table = rowsOf(page, 8);
        QVERIFY(table.contains(QStringList{"الاجمالي", "السعر", "العدد", "الوحدة", "اسم الصنف "}));
        // The total does not come from the price column: 24.0 over a quantity of 2.0 is a cost of
        // 12.0 for the line, while the unit price shown is 1.0.
        QVERIFY(table.contains(QStringList{"24.0", "1.0", "2.0", "Box", "Flour"}));
        QVERIFY(table.contains(QStringList{"7.5", "7.5", "1.0", "", "Salt"}));
        // Sums of the two lines above: 24.0 + 7.5 = 31.5 and 2.0 + 1.0 = 3.0. Price and unit have
        // no total, but their empty cells still count as texts in the row.
        QVERIFY(table.contains(QStringList{"31.5", "", "3.0", "", "الإجمالي"}));
        QVERIFY(table.contains(QStringList{"Supplier X", "فاتورة شراء"}));
        QVERIFY(table.contains(
            QStringList{"Powered by Morvek https://admin.tendro.example/", "Omar Saleh"}));
        QCOMPARE(page.frames.size(), size_t(3));
        // "اسم الصنف " at the table's right edge, "الاجمالي" at its left.
        const auto* name = printing::find(page, QStringLiteral("اسم الصنف "));
        const auto* total = printing::find(page, QStringLiteral("الاجمالي"));
        // A cell's text sits 3 points inside its borders, so that padding is added back on the
        // right, and taken off on the left below, to reach the table's edges. The tolerance
        // absorbs floating-point rounding.
        QVERIFY(qAbs(name->rect.right() + 3 - (a4_document::a4Width - a4_document::a4Margin)) <
                0.01);
        QVERIFY(qAbs(total->rect.left() - 3 - a4_document::a4Margin) < 0.01);
    }

    // "lines" tells whether the transaction keeps its details, and "row" is one row that must
    // appear somewhere on the page. A type that is not recognised still prints, under the title
    // "اذن صرف", and without lines the totals read "0", not "0.0".
    void inventoryVariants_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("unknown type")
            << QStringLiteral("SOMETHING") << true << QStringList{"Supplier X", "اذن صرف"};
        QTest::newRow("recount") << QStringLiteral("RECOUNCILE") << true
                                 << QStringList{"Supplier X", "اعادة تقييم المخزون"};
        QTest::newRow("no lines") << QStringLiteral("ADD") << false
                                  << QStringList{"0", "", "0", "", "الإجمالي"};
    }

    void inventoryVariants() {
        QFETCH(QString, type);
        QFETCH(bool, lines);
        QFETCH(QStringList, row);
        printing::ownerBoard(kVendor);
        printing::settleBoard(*backend_);
        FakePrintService printer;
        InventoryTransactionModel transaction = printing::purchase(type);
        if (!lines)
            transaction.details.clear();
        await(InvoicePrinter().printA4(transaction));
        QVERIFY(rowsOf(printer.jobs.at(0).page, 8).contains(row));
    }

    // A unit value that is no number prints nothing; a value of 0 leaves the price empty; an
    // employee's bottom row is the footer alone.
    void inventoryUnits() {
        printing::employeeBoard(kVendor);
        printing::settleBoard(*backend_);
        FakePrintService printer;
        InventoryTransactionModel transaction = printing::purchase();
        // Cost 3, quantity 1, unit value "0": the total is still 3.0, and only the price cell
        // stays empty.
        transaction.details.push_back(printing::detail(3, 1, "Oil", "Can", "0"));
        await(InvoicePrinter().printA4(transaction));
        const QList<QStringList> rows = rowsOf(printer.jobs.at(0).page, 8);
        QVERIFY(rows.contains(QStringList{"3.0", "", "1.0", "Can", "Oil"}));
        QVERIFY(rows.contains(QStringList{"Powered by Morvek https://admin.tendro.example/", ""}));

        // Added to the same transaction, whose other lines printed a moment ago, so one bad unit
        // value is enough to stop the whole document. The job count below stays at 1 because
        // nothing reaches the print service.
        transaction.details.push_back(printing::detail(3, 1, "Oil", "Can", "abc"));
        QVERIFY(printing::failsToPrint(InvoicePrinter().printA4(transaction)));
        QCOMPARE(printer.jobs.size(), size_t(1));
    }
};

POS_TEST(OtherDocumentsTest)
#include "other_documents_test.moc"
