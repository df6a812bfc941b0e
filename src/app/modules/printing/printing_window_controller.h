#pragma once

#include "app/core/functions/latest_load.h"
#include "app/models/order/order_details_model.h"
#include "app/modules/printing/invoice_printer.h"
#include "platform/core/observable.h"

#include <QObject>
#include <optional>
#include <qcoro/qcorotask.h>

// The state of an order's printing window: the order as the window read it, and the two prints.
class PrintingWindowController : public QObject {
    Q_OBJECT
public:
    explicit PrintingWindowController(int orderId, QObject* parent = nullptr);

    const int orderId;

    // Reads the order by its id. A failed read tells the user and leaves the order empty, the
    // window on its progress indicator.
    QCoro::Task<> getOrderDetails();
    // Prints the kitchen ticket, then the window closes. A failed print tells the user and
    // leaves the window open.
    QCoro::Task<> printKitchenInvoice();
    // Prints the client receipt, then reloads the board (also when the window has gone) and the
    // window closes; without a board, neither happens. A failure as above, the board left alone.
    QCoro::Task<> printClientInvoice();

    pos::Observable<std::optional<Order>> order{std::nullopt};
    // A print is running: the buttons wait for it.
    pos::Observable<bool> isPrinting{false};

Q_SIGNALS:
    // The print is done and the window goes.
    void finished();

private:
    pos::LatestLoad orderLoad_{{.failureMessage = QStringLiteral("تعذر تحميل بيانات الطلب"),
                                .onFailure = pos::FailedLoad::keepsLoading}};

    using Print = QCoro::Task<> (InvoicePrinter::*)(Order) const;
    // Runs one print; false when it did not start or failed (the user has been told).
    QCoro::Task<bool> print(Print print);
};
