// The printing module: the system's print dialog and its printer through QtPrintSupport, loaded
// by the program with its first print job (platform/ui/dialog_print_service.cpp).
#include "platform/ui/printer_dialogs.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

void fitPage(QPrinter& printer, QSizeF size) {
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

class SystemPrinterDialogs final : public pos::PrinterDialogs {
public:
    QDialog* dialog(QSizeF size, const QString& jobName, QWidget* parent) override {
        auto* printer = new QPrinter(QPrinter::HighResolution);
        printer->setDocName(jobName);
        fitPage(*printer, size);
        auto* dialog = new QPrintDialog(printer, parent);
        QObject::connect(dialog, &QObject::destroyed, [printer] { delete printer; });
        return dialog;
    }

    QPagedPaintDevice* printer(QDialog* dialog, QSizeF size) override {
        auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
        if (!printDialog)
            return nullptr;
        QPrinter* printer = printDialog->printer();
        fitPage(*printer, size);
        return printer;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT pos::PrinterDialogs* posPrinterDialogs() {
    static SystemPrinterDialogs dialogs;
    return &dialogs;
}
