#include "platform/ui/dialog_print_service.h"

#include "platform/core/document/pdf_writer.h"
#include "platform/ui/printer_dialogs.h"
#include "platform/ui/program_module.h"

#include <QDialog>
#include <QPagedPaintDevice>
#include <QPainter>
#include <qcoro/qcorosignal.h>

namespace pos {
namespace {

// The printing module, loaded at the first job and kept; null when it cannot be loaded, with
// `failure` saying why.
PrinterDialogs* printerDialogs(QString& failure) {
    static QString loadFailure;
    static PrinterDialogs* const dialogs = []() -> PrinterDialogs* {
        const auto entry = reinterpret_cast<PrinterDialogsEntry>(
            programModuleEntry(kPrintingModuleName, kPrinterDialogsEntry, &loadFailure));
        return entry ? entry() : nullptr;
    }();
    failure = loadFailure;
    return dialogs;
}

} // namespace

DialogPrintService::DialogPrintService(QWidget* parent)
    : parent_(parent) {}

QCoro::Task<> DialogPrintService::print(document::Page page, QString jobName) {
    QString failure;
    PrinterDialogs* dialogs = printerDialogs(failure);
    if (!dialogs)
        throw PrintError("the printing module cannot be loaded: " + failure.toStdString());
    QPointer<QDialog> dialog = dialogs->dialog(page.size, jobName, parent_);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog)
        co_return;
    dialog->deleteLater();
    if (result != QDialog::Accepted)
        co_return;

    // The document is one page of its own size whatever the paper the user picked.
    QPagedPaintDevice* printer = dialogs->printer(dialog, page.size);
    QPainter painter;
    if (!printer || !painter.begin(printer))
        throw PrintError("the printer did not take the job " + jobName.toStdString());
    const qreal scale = printer->logicalDpiX() / 72.0;
    painter.scale(scale, scale);
    document::paint(page, painter);
    if (!painter.end())
        throw PrintError("the printer did not finish the job " + jobName.toStdString());
}

} // namespace pos
