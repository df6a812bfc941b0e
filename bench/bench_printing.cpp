// A 30-line client receipt from its order to the bytes of its PDF (built, laid out, painted),
// beside a bare PDF writer painting the same texts one line under the other on a page of the
// same size: the price of the document model over drawing the text alone.
#include "app/models/order/order_details_model.h"
#include "app/modules/printing/roll_documents.h"
#include "platform/core/document/document_font.h"
#include "platform/core/document/page.h"
#include "platform/core/document/pdf_writer.h"
#include "support.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

namespace {

Order receiptOrder() {
    nlohmann::json order = nlohmann::json::parse(R"({
        "id": 5, "order_code": "A-5", "order_amount": 1450, "delivery_charge": 20,
        "created_at": "2024-05-01T14:05:00Z", "order_type": "delivery",
        "order_note": "الباب الخلفي",
        "customer": {"f_name": "Mona", "phone": "01001234567"},
        "address": {"address": "شارع 9، المعادي", "road": "12", "house": "3", "floor": "4"},
        "delivery_man": {"f_name": "Sami", "phone": "01112223334"}, "details": []})");
    // Lines vary in a fixed pattern: i = 0 has price 30, quantity 1 and a note, i = 29 has price
    // 59, quantity 3 and none. Every fourth line has a note, eight in all.
    for (int i = 0; i < 30; ++i)
        order["details"].push_back({{"price", 30 + i},
                                    {"quantity", 1 + i % 3},
                                    {"notes", i % 4 == 0 ? "بدون بصل" : ""},
                                    {"variation", {{{"label", "كبير"}}}},
                                    {"food_details", {{"name", "برجر لحم " + std::to_string(i)}}}});
    return Order::fromJson(bench::readable(order));
}

const print_texts::VendorTexts& vendor() {
    static const print_texts::VendorTexts texts{
        QStringLiteral("Omar Saleh"),    QStringLiteral("مطعم التجربة"),
        QStringLiteral("أطيب أكل بيتي"), QStringLiteral("0225551234"),
        QStringLiteral("المعادي"),       QStringLiteral("أطيب أكل بيتي")};
    return texts;
}

// Both benchmarks get their page here, so they draw the same texts at the same page size; only
// BM_ReceiptToPdf does so inside its timed loop.
pos::document::Page receiptPage(const Order& order) {
    return pos::document::layOut(roll_documents::clientReceipt(order, vendor(), QImage()),
                                 roll_documents::rollWidth, roll_documents::rollMargin);
}

void BM_ReceiptToPdf(benchmark::State& state) {
    // The order is read once, so parsing JSON is not part of the measured time.
    const Order order = receiptOrder();
    for (auto _ : state) {
        const QByteArray bytes = pos::document::pdf(receiptPage(order), QStringLiteral("Document"));
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_ReceiptToPdf)->Unit(benchmark::kMillisecond);

// The same texts, each drawn as one line with a plain drawText on a page as tall.
void BM_BarePdfPage(benchmark::State& state) {
    // Laid out once, untimed, only to supply the texts and the page size.
    const pos::document::Page page = receiptPage(receiptOrder());
    QStringList texts;
    for (const auto& text : page.texts)
        texts << text.text;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner block ends the painter and then the writer before the buffer is read. The
            // PDF is completed only when painting ends, so reading earlier would give an
            // unfinished file.
            QPdfWriter writer(&buffer);
            // At 72 dots per inch one painter unit is one point, so the page size and the offsets
            // below share a unit.
            writer.setResolution(72);
            // An exact match keeps Qt from replacing the roll's size with a standard paper size
            // close to it.
            writer.setPageSize(
                QPageSize(page.size, QPageSize::Point, QString(), QPageSize::ExactMatch));
            // Without page margins the painter's origin is the page corner, and the 14 points left
            // on each side come from the rectangles alone.
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            painter.setFont(pos::document::documentFont(8));
            qreal y = 14;
            for (const QString& text : texts) {
                // AlignAbsolute keeps the text on the right even where a right-to-left layout
                // would mirror AlignRight. Lines start at y = 14, 29, 44 and so on.
                painter.drawText(QRectF(14, y, page.size.width() - 28, 15),
                                 Qt::AlignRight | Qt::AlignAbsolute, text);
                y += 15;
            }
        }
        benchmark::DoNotOptimize(buffer.data().size());
    }
}
BENCHMARK(BM_BarePdfPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Fonts and painting need a QGuiApplication, so it exists before any benchmark runs; no
    // widgets are used here. Each of the two constructors of options takes its own arguments out
    // of argc and argv.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
