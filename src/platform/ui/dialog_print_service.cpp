#include "platform/ui/dialog_print_service.h"

#include "platform/core/document/pdf_writer.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <qcoro/qcorosignal.h>

namespace pos {

DialogPrintService::DialogPrintService(QWidget* parent)
    : parent_(parent) {}

namespace {

void fitPage(QPrinter& printer, QSizeF size) {
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

} // namespace

QCoro::Task<> DialogPrintService::print(document::Page page, QString jobName) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setDocName(jobName);
    fitPage(*printer, page.size);
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer, parent_);
    // The dialog holds on to its printer until it goes.
    QObject::connect(dialog.data(), &QObject::destroyed, [printer] { delete printer; });
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog)
        co_return;
    dialog->deleteLater();
    if (result != QDialog::Accepted)
        co_return;
    // The dialog puts its own paper in; the document is one page of its own size whatever the
    // paper the user picked.
    fitPage(*printer, page.size);

    QPainter painter;
    if (!painter.begin(printer))
        throw PrintError("the printer did not take the job " + jobName.toStdString());
    const qreal scale = printer->resolution() / 72.0;
    painter.scale(scale, scale);
    document::paint(page, painter);
    if (!painter.end())
        throw PrintError("the printer did not finish the job " + jobName.toStdString());
}

} // namespace pos
