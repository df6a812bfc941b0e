#include "platform/ui/file_dialog_image_picker.h"

#include "platform/core/fitted_image.h"

#include <QFileDialog>
#include <QStandardPaths>
#include <qcoro/qcorosignal.h>

namespace pos {

FileDialogImagePicker::FileDialogImagePicker(QWidget* parent)
    : parent_(parent) {}

QCoro::Task<std::optional<QString>> FileDialogImagePicker::pickImage(ImageRequest request) {
    QPointer<QFileDialog> dialog = new QFileDialog(
        parent_, QString(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        QStringLiteral("Images (*.png *.jpg *.jpeg *.webp *.bmp *.gif)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog || result != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        co_return std::nullopt;
    co_return fittedImageFile(dialog->selectedFiles().constFirst(), request);
}

} // namespace pos
