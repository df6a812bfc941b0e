#include "app/modules/printing/invoice_printer.h"
#include "support/core/await.h"
#include "support/core/board_fixture.h"
#include "support/core/board_orders.h"
#include "support/core/fake_backend.h"
#include "support/core/pdf_text.h"
#include "support/core/printing_fixture.h"
#include "support/core/test_paths.h"
#include "support/core/test_registry.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace pos::test;

namespace {

// Rendered small: enough to see a line go missing or move, small enough to keep in the tree.
constexpr int kDpi = 60;
// Anti-aliasing may differ by a few levels between renderer builds; a wrong text or line
// changes far more pixels than this, by far more than this.
constexpr int kLevels = 48;
constexpr double kShare = 0.002;

QString goldenPath(const QString& name) {
    return sourcePath(QStringLiteral("tests/printing/golden/") + name + QStringLiteral(".png"));
}

// The share of pixels that differ by more than kLevels; 1 when the sizes differ.
double difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > kLevels)
                ++differing;
    return double(differing) / (qint64(a.width()) * a.height());
}

} // namespace

// Each document's page as pdftoppm draws it, against the picture kept in tests/printing/golden.
// POS_REFRESH_GOLDEN=1 writes the pictures afresh (see docs/architecture.md).
class GoldenPagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<printing::PrintWorld> world_;
    FakeBackend* backend_ = nullptr;

    void compare(const QString& name, const std::function<QCoro::Task<>()>& print) {
        const printing::CaptureFolder capture;
        await(print());
        QCOMPARE(capture.files(), QStringList{"0001.pdf"});
        QTemporaryDir dir;
        const QString png = dir.filePath(name + QStringLiteral(".png"));
        const QString pdf = capture.path() + QStringLiteral("/0001.pdf");
        QVERIFY(renderPdfPage(pdf, kDpi, png));
        const QImage page(png);
        // A picture to read, for whoever looks at the documents.
        const QString pictures = qEnvironmentVariable("POS_SCREENSHOT_DIR");
        if (!pictures.isEmpty())
            QVERIFY(renderPdfPage(pdf, 150,
                                  QDir(pictures).filePath(QStringLiteral("document-") + name +
                                                          QStringLiteral(".png"))));
        if (qEnvironmentVariableIsSet("POS_REFRESH_GOLDEN")) {
            QFile::remove(goldenPath(name));
            QVERIFY(QFile::copy(png, goldenPath(name)));
            return;
        }
        const QImage golden(goldenPath(name));
        QVERIFY2(!golden.isNull(), qPrintable(goldenPath(name)));
        const double share = difference(page, golden);
        QVERIFY2(share <= kShare, qPrintable(QStringLiteral("%1: %2 of the pixels differ (%3x%4 "
                                                            "against %5x%6)")
                                                 .arg(name)
                                                 .arg(share)
                                                 .arg(page.width())
                                                 .arg(page.height())
                                                 .arg(golden.width())
                                                 .arg(golden.height())));
    }

private Q_SLOTS:
    void init() {
        world_ = std::make_unique<printing::PrintWorld>();
        backend_ = &world_->backend;
        backend_->reply("GET", QStringLiteral("logo.png"), {200, pngBytes({40, 20}), "image/png"});
        const nlohmann::json vendor = {
            {"name", "مطعم التجربة"},
            {"is_restaurant", 1},
            {"phone", "0225551234"},
            {"address", "المعادي، القاهرة"},
            {"meta_description", "أطيب أكل بيتي"},
            {"logo", backend_->baseUrl().toString().toStdString() + "logo.png"}};
        printing::ownerBoard(QByteArray::fromStdString(vendor.dump()));
        printing::settleBoard(*backend_);
    }

    void cleanup() { world_.reset(); }

    void clientReceipt() {
        compare(QStringLiteral("client-receipt"),
                [] { return InvoicePrinter().printClientInvoice(printing::order()); });
    }

    void kitchenTicket() {
        compare(QStringLiteral("kitchen-ticket"),
                [] { return InvoicePrinter().printKitchenInvoice(printing::order()); });
    }

    void closeShiftTicket() {
        compare(QStringLiteral("close-shift-ticket"),
                [] { return InvoicePrinter().printCloseShift(printing::shift()); });
    }

    void inventoryDocument() {
        compare(QStringLiteral("inventory-document"),
                [] { return InvoicePrinter().printA4(printing::purchase()); });
    }
};

POS_TEST(GoldenPagesTest)
#include "golden_pages_test.moc"
