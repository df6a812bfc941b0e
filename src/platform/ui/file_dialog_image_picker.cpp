#include "platform/ui/file_dialog_image_picker.h"

#include "platform/core/fitted_image.h"

#include <QFileDialog>
#include <QStandardPaths>
#include <qcoro/qcorosignal.h>

namespace pos {

FileDialogImagePicker::FileDialogImagePicker(QWidget* parent)
    : parent_(parent) {}

QCoro::Task<std::optional<QString>> FileDialogImagePicker::pickImage(ImageRequest request) {
    // Deleted here once answered, never on close: the answer is awaited through a queued
    // connection, which a dialog deleting itself as it closes would take with it unheard.
    QPointer<QFileDialog> dialog = new QFileDialog(
        parent_, QString(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        QStringLiteral("Images (*.png *.jpg *.jpeg *.webp *.bmp *.gif)"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog)
        co_return std::nullopt;
    const QStringList chosen = dialog->selectedFiles();
    dialog->deleteLater();
    if (result != QDialog::Accepted || chosen.isEmpty())
        co_return std::nullopt;
    co_return fittedImageFile(chosen.constFirst(), request);
}

} // namespace pos
