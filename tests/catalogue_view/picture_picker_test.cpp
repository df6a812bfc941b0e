#include "app/core/widgets/default_alert.h"
#include "app/core/widgets/form_text_field.h"
#include "app/modules/pos_categories/create_category_state.h"
#include "app/modules/pos_categories/pos_categories_binding.h"
#include "app/modules/pos_categories/pos_categories_controller.h"
#include "app/modules/pos_categories/pos_categories_view.h"
#include "app/modules/pos_categories/widgets/create_category.h"
#include "app/modules/products/create_product_state.h"
#include "app/modules/products/widgets/create_product.h"
#include "catalogue_window.h"
#include "platform/core/image_compressor.h"
#include "platform/ui/file_dialog_image_picker.h"
#include "support/core/catalogue_paths.h"
#include "support/core/requests_in_flight.h"
#include "support/core/test_registry.h"
#include "support/ui/overlays.h"
#include "support/ui/typing.h"

#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using catalogue::CatalogueWindow;
using namespace catalogue_paths;

// Named after the file: its neighbours in a unity build have helpers of their own.
namespace picture_picker_test {

const QString kProductStore = QStringLiteral("v1/vendor/product/store");

QString writePicture(const QTemporaryDir& dir, const QString& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x4c, 0xaf, 0x50));
    const QString path = dir.filePath(name);
    if (!image.save(path))
        qFatal("the test picture could not be written");
    return path;
}

// Taps the form's picture box, then picks `path` in the file dialog that opens, as a user does.
void pickThroughTheDialog(QWidget& window, QWidget& form, const QString& path) {
    auto* box = form.findChild<QWidget*>(QStringLiteral("pictureBox"));
    QVERIFY(box);
    QTest::mouseClick(box, Qt::LeftButton);
    QFileDialog* dialog = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
        dialog = window.findChild<QFileDialog*>();
        return dialog && dialog->isVisible();
    }));
    QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog) ||
            QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    // The dialog leaves a name box that has the keys as it is, so the choice goes in the way a
    // click in the file list puts it.
    const QFileInfo file(path);
    dialog->setDirectory(file.absolutePath());
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->clearFocus();
    dialog->selectFile(file.fileName());
    QCOMPARE(dialog->selectedFiles(), QStringList{file.absoluteFilePath()});
    static_cast<QDialog*>(dialog)->accept();
}

// The form as drawn again after a pick, the body it replaced gone.
QImage shownPicture(QWidget& form) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* picture = form.findChild<QLabel*>(QStringLiteral("pickedPicture"));
    return picture ? picture->pixmap().toImage() : QImage();
}

QByteArray sentImage(const pos::test::RecordedRequest& request) {
    for (const auto& part : request.parts) {
        if (part.name == QLatin1String("image"))
            return QByteArray::fromBase64(part.value.toLatin1(),
                                          QByteArray::AbortOnBase64DecodingErrors);
    }
    return {};
}

} // namespace picture_picker_test

using namespace picture_picker_test;

// The picture box through the application's own file chooser: what is picked shows in the box
// and goes with the save.
class PicturePickerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void cleanup() { pos::test::closeOverlays(); }

    // A large picture is fitted by the picker, then compressed again for the product's save.
    void aProductSendsThePickedPictureCompressed() {
        CatalogueWindow window({});
        pos::FileDialogImagePicker picker(&window.app.window());
        pos::ImagePicker::install(&picker);
        auto& backend = window.world.backend;
        backend.setDefaultReply({200, "[]"});
        backend.reply("GET", kMasterGet, 200,
                      R"({"data":[{"id":3,"code":"P","name":"قطعة","active":1,"parent_id":0,)"
                      R"("value":"1"}]})");
        backend.replyOnce("GET", kCategories, {200, R"([{"id":4,"name":"بقالة"}])"});
        backend.reply("POST", kProductStore, 200, R"({"status":true})");
        auto* form = new CreateProduct(std::nullopt, {});
        showDefaultAlert(form);
        QVERIFY(QTest::qWaitFor([form] { return !form->state().loading(); }));
        QVERIFY(pos::test::waitForRequestsToEnd());

        QTemporaryDir dir;
        pickThroughTheDialog(window.app.window(), *form,
                             writePicture(dir, QStringLiteral("big.png"), {1280, 960}));
        QTRY_VERIFY(!shownPicture(*form).isNull());

        const auto type = [form](const char* field, const QString& text) {
            auto* box = form->findChild<pos::formTextField*>(QLatin1String(field));
            box->input()->setFocus();
            box->input()->selectAll();
            pos::test::typeText(box->input(), text);
        };
        type("nameField", QStringLiteral("شاي"));
        type("priceField", QStringLiteral("10"));
        type("wholeSalePriceField", QStringLiteral("100"));
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("saveProduct")),
                          Qt::LeftButton);
        QTRY_COMPARE(backend.requestsTo(kProductStore).size(), 1u);
        const QByteArray sent = sentImage(backend.requestsTo(kProductStore).front());
        QBuffer buffer;
        buffer.setData(sent);
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), pos::compressedImageFormat());
        const QImage decoded = reader.read();
        QVERIFY(!decoded.isNull());
        QCOMPARE(decoded.size(), QSize(640, 480));
    }

    // A category sends the picked file's own bytes.
    void aCategorySendsThePickedFile() {
        CatalogueWindow window(
            {catalogue::page<PosCategoriesView, PosCategoriesBinding>("/pos-categories")});
        pos::FileDialogImagePicker picker(&window.app.window());
        pos::ImagePicker::install(&picker);
        auto& backend = window.world.backend;
        backend.reply("GET", kCategories, 200,
                      R"([{"id":8,"code":"8","name":"مشروبات","parent_id":0,"is_pos":1,)"
                      R"("is_inventory":1}])");
        backend.reply("POST", kCategories, 200, R"({"status":true,"message":"ok"})");
        auto& view = window.open<PosCategoriesView>(QStringLiteral("/pos-categories"));
        QVERIFY(QTest::qWaitFor([&] { return !view.controller()->isLoading(); }));
        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("createButton")),
                          Qt::LeftButton);
        auto* form = pos::test::topOverlay()->findChild<CreateCategory*>();
        QVERIFY(form);
        QVERIFY(QTest::qWaitFor([form] { return !form->state().isLoading(); }));

        QTemporaryDir dir;
        const QString path = writePicture(dir, QStringLiteral("small.png"), {64, 48});
        pickThroughTheDialog(window.app.window(), *form, path);
        QTRY_VERIFY(!shownPicture(*form).isNull());

        auto* name = form->findChild<pos::formTextField*>(QStringLiteral("nameField"));
        name->input()->setFocus();
        pos::test::typeText(name->input(), QStringLiteral("عصائر"));
        backend.clearRequests();
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("saveCategory")),
                          Qt::LeftButton);
        QTRY_VERIFY(!backend.requestsTo(kCategories).empty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(sentImage(backend.requestsTo(kCategories).front()), file.readAll());
    }
};

POS_TEST(PicturePickerTest)
#include "picture_picker_test.moc"
