#include "app/modules/printing/printing_window_controller.h"

#include "app/core/functions/dialogs.h"
#include "app/data/online/data_parser_orders.h"
#include "app/modules/printing/invoice_printer.h"
#include "app/services/orders/orders_changed.h"
#include "platform/core/document/print_service.h"
#include "platform/core/task_launcher.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {

Q_LOGGING_CATEGORY(lcPrintingWindow, "pos.printing.window")

// The order of the reply; a reply without one (the back-end's error object) is a failed read.
QCoro::Task<Order> readOrder(qint64 orderId) {
    std::optional<Order> order = (co_await DataParser().getOrderDetails(orderId)).order;
    if (!order)
        throw std::runtime_error("the reply holds no order " + std::to_string(orderId));
    co_return std::move(*order);
}

} // namespace

PrintingWindowController::PrintingWindowController(int orderId, QObject* parent)
    : QObject(parent)
    , orderId(orderId) {}

QCoro::Task<> PrintingWindowController::getOrderDetails() {
    auto show = [this](Order read) { order.set(std::move(read)); };
    co_await orderLoad_.run(readOrder(orderId), show);
}

QCoro::Task<bool> PrintingWindowController::print(Print print) {
    if (!order() || isPrinting())
        co_return false;
    QPointer<PrintingWindowController> guard(this);
    isPrinting.set(true);
    const Order copy = *order();
    bool printed = true;
    try {
        co_await (InvoicePrinter().*print)(copy);
    } catch (const pos::PrintError& error) {
        qCWarning(lcPrintingWindow).noquote() << "printing failed:" << error.what();
        printed = false;
    }
    if (!printed)
        renderError(QStringLiteral("تعذرت الطباعة"));
    if (guard)
        isPrinting.set(false);
    co_return printed;
}

QCoro::Task<> PrintingWindowController::printKitchenInvoice() {
    QPointer<PrintingWindowController> guard(this);
    if (co_await print(&InvoicePrinter::printKitchenInvoice) && guard)
        Q_EMIT finished();
}

QCoro::Task<> PrintingWindowController::printClientInvoice() {
    QPointer<PrintingWindowController> guard(this);
    if (!(co_await print(&InvoicePrinter::printClientInvoice)))
        co_return;
    // The order has left the board, whether or not its window is still open. With no board to
    // read its orders again, the window stays open.
    if (!OrdersChanged::instance().tell())
        co_return;
    if (guard)
        Q_EMIT finished();
}
