#include "app/core/functions/media.h"
#include "app/data/online/products_remote_datasource.h"
#include "platform/core/fitted_image.h"
#include "platform/core/image_compressor.h"
#include "request_harness.h"
#include "support/core/scripted_image_picker.h"
#include "support/core/test_registry.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace pos::test;

namespace {

QString writeImage(const QTemporaryDir& dir, const QString& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

} // namespace

// The picked picture: what the picker is asked for, how it is fitted and how a product sends it.
class ImagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void galleryAsksForASmallPicture() {
        ScriptedImagePicker picker;
        QVERIFY(!run(Media().galleryImage()));
        picker.answer = QStringLiteral("/pictures/a.png");
        QCOMPARE(run(Media().galleryImage()), QStringLiteral("/pictures/a.png"));
        QCOMPARE(picker.requests.size(), 2);
        QCOMPARE(picker.requests[0].maxWidth, 640);
        QCOMPARE(picker.requests[0].maxHeight, 480);
        QCOMPARE(picker.requests[0].quality, 50);
    }

    void largePicturesAreScaledToFit() {
        QTemporaryDir dir;
        const pos::ImageRequest request{.maxWidth = 640, .maxHeight = 480, .quality = 50};
        const QString small = writeImage(dir, QStringLiteral("small.png"), {300, 200});
        QCOMPARE(pos::fittedImageFile(small, request), small);
        const QString large = writeImage(dir, QStringLiteral("large.png"), {2000, 1000});
        const QString fitted = pos::fittedImageFile(large, request);
        QVERIFY(fitted != large);
        QCOMPARE(QImageReader(fitted).size(), QSize(640, 320));
        QFile::remove(fitted);
    }

    void productImageGoesCompressedInBase64() {
        SignedInBackend api;
        api.backend.reply("POST", "v1/vendor/product/store", 200, R"({"status":true})");
        QTemporaryDir dir;
        ProductDraft draft;
        draft.image = writeImage(dir, QStringLiteral("p.png"), {64, 48});
        QVERIFY(run(ProductsRemoteDatasource().storeProduct(draft)));
        QString image;
        for (const auto& part : api.backend.last().parts)
            if (part.name == QLatin1String("image"))
                image = part.value;
        QByteArray bytes =
            QByteArray::fromBase64(image.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), pos::compressedImageFormat());
        QCOMPARE(reader.size(), QSize(64, 48));

        // A picture that cannot be read stops the save before anything is sent.
        draft.image = dir.filePath(QStringLiteral("missing.png"));
        api.backend.clearRequests();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 run(ProductsRemoteDatasource().storeProduct(draft)));
        QVERIFY(api.backend.requests().empty());
    }
};

POS_TEST(ImagesTest)
#include "images_test.moc"
