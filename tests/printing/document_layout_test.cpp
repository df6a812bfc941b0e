#include "platform/core/document/capture_print_service.h"
#include "platform/core/document/document.h"
#include "platform/core/document/page.h"
#include "platform/core/document/pdf_writer.h"
#include "support/core/await.h"
#include "support/core/printing_fixture.h"
#include "support/core/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pos::document;

namespace {

constexpr qreal kWidth = 200;
constexpr qreal kMargin = 10;
// The printable area's right edge.
constexpr qreal kRight = kWidth - kMargin;

const PlacedText& placed(const Page& page, const QString& text) {
    const PlacedText* found = printing::find(page, text);
    if (!found)
        qFatal("no text %s", qPrintable(text));
    return *found;
}

} // namespace

// The page model: where its elements land, in points.
class DocumentLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first element of a row at the right edge, the next ones to its left; flexible space
    // pushes what follows it to the left edge.
    void rows() {
        const Page page = layOut(
            column({row({text(QStringLiteral("أول"), 8), gap(5, 0), text(QStringLiteral("B"), 8)}),
                    row({text(QStringLiteral("يمين"), 8), flexible(),
                         text(QStringLiteral("يسار"), 8)})}),
            kWidth, kMargin);
        const PlacedText& first = placed(page, QStringLiteral("أول"));
        QCOMPARE(first.rect.right(), kRight);
        QCOMPARE(placed(page, QStringLiteral("B")).rect.right(), first.rect.left() - 5);
        QCOMPARE(placed(page, QStringLiteral("يمين")).rect.right(), kRight);
        QCOMPARE(placed(page, QStringLiteral("يسار")).rect.left(), kMargin);
    }

    // Texts too wide for their row share it and wrap, staying inside the width.
    void narrowRow() {
        const QString longer = QStringLiteral("كلمة ").repeated(20).trimmed();
        const Page page =
            layOut(row({text(longer, 8), gap(5, 0), text(longer, 8)}), kWidth, kMargin);
        const PlacedText& first = page.texts[0];
        const PlacedText& second = page.texts[1];
        QCOMPARE(first.rect.right(), kRight);
        QVERIFY(qAbs(second.rect.left() - kMargin) < 0.01);
        QVERIFY(first.rect.height() > 3 * 15);
        QCOMPARE(first.rect.width(), second.rect.width());
    }

    void direction_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("footer") << QStringLiteral("Powered by Morvek https://x.example/")
                                << Qt::LeftToRight;
        QTest::newRow("Arabic label, Latin value")
            << QStringLiteral("مسلسل: A-5") << Qt::RightToLeft;
        QTest::newRow("digits alone") << QStringLiteral("150") << Qt::RightToLeft;
        QTest::newRow("empty") << QString() << Qt::RightToLeft;
    }

    // Each text reads in the direction of its first strong character, so the footer keeps its
    // trailing "/" at its end.
    void direction() {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        const Page page = layOut(pos::document::text(text, 8), kWidth, kMargin);
        QCOMPARE(page.texts.at(0).direction, direction);
    }

    // Columns by shares, or by their widest cells; from the left edge either way.
    void tables() {
        Table shares;
        shares.shares = {1, 3};
        shares.rows = {{text(QStringLiteral("L"), 7), text(QStringLiteral("R"), 7)}};
        Page page = layOut(table(shares), kWidth, kMargin);
        const QRectF left = placed(page, QStringLiteral("L")).rect;
        QCOMPARE(left.topLeft(), QPointF(13, 13));
        QCOMPARE(left.width(), 45.0 - 6);
        QCOMPARE(placed(page, QStringLiteral("R")).rect.left(), kMargin + 45 + 3);
        // Three horizontal lines (top, between none, bottom: two) and three vertical ones.
        QCOMPARE(page.lines.size(), size_t(2 + 3));

        Table widest;
        widest.rows = {{text(QStringLiteral("x"), 8), text(QStringLiteral("xxxxxxxx"), 8)},
                       {text(QString(), 8), text(QStringLiteral("x"), 8)}};
        page = layOut(table(widest), kWidth, kMargin);
        const qreal narrow = placed(page, QStringLiteral("x")).rect.width() + 6;
        const qreal wide = placed(page, QStringLiteral("xxxxxxxx")).rect.width() + 6;
        QCOMPARE(narrow + wide, kWidth - 2 * kMargin);
        QVERIFY(wide > 3 * narrow);
    }

    // The page is as tall as its content and its margins, in whole points; an empty text still
    // takes its line, a picture its box, a rounded box its padding and the space around it.
    void heights() {
        const Page empty = layOut(text(QString(), 8), kWidth, kMargin);
        QCOMPARE(empty.texts.at(0).rect.height(), 15.0);
        QCOMPARE(empty.size, QSizeF(kWidth, 35));

        QImage wide(40, 20, QImage::Format_RGB32);
        wide.fill(Qt::red);
        const Page boxed = layOut(column({column({picture(wide, QSizeF(100, 100))}, Align::center),
                                          divider(), roundedBox(text(QStringLiteral("في"), 8))}),
                                  kWidth, kMargin);
        QCOMPARE(boxed.pictures.at(0).rect, QRectF(50, 35, 100, 50));
        QCOMPARE(boxed.lines.at(0).line, QLineF(10, 118, 190, 118));
        QCOMPARE(boxed.frames.at(0).rect, QRectF(10, 131, 180, 25));
        QCOMPARE(boxed.size.height(), std::ceil(10 + 100 + 16 + 35 + 10.0));
    }

    // The PDF page is the page's exact size, although the writer keeps whole points.
    void pdfWidth() {
        const Page page = layOut(text(QStringLiteral("نص"), 8), 70 / 25.4 * 72, kMargin);
        const QByteArray bytes = pdf(page, QStringLiteral("Document"));
        QVERIFY(bytes.contains("/MediaBox [0 0 198.425197 35.000000]"));
        QVERIFY(bytes.startsWith("%PDF-"));
    }

    // A capture folder's next file follows the highest number in it, whatever else it holds.
    void captureNumbering() {
        QTemporaryDir dir;
        QCOMPARE(QFileInfo(pos::CapturePrintService::nextFile(dir.path())).fileName(),
                 QStringLiteral("0001.pdf"));
        for (const char* name : {"0003.pdf", "0012.pdf", "notes.pdf", "0099.txt"}) {
            QFile file(QDir(dir.path()).filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(QFileInfo(pos::CapturePrintService::nextFile(dir.path())).fileName(),
                 QStringLiteral("0013.pdf"));

        // A folder that cannot be made is a print error.
        const printing::CaptureFolder capture;
        auto settings = pos::installationSettings();
        settings.printCaptureDir = QDir(dir.path()).filePath(QStringLiteral("0003.pdf/inner"));
        pos::setInstallationSettings(settings);
        QVERIFY(printing::failsToPrint(pos::PrintService::instance()->print(
            layOut(text(QString(), 8), kWidth, kMargin), QStringLiteral("Document"))));
    }
};

POS_TEST(DocumentLayoutTest)
#include "document_layout_test.moc"
