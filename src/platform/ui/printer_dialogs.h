#pragma once

// What the printing module offers the program: the system's print dialog and its printer, through
// QtPrintSupport. The module (src/platform/printing, built beside the program) is loaded with the
// first print job, so that QtPrintSupport is mapped only once something is printed.
#include <QSizeF>
#include <QString>

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace pos {

class PrinterDialogs {
public:
    virtual ~PrinterDialogs() = default;
    // The system's print dialog over `parent`, not yet open, for a printer of one page of `size`
    // points whose document is named `jobName`. The dialog holds on to its printer until it goes.
    virtual QDialog* dialog(QSizeF size, const QString& jobName, QWidget* parent) = 0;
    // The printer of a `dialog` made here, set back to one page of `size` points: the dialog puts
    // its own paper in. Null for any other dialog.
    virtual QPagedPaintDevice* printer(QDialog* dialog, QSizeF size) = 0;
};

// The module ("libpos_printing.so" in "lib" beside the program's folder) and its one entry point.
inline constexpr char kPrintingModuleName[] = "pos_printing";
inline constexpr char kPrinterDialogsEntry[] = "posPrinterDialogs";
using PrinterDialogsEntry = PrinterDialogs* (*)();

} // namespace pos
