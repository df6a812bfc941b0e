/*
 * Prints a transaction's document in a coroutine of its own, so the caller returns at once.
 */
#include "app/modules/inventory_transaction/transaction_printing.h"

#include "app/core/functions/dialogs.h"
#include "app/models/inventory/inventory_transaction_model.h"
#include "app/modules/printing/invoice_printer.h"
#include "platform/core/document/print_service.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcTransactionPrint, "pos.inventory.print")

// Free of any screen: the screen that started it may be gone before the dialog closes.
QCoro::Task<> printReported(InventoryTransactionModel transaction) {
    try {
        co_await InvoicePrinter().printA4(std::move(transaction));
    } catch (const pos::PrintError& error) {
        // Only pos::PrintError is handled here; any other exception leaves this coroutine for
        // pos::launch.
        qCWarning(lcTransactionPrint).noquote() << "printing failed:" << error.what();
        renderError(QStringLiteral("تعذرت الطباعة"));
    }
}

} // namespace

void printTransaction(const InventoryTransactionModel& transaction) {
    // The parameter is taken by value, so the coroutine keeps its own copy and the caller's record
    // may go meanwhile.
    pos::launch(printReported(transaction), "inventory document");
}
