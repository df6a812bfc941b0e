/*
 * Runs each print as one chain: build the document's blocks, lay them out for their page size and
 * hand the pages to the print service. Order documents pass through markAndPrint(), which reports
 * the new status between building and printing; the shift ticket and the inventory document go
 * straight to the printer. Each chain sits in a try block whose catch-all goes through
 * rethrowAsPrintError(). Arguments are taken by value, so that the coroutine frames own them
 * across suspensions.
 */
#include "app/modules/printing/invoice_printer.h"

#include "app/data/online/data_parser_orders.h"
#include "app/models/inventory/inventory_transaction_model.h"
#include "app/models/order/order_payment.h"
#include "app/modules/printing/a4_document.h"
#include "app/modules/printing/roll_documents.h"
#include "platform/core/document/print_service.h"
#include "platform/core/images/image_loader.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcPrinting, "pos.printing")

using pos::PrintError;
using pos::document::Block;
using pos::document::layOut;

const QString kJob = QStringLiteral("Document");

// Whatever ended a print, as the one error printing has.
[[noreturn]] void rethrowAsPrintError(const char* document) {
    try {
        // Throws the exception being handled once more to find its type, so this may only be
        // called from inside a catch block.
        throw;
    } catch (const PrintError&) {
        // Passed on as it is, so that its message gets no second prefix.
        throw;
    } catch (const std::exception& error) {
        // A std::runtime_error saying "no lines" in the kitchen chain becomes "kitchen ticket: no
        // lines".
        throw PrintError(std::string(document) + ": " + error.what());
    }
}

QCoro::Task<> printRoll(Block content) {
    co_await pos::PrintService::instance()->print(
        layOut(content, roll_documents::rollWidth, roll_documents::rollMargin), kJob);
}

// The status goes out once the document is built, so that a document that cannot be built
// leaves the order where it was; the back-end refusing it does not stop the print.
QCoro::Task<> markAndPrint(Order order, Block content, QString status) {
    // An answer of false is only logged, but an exception leaves this coroutine before
    // printRoll(), so nothing is printed then. An order without an id is sent as 0.
    const bool accepted = co_await DataParser().updateOrderStatus(order.id.value_or(0), status);
    if (!accepted)
        qCWarning(lcPrinting).noquote() << "the back-end refused the status" << status
                                        << "for the order" << order.id.value_or(0);
    co_await printRoll(std::move(content));
}

QCoro::Task<> clientInvoice(Order order) {
    try {
        // The vendor's texts and the logo's address are read before the first suspension, so a
        // change of session while the picture loads does not mix two vendors on one receipt.
        const print_texts::VendorTexts vendor = print_texts::VendorTexts::current();
        const QString logo = print_texts::logoAddress();
        qCInfo(lcPrinting).noquote() << "receipt logo:" << logo;
        const QImage picture = co_await pos::ImageLoader::instance().load(logo);
        // Built in a statement of its own: inside the call below, the order could already have
        // been moved from when the receipt reads it, since the order in which arguments are
        // evaluated is not fixed.
        Block receipt = roll_documents::clientReceipt(order, vendor, picture);
        co_await markAndPrint(std::move(order), std::move(receipt), QStringLiteral("picked_up"));
    } catch (...) {
        rethrowAsPrintError("client receipt");
    }
}

QCoro::Task<> kitchenInvoice(Order order) {
    try {
        // Built ahead of the call for the same reason as the receipt.
        Block ticket = roll_documents::kitchenTicket(order);
        co_await markAndPrint(std::move(order), std::move(ticket), QStringLiteral("processing"));
    } catch (...) {
        rethrowAsPrintError("kitchen ticket");
    }
}

QCoro::Task<> closeShift(CloseShiftModel shift) {
    try {
        co_await printRoll(
            roll_documents::closeShiftTicket(shift, print_texts::VendorTexts::current()));
    } catch (...) {
        rethrowAsPrintError("close-shift ticket");
    }
}

QCoro::Task<> inventory(InventoryTransactionModel transaction) {
    try {
        const Block content =
            a4_document::inventoryDocument(transaction, print_texts::VendorTexts::current());
        // Goes to the service directly because printRoll() is tied to the roll's width and margin.
        co_await pos::PrintService::instance()->print(
            layOut(content, a4_document::a4Width, a4_document::a4Margin), kJob);
    } catch (...) {
        rethrowAsPrintError("inventory document");
    }
}

} // namespace

// The work runs in free coroutines: a caller's InvoicePrinter may be gone before they end.
QCoro::Task<> InvoicePrinter::printClientInvoice(Order order) const {
    // This is a plain function that moves the order into the coroutine's frame, so the returned
    // task holds nothing of this object.
    return clientInvoice(std::move(order));
}

QCoro::Task<> InvoicePrinter::printKitchenInvoice(Order order) const {
    return kitchenInvoice(std::move(order));
}

QCoro::Task<> InvoicePrinter::printCloseShift(CloseShiftModel shift) const {
    return closeShift(std::move(shift));
}

QCoro::Task<> InvoicePrinter::printA4(InventoryTransactionModel transaction) const {
    return inventory(std::move(transaction));
}
